/*
 * Turns Qt painter paths into polylines of whole pixels. Cubic curves are cut into uniform steps
 * whose count comes from their second differences. Each computed point is snapped to a fine grid,
 * then rounded to a pixel, and repeated pixels are dropped.
 */
#include "platform/Flatten.h"

#include <cmath>

namespace platform {
namespace {

constexpr double kFlatness = 0.25;

void AddPixel(std::vector<TPoint>& figure, QPointF p)
{
    const TPoint q = RoundPoint(p);
    // Consecutive points that round to the same pixel add only one vertex.
    if (figure.empty() || !(figure.back() == q))
        figure.push_back(q);
}

} // namespace

std::vector<QPointF> FlattenCubic(QPointF p0, QPointF c1, QPointF c2, QPointF p3)
{
    // Uniform steps stay within kFlatness when n² ≥ 3/4 · the largest second difference.
    const QPointF a = p0 - 2 * c1 + c2;
    const QPointF b = c1 - 2 * c2 + p3;
    const double d = std::max(std::hypot(a.x(), a.y()), std::hypot(b.x(), b.y()));
    // Example: d = 4 gives n = ceil(sqrt(0.75·4/0.25)) = ceil(3.46) = 4 steps. A straight curve
    // has d = 0, so n = 1 and only p3 is returned.
    const int n = std::max(1, int(std::ceil(std::sqrt(0.75 * d / kFlatness))));
    std::vector<QPointF> out;
    out.reserve(n);
    for (int i = 1; i < n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        out.push_back(Snap(u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3));
    }
    out.push_back(p3);
    return out;
}

TPoint RoundPoint(QPointF p)
{
    // Halves round up, negatives too: -0.5 becomes 0 and -1.5 becomes -1.
    return {int32_t(std::floor(p.x() + 0.5)), int32_t(std::floor(p.y() + 0.5))};
}

QPointF Snap(QPointF p)
{
    constexpr double grid = 1 << 20;
    return {std::round(p.x() * grid) / grid, std::round(p.y() * grid) / grid};
}

std::vector<std::vector<TPoint>> PixelFigures(const QPainterPath& path)
{
    std::vector<std::vector<TPoint>> figures;
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || figures.empty())
            figures.emplace_back();
        // A cubic uses this element and the next two, with last as its start point. A curve cut
        // short at the path's end falls through, and its points are taken as plain points.
        if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF c2 = path.elementAt(i + 1), p3 = path.elementAt(i + 2);
            for (const QPointF& p : FlattenCubic(last, e, c2, p3))
                AddPixel(figures.back(), p);
            last = p3;
            i += 2;
            continue;
        }
        last = e;
        AddPixel(figures.back(), last);
    }
    return figures;
}

} // namespace platform
