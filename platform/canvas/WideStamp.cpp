/*
 * Caches, for each thread, the rows of pixels that a wide pen paints along a short segment. Each
 * entry is keyed by pen width, cap style and the segment's offset, and is computed once by
 * rasterizing the segment in a private box. Find turns the offset into a slot of a
 * (2·kStampReach+1)² table, allocated on first use for each width and cap. The table is never
 * resized after it is created, so the pointer Find returns stays valid while the WideStamps object
 * lives.
 */
#include "platform/canvas/WideStamp.h"

#include "platform/canvas/WideRaster.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// Offsets run from -kStampReach to +kStampReach, so each axis has 129 values.
constexpr int kSide = 2 * kStampReach + 1;

// The segment's pixels, with room for the pen on all sides.
Stamp Learn(int dx, int dy, int width, bool flatCap)
{
    // Worked example: dx = -3, dy = 5, width 4 gives margin 6, start (9, 6), end (6, 11) and a 15
    // × 17 box.
    const int margin = width + 2;
    const TPoint from{margin + std::max(0, -dx), margin + std::max(0, -dy)};
    const TPoint to{from.X + dx, from.Y + dy};
    const RasterBox box{0, 0, std::abs(dx) + 2 * margin, std::abs(dy) + 2 * margin};
    std::vector<SpanRow> spans;
    WideSpans(from, to, width, flatCap, box, spans);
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
    // For dx = -3, dy = 5 the slot is (5 + 64) · 129 + (-3 + 64) = 8962.
    Entry& e = (*table)[(dy + kStampReach) * kSide + dx + kStampReach];
    // Learnt is kept apart from Runs because an empty Runs can be a learnt result.
    if (!e.Learnt) {
        e.Runs = Learn(dx, dy, width, flatCap);
        e.Learnt = true;
    }
    return &e.Runs;
}

WideStamps& WideStamps::ForThisThread()
{
    // Each thread has its own stamps, so Find needs no lock.
    thread_local WideStamps stamps;
    return stamps;
}

} // namespace platform
