/*
 * Implements regions as a QRegion held behind a private Impl, with the right and bottom edges
 * outside. Rectangles and polygons are normalised and clamped to a reach before they become
 * regions, and CombineRgn applies Qt's set operations and reports the result's kind.
 */
#include "platform/canvas/Region.h"

#include "platform/canvas/PolygonRegion.h"

#include <QPolygon>

#include <algorithm>
#include <limits>

TRegion::TRegion() : impl_(std::make_unique<Impl>()) {}
TRegion::~TRegion() = default;
// Copies build a new Impl from the other's, so two regions never share one Impl.
TRegion::TRegion(const TRegion& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
TRegion& TRegion::operator=(const TRegion& other)
{
    *impl_ = *other.impl_;
    return *this;
}
// A moved-from region is empty, not broken.
TRegion::TRegion(TRegion&& other) noexcept : impl_(std::make_unique<Impl>())
{
    std::swap(impl_, other.impl_);
}
TRegion& TRegion::operator=(TRegion&& other) noexcept
{
    std::swap(impl_, other.impl_);
    return *this;
}

bool TRegion::IsEmpty() const
{
    return impl_->Region.isEmpty();
}

bool TRegion::Contains(int x, int y) const
{
    return impl_->Region.contains(QPoint(x, y));
}

TRect TRegion::BoundingBox() const
{
    const QRect r = impl_->Region.boundingRect();
    if (r.isEmpty())
        return {};
    // QRect's right and bottom are the last pixels inside, so one is added to put the edges
    // outside: pixels 0..9 give Right 10.
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

namespace platform {

const QRegion& ToQRegion(const TRegion& region)
{
    return region.Data().Region;
}

TRegion FromQRegion(const QRegion& region)
{
    TRegion r;
    r.Data().Region = region;
    return r;
}

} // namespace platform

namespace {

// Far wider than any surface, and small enough that the width and height fit an int.
constexpr int kReach = std::numeric_limits<int>::max() / 2;

// The rectangle of the corners, normalised and held within the reach.
QRect ReachRect(int left, int top, int right, int bottom)
{
    // Clamping each corner to ±kReach keeps r − l at most 2·kReach, which still fits an int.
    const auto reach = [](int v) { return std::clamp(v, -kReach, kReach); };
    const int l = reach(std::min(left, right)), r = reach(std::max(left, right));
    const int t = reach(std::min(top, bottom)), b = reach(std::max(top, bottom));
    // Corners in any order give one rectangle: (10, 5, 2, 1) becomes QRect(2, 1, 8, 4), pixels x
    // 2..9 and y 1..4. Equal corners give an empty one.
    return QRect(l, t, r - l, b - t);
}

} // namespace

TRegion CreateRectRgn(int left, int top, int right, int bottom)
{
    return platform::FromQRegion(QRegion(ReachRect(left, top, right, bottom)));
}

TRegion CreatePolygonRgn(const TPoint* points, int count, TPolyFillMode mode)
{
    return CreatePolygonRgn(points, count, mode,
                            {-kPolygonRgnReach, -kPolygonRgnReach, kPolygonRgnReach, kPolygonRgnReach});
}

TRegion CreatePolygonRgn(const TPoint* points, int count, TPolyFillMode mode, const TRect& within)
{
    QPolygon polygon;
    for (int i = 0; i < count; ++i)
        polygon.append(QPoint(points[i].X, points[i].Y));
    // Any mode other than WINDING fills odd-even.
    const Qt::FillRule rule = mode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    // The box is normalised and clamped like a rectangle region, so its corners may come in any
    // order.
    const QRect box = ReachRect(within.Left, within.Top, within.Right, within.Bottom);
    return platform::FromQRegion(platform::PolygonRegion(polygon, rule, box));
}

int CombineRgn(TRegion& dest, const TRegion& src1, const TRegion& src2, TRegionCombine op)
{
    const QRegion& a = platform::ToQRegion(src1);
    const QRegion& b = platform::ToQRegion(src2);
    QRegion result;
    switch (op) {
    case RGN_AND: result = a.intersected(b); break;
    case RGN_OR: result = a.united(b); break;
    case RGN_XOR: result = a.xored(b); break;
    case RGN_DIFF: result = a.subtracted(b); break;
    case RGN_COPY: result = a; break;
    // An unknown operation returns before dest is written, so dest keeps its region.
    default: return RGN_ERROR;
    }
    // The result is built in a local first, so dest may be src1 or src2 itself.
    dest.Data().Region = result;
    if (result.isEmpty())
        return NULLREGION;
    return result.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
