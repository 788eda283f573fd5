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

// Curves of more steps than this leave out, when a window is given, the steps that
// lie beside it; a circle of a few million pixels' radius has fewer, so drawings at
// any usable zoom keep all their points.
constexpr int kMaxUniformSteps = 4096;
// Runs of this many steps or fewer are kept whole without a look at their hull.
constexpr int kRunSteps = 16;

struct Cubic {
    QPointF P0, C1, C2, P3;
};

// Uniform steps stay within kFlatness when n² ≥ 3/4 · the largest second difference.
int Steps(const Cubic& c)
{
    const QPointF a = c.P0 - 2 * c.C1 + c.C2;
    const QPointF b = c.C1 - 2 * c.C2 + c.P3;
    const double d = std::max(std::hypot(a.x(), a.y()), std::hypot(b.x(), b.y()));
    return int(std::min(std::ceil(std::sqrt(0.75 * d / kFlatness)), double(1 << 30)));
}

// Step i of n, as the whole curve's uniform steps place it.
QPointF StepPoint(const Cubic& c, int i, int n)
{
    if (i == n)
        return c.P3;
    const double t = double(i) / n, u = 1 - t;
    return Snap(u * u * u * c.P0 + 3 * u * u * t * c.C1 + 3 * u * t * t * c.C2 + t * t * t * c.P3);
}

QPointF Lerp(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

// The curve's blossom: the part from t = a to t = b has the control points
// f(a, a, a), f(a, a, b), f(a, b, b) and f(b, b, b).
QPointF Blossom(const Cubic& c, double u, double v, double w)
{
    const QPointF a = Lerp(c.P0, c.C1, u), b = Lerp(c.C1, c.C2, u), d = Lerp(c.C2, c.P3, u);
    return Lerp(Lerp(a, b, v), Lerp(b, d, v), w);
}

bool Beside(const QRectF& w, std::initializer_list<QPointF> ps)
{
    const auto all = [&](auto beside) { return std::all_of(ps.begin(), ps.end(), beside); };
    return all([&](QPointF p) { return p.x() < w.left(); }) || all([&](QPointF p) { return p.x() > w.right(); })
        || all([&](QPointF p) { return p.y() < w.top(); }) || all([&](QPointF p) { return p.y() > w.bottom(); });
}

bool PartBeside(const QRectF& w, const Cubic& c, double a, double b)
{
    return Beside(w, {Blossom(c, a, a, a), Blossom(c, a, a, b), Blossom(c, a, b, b), Blossom(c, b, b, b)});
}

// Steps first + 1 to last of n. A run whose part of the curve lies beside the window
// keeps only its last step: the dropped steps lie in the part's hull, and so does what
// lies between them and the chord, so the window shows the same. The window's margin
// covers the rounding of hull and steps.
void AddSteps(std::vector<QPointF>& out, const Cubic& c, int n, int first, int last, const QRectF* window)
{
    if (window && last - first > kRunSteps) {
        if (PartBeside(*window, c, double(first) / n, double(last) / n)) {
            out.push_back(StepPoint(c, last, n));
            return;
        }
        const int middle = first + (last - first) / 2;
        AddSteps(out, c, n, first, middle, window);
        AddSteps(out, c, n, middle, last, window);
        return;
    }
    for (int i = first + 1; i <= last; ++i)
        out.push_back(StepPoint(c, i, n));
}

} // namespace

std::vector<QPointF> FlattenCubic(QPointF p0, QPointF c1, QPointF c2, QPointF p3, const QRectF* window, Cut cut)
{
    const Cubic c{p0, c1, c2, p3};
    const int n = std::max(1, Steps(c));
    std::vector<QPointF> out;
    AddSteps(out, c, n, 0, n, cut == Cut::Any || n > kMaxUniformSteps ? window : nullptr);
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
