#include "platform/canvas/DeviceReach.h"

#include "platform/canvas/CanvasDevice.h"
#include "platform/canvas/Flatten.h"

#include <QPolygonF>

namespace platform {
namespace {

// The part of polygon on the inner side of one edge of a rectangle: inside(p) tells the
// side, cross(a, b) the point where segment ab meets the edge.
template <class Inside, class Cross>
QPolygonF CutBy(const QPolygonF& polygon, Inside inside, Cross cross)
{
    QPolygonF kept;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (inside(a))
            kept << a;
        if (inside(a) != inside(b))
            kept << cross(a, b);
    }
    return kept;
}

// A polygon cut to a rectangle, one edge after another. A polygon that leaves the
// rectangle and comes back runs along its edge in between, which encloses nothing, so
// every point within keeps its winding.
QPolygonF CutTo(QPolygonF polygon, const QRectF& window)
{
    const auto atX = [](qreal x) {
        return [x](QPointF a, QPointF b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
    };
    const auto atY = [](qreal y) {
        return [y](QPointF a, QPointF b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
    };
    polygon = CutBy(polygon, [&](QPointF p) { return p.x() >= window.left(); }, atX(window.left()));
    polygon = CutBy(polygon, [&](QPointF p) { return p.x() <= window.right(); }, atX(window.right()));
    polygon = CutBy(polygon, [&](QPointF p) { return p.y() >= window.top(); }, atY(window.top()));
    return CutBy(polygon, [&](QPointF p) { return p.y() <= window.bottom(); }, atY(window.bottom()));
}

// Edges no farther than this beyond the device keep their course in Qt's rasterizer.
constexpr qreal kTrueReach = 1 << 16;

} // namespace

QRect ReachOf(const QTransform& map, const QRectF& window)
{
    constexpr double limit = 1 << 30;
    const QRectF back = map.inverted().mapRect(window);
    return back.intersected(QRectF(-limit, -limit, 2 * limit, 2 * limit)).toAlignedRect();
}

QRect AroundSurface(int width, int height)
{
    return QRect(-width, -height, 3 * width, 3 * height);
}

QRegion WithinReach(const QRegion& region, const QTransform& map)
{
    const QRect reach = ReachOf(map, kBeyondAnyDevice);
    // Most clips lie within the reach already; intersecting would copy them.
    return reach.contains(region.boundingRect()) ? region : region & reach;
}

QPainterPath MappedWithin(const QRegion& region, const QTransform& map, const QRectF& window)
{
    QPainterPath path;
    for (const QRect& r : region & ReachOf(map, window)) {
        const QPolygonF cut = CutTo(map.map(QPolygonF(QRectF(r))), window);
        if (cut.size() >= 3)
            path.addPolygon(cut);
    }
    return path;
}

bool ReachesFarBeyond(const QPainterPath& path, const QRectF& window)
{
    return !window.adjusted(-kTrueReach, -kTrueReach, kTrueReach, kTrueReach).contains(path.controlPointRect());
}

QPainterPath AreaWithin(const QPainterPath& path, const QRectF& window)
{
    QPainterPath area;
    area.setFillRule(path.fillRule());
    QPolygonF figure;
    const auto close = [&] {
        if (const QPolygonF cut = CutTo(figure, window); cut.size() >= 3)
            area.addPolygon(cut);
        figure.clear();
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo())
            close();
        if (e.isCurveTo() && i + 2 < path.elementCount() && !figure.isEmpty()) {
            const QPointF c2 = path.elementAt(i + 1), p3 = path.elementAt(i + 2);
            for (const QPointF& p : FlattenCubic(figure.back(), e, c2, p3, &window, Cut::Any))
                figure << p;
            i += 2;
            continue;
        }
        figure << QPointF(e);
    }
    close();
    return area;
}

} // namespace platform
