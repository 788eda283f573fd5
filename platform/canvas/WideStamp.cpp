#include "platform/canvas/WideStamp.h"

#include "platform/canvas/FlatLine.h"
#include "platform/canvas/WideSegment.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

constexpr int kSide = 2 * kStampReach + 1;

// The segment's pixels as the rasterizers that follow Qt's arithmetic find them,
// placed with room for the pen on all sides, as they were compared with Qt's own
// painting for every shape of every width and cap.
Stamp Learn(int dx, int dy, int width, bool flatCap)
{
    const int margin = width + 2;
    const TPoint from{margin + std::max(0, -dx), margin + std::max(0, -dy)};
    const TPoint to{from.X + dx, from.Y + dy};
    const RasterBox box{0, 0, std::abs(dx) + 2 * margin, std::abs(dy) + 2 * margin};
    std::vector<SpanRow> spans;
    if (flatCap) {
        FlatLineSpans(from, to, width, box, spans);
    } else {
        WideSegment segment; // a round pen paints nothing for a segment without length
        if (segment.Stroke(from, to, width, box))
            spans = segment.Spans();
    }
    Stamp runs;
    runs.reserve(spans.size());
    for (const SpanRow& s : spans)
        runs.push_back({int16_t(s.Y - from.Y), int16_t(s.X0 - from.X), int16_t(s.X1 - from.X)});
    return runs;
}

} // namespace

const Stamp* WideStamps::Find(int dx, int dy, int width, bool flatCap)
{
    if (std::abs(dx) > kStampReach || std::abs(dy) > kStampReach || width < 2 || width > kStampMaxWidth)
        return nullptr;
    std::unique_ptr<Table>& table = tables_[width][flatCap ? 1 : 0];
    if (!table)
        table = std::make_unique<Table>(kSide * kSide);
    Entry& e = (*table)[(dy + kStampReach) * kSide + dx + kStampReach];
    if (!e.Learnt) {
        e.Runs = Learn(dx, dy, width, flatCap);
        e.Learnt = true;
    }
    return &e.Runs;
}

WideStamps& WideStamps::ForThisThread()
{
    thread_local WideStamps stamps;
    return stamps;
}

} // namespace platform
