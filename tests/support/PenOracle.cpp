#include "tests/support/PenOracle.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport {
namespace {

using i128 = __int128;

int Sign(i128 v)
{
    return (v > 0) - (v < 0);
}

// A closed side g ≥ 0 after the move (e + e², e): g's value, then its slope along
// (1, 1), then along (1, 0), the first that is not zero decides.
bool Holds(int value, i128 along11, i128 along10)
{
    if (value != 0)
        return value > 0;
    if (along11 != 0)
        return along11 > 0;
    return along10 >= 0;
}

// In doubled lengths: the centre (px, py) from the start, the segment 2·(dx, dy),
// the half width W.
bool RoundCovers(i128 px, i128 py, i128 dx, i128 dy, int width)
{
    const i128 length2 = dx * dx + dy * dy, t = px * dx + py * dy, w2 = i128(width) * width;
    int f; // the sign of distance² − W²
    if (t <= 0) {
        f = Sign(px * px + py * py - w2);
    } else if (t >= 2 * length2) {
        const i128 qx = px - 2 * dx, qy = py - 2 * dy;
        f = Sign(qx * qx + qy * qy - w2);
    } else {
        const i128 cross = px * dy - py * dx;
        f = Sign(cross * cross - w2 * length2);
    }
    EXPECT_NE(f, 0) << "a centre on the outline";
    return f < 0;
}

bool FlatCovers(i128 px, i128 py, i128 dx, i128 dy, int width)
{
    const i128 length2 = dx * dx + dy * dy, t = px * dx + py * dy, cross = px * dy - py * dx;
    const int side = Sign(i128(width) * width * length2 - cross * cross);
    EXPECT_NE(side, 0) << "a centre on a side";
    return side > 0 && Holds(Sign(t), dx + dy, dx) && Holds(Sign(2 * length2 - t), -(dx + dy), -dx);
}

} // namespace

bool PenCovers(TPoint c, TPoint from, TPoint to, int width, bool flatCap)
{
    if (from == to)
        return false;
    const int o = width % 2 == 0 ? 1 : 0; // even pens' centres lie half a pixel on
    const i128 px = 2 * (i128(c.X) - from.X) + o, py = 2 * (i128(c.Y) - from.Y) + o;
    const i128 dx = i128(to.X) - from.X, dy = i128(to.Y) - from.Y;
    return flatCap ? FlatCovers(px, py, dx, dy, width) : RoundCovers(px, py, dx, dy, width);
}

std::vector<platform::SpanRow> OracleSpans(const std::vector<TPoint>& points, int width, bool flatCap,
                                           platform::RasterBox box)
{
    std::vector<platform::SpanRow> spans;
    for (int y = box.Top; y <= box.Bottom; ++y) {
        for (int x = box.Left; x <= box.Right; ++x) {
            bool covered = false;
            for (size_t i = 0; !covered && i + 1 < points.size(); ++i)
                covered = PenCovers({x, y}, points[i], points[i + 1], width, flatCap);
            if (!covered)
                continue;
            if (!spans.empty() && spans.back().Y == y && spans.back().X1 == x - 1)
                spans.back().X1 = x;
            else
                spans.push_back({y, x, x});
        }
    }
    return spans;
}

void PaintOracle(QImage& image, const std::vector<TPoint>& points, int width, bool flatCap, QRgb ink,
                 const QRegion& clip)
{
    const QRegion where = clip.isEmpty() ? QRegion(image.rect()) : clip & image.rect();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // No pixel farther from a segment than its pen can be painted.
        const TPoint a = points[i], b = points[i + 1];
        const QRect near = QRect(QPoint(std::min(a.X, b.X), std::min(a.Y, b.Y)),
                                 QPoint(std::max(a.X, b.X), std::max(a.Y, b.Y)))
                               .adjusted(-width, -width, width, width);
        for (const QRect& r : where & near)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (PenCovers({x, y}, a, b, width, flatCap))
                        image.setPixel(x, y, ink);
    }
}

} // namespace testsupport
