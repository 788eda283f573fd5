#include "platform/canvas/Flatten.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace platform {
namespace {

constexpr double kFlatness = 0.25;

void AddPixel(std::vector<TPoint>& figure, QPointF p)
{
    const TPoint q = RoundPoint(p);
    if (figure.empty() || !(figure.back() == q))
        figure.push_back(q);
}

} // namespace

namespace {

// Curves of more steps than this are halved when a window is given; a circle of
// a few million pixels' radius has fewer, so drawings at any usable zoom keep
// their uniform steps.
constexpr int kMaxUniformSteps = 4096;

// Uniform steps stay within kFlatness when n² ≥ 3/4 · the largest second difference.
int Steps(QPointF p0, QPointF c1, QPointF c2, QPointF p3)
{
    const QPointF a = p0 - 2 * c1 + c2;
    const QPointF b = c1 - 2 * c2 + p3;
    const double d = std::max(std::hypot(a.x(), a.y()), std::hypot(b.x(), b.y()));
    return int(std::min(std::ceil(std::sqrt(0.75 * d / kFlatness)), double(1 << 30)));
}

bool Beside(const QRectF& w, std::initializer_list<QPointF> ps)
{
    const auto all = [&](auto beside) { return std::all_of(ps.begin(), ps.end(), beside); };
    return all([&](QPointF p) { return p.x() < w.left(); }) || all([&](QPointF p) { return p.x() > w.right(); })
        || all([&](QPointF p) { return p.y() < w.top(); }) || all([&](QPointF p) { return p.y() > w.bottom(); });
}

void AddCubic(std::vector<QPointF>& out, QPointF p0, QPointF c1, QPointF c2, QPointF p3, const QRectF* window,
              bool last)
{
    const int n = std::max(1, Steps(p0, c1, c2, p3));
    if (window && n > kMaxUniformSteps) {
        if (Beside(*window, {p0, c1, c2, p3})) {
            out.push_back(last ? p3 : Snap(p3));
            return;
        }
        // de Casteljau at one half: each half has about half the steps.
        const QPointF a = (p0 + c1) / 2, b = (c1 + c2) / 2, c = (c2 + p3) / 2;
        const QPointF ab = (a + b) / 2, bc = (b + c) / 2, m = (ab + bc) / 2;
        AddCubic(out, p0, a, ab, m, window, false);
        AddCubic(out, m, bc, c, p3, window, last);
        return;
    }
    for (int i = 1; i < n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        out.push_back(Snap(u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3));
    }
    out.push_back(last ? p3 : Snap(p3));
}

} // namespace

std::vector<QPointF> FlattenCubic(QPointF p0, QPointF c1, QPointF c2, QPointF p3, const QRectF* window)
{
    std::vector<QPointF> out;
    AddCubic(out, p0, c1, c2, p3, window, true);
    return out;
}

QRectF ShownWindow(int width, int height, int penWidth)
{
    const double margin = std::max(penWidth, 1) + 2.0;
    return QRectF(-margin, -margin, width + 2 * margin, height + 2 * margin);
}

TPoint RoundPoint(QPointF p)
{
    // A curve's control points may lie beyond the pixel range of its box: held at its ends.
    const auto round = [](double v) {
        return int32_t(std::clamp(std::floor(v + 0.5), double(std::numeric_limits<int32_t>::min()),
                                  double(std::numeric_limits<int32_t>::max())));
    };
    return {round(p.x()), round(p.y())};
}

QPointF Snap(QPointF p)
{
    constexpr double grid = 1 << 20;
    return {std::round(p.x() * grid) / grid, std::round(p.y() * grid) / grid};
}

std::vector<std::vector<TPoint>> PixelFigures(const QPainterPath& path, const QRectF* window)
{
    std::vector<std::vector<TPoint>> figures;
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || figures.empty())
            figures.emplace_back();
        if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF c2 = path.elementAt(i + 1), p3 = path.elementAt(i + 2);
            for (const QPointF& p : FlattenCubic(last, e, c2, p3, window))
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
