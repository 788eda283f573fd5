#include "platform/canvas/ArcGeometry.h"

#include "platform/canvas/Flatten.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Rays closer than this (radians of the parameter) count as the same direction.
constexpr double kSameRay = 1e-9;

// The parameter of the point where the ray from the centre through (x, y) meets the ellipse.
double RayParameter(const BoxEllipse& e, int x, int y)
{
    return std::atan2((y - e.Cy) * e.Rx, (x - e.Cx) * e.Ry);
}

} // namespace

QPointF BoxEllipse::At(double t) const
{
    return Snap({Cx + Rx * std::cos(t), Cy + Ry * std::sin(t)});
}

BoxEllipse EllipseOfBox(int x1, int y1, int x2, int y2)
{
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    // In doubles: a box as wide as the pixel range overflows an int's difference.
    const double w = std::max(double(r) - l - 1, 0.0), h = std::max(double(b) - t - 1, 0.0);
    return {l + w / 2, t + h / 2, w / 2, h / 2};
}

ArcSpan MakeArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, TArcDirection dir)
{
    ArcSpan arc;
    arc.Ellipse = EllipseOfBox(x1, y1, x2, y2);
    arc.Start = RayParameter(arc.Ellipse, x3, y3);
    const double end = RayParameter(arc.Ellipse, x4, y4);
    // Clockwise on the screen is the growing parameter (y points down).
    double sweep = dir == AD_CLOCKWISE ? end - arc.Start : arc.Start - end;
    sweep = std::fmod(sweep + 2 * kTwoPi, kTwoPi);
    if (sweep < kSameRay || kTwoPi - sweep < kSameRay)
        sweep = kTwoPi;
    arc.Sweep = dir == AD_CLOCKWISE ? sweep : -sweep;
    return arc;
}

std::vector<std::array<QPointF, 3>> ArcPieces(const ArcSpan& arc)
{
    const int n = std::max(1, int(std::ceil(std::abs(arc.Sweep) / (std::numbers::pi / 2) - 1e-9)));
    const double step = arc.Sweep / n;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    const BoxEllipse& e = arc.Ellipse;
    auto tangent = [&](double t) { return QPointF(-e.Rx * std::sin(t), e.Ry * std::cos(t)); };
    std::vector<std::array<QPointF, 3>> pieces;
    for (int i = 0; i < n; ++i) {
        const double t0 = arc.Start + i * step, t1 = t0 + step;
        pieces.push_back({Snap(e.At(t0) + k * tangent(t0)), Snap(e.At(t1) - k * tangent(t1)), e.At(t1)});
    }
    return pieces;
}

void AppendArc(QPainterPath& path, const ArcSpan& arc)
{
    for (const auto& p : ArcPieces(arc))
        path.cubicTo(p[0], p[1], p[2]);
}

QPainterPath ArcPath(const ArcSpan& arc)
{
    QPainterPath path(arc.StartPoint());
    AppendArc(path, arc);
    return path;
}

} // namespace platform
