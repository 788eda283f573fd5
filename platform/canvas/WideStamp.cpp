#include "platform/canvas/WideStamp.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <cstdlib>

namespace platform {
namespace {

constexpr int kSide = 2 * kStampReach + 1;
constexpr QRgb kBlank = 0xFFFFFFFFu;

// Strokes the segment on a blank scratch image, with room for the pen on all sides,
// and reads its pixels back row by row.
Stamp Learn(int dx, int dy, int width, bool flatCap)
{
    const int margin = width + 2;
    const int x0 = margin + std::max(0, -dx), y0 = margin + std::max(0, -dy);
    QImage scratch(std::abs(dx) + 2 * margin + 1, std::abs(dy) + 2 * margin + 1, QImage::Format_RGB32);
    scratch.fill(kBlank);
    {
        QPainter painter(&scratch);
        painter.setPen(QPen(Qt::black, width, Qt::SolidLine, flatCap ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPoint(x0, y0), QPoint(x0 + dx, y0 + dy));
    }
    Stamp runs;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (line[x] == kBlank)
                continue;
            const int start = x;
            while (x + 1 < scratch.width() && line[x + 1] != kBlank)
                ++x;
            runs.push_back({int16_t(y - y0), int16_t(start - x0), int16_t(x - x0)});
        }
    }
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
