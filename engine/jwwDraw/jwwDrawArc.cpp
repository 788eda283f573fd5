#include "engine/jwwDraw/jwwDrawArc.h"

#include "engine/UnitFunc/UnitFunc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kMinRemainder = 0.001; // a shorter rest of a walk is not drawn

TPoint ToPixel(const TPxEllipse& e, TDPoint v)
{
    return {RoundScaledHalfAway(v.X, 1, e.C.X), RoundScaledHalfAway(v.Y, 1, e.C.Y)};
}

// The map of the unit circle's arc onto the ellipse: turned by T0, stretched onto
// the ellipse's axes and turned by its rotation; still relative to the centre.
class TUnitToEllipse {
public:
    TUnitToEllipse(const TPxEllipse& e, double t0)
        : rx_(e.Rx), ry_(e.Ry), c0_(std::cos(t0)), s0_(std::sin(t0)), cr_(std::cos(e.Rho)),
          sr_(std::sin(e.Rho))
    {
    }

    TDPoint operator()(TDPoint u) const
    {
        const double x = (u.X * c0_ - u.Y * s0_) * rx_;
        const double y = (u.X * s0_ + u.Y * c0_) * ry_;
        return {x * cr_ - y * sr_, x * sr_ + y * cr_};
    }

private:
    double rx_, ry_, c0_, s0_, cr_, sr_;
};

// How many whole steps the sweep holds, and whether a remainder piece follows.
struct TWalkCount {
    int Whole = 0;
    bool Rest = false;
};

TWalkCount CountPieces(double tStart, double tEnd)
{
    const double sweep = tEnd - tStart;
    if (!std::isfinite(sweep) || sweep <= 0)
        return {};
    // Callers clamp sweeps to 2π; the cap only bounds the work for any other input.
    const double whole = std::min(std::trunc(sweep / kArcPieceStep), 7.0);
    return {static_cast<int>(whole), sweep - whole * kArcPieceStep > kMinRemainder};
}

std::vector<TArcPieceRange> Walk(double from, double to, double step, TWalkCount n)
{
    std::vector<TArcPieceRange> pieces;
    pieces.reserve(n.Whole + 1);
    for (int h = 0; h < n.Whole; ++h)
        pieces.push_back({from + h * step, from + (h + 1) * step});
    if (n.Rest)
        pieces.push_back({from + n.Whole * step, to});
    return pieces;
}

} // namespace

TDPoint RotateVec(double X, double Y, double Angle)
{
    const double c = std::cos(Angle);
    const double s = std::sin(Angle);
    return {X * c - Y * s, X * s + Y * c};
}

TArcBezier ArcBezierPoints(const TPxEllipse& E, double T0, double T1)
{
    const double theta = T1 - T0;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // The cubic that meets the unit arc at both ends and at its middle.
    const double k = 4.0 / 3.0 * std::tan(theta / 4);
    const std::array<TDPoint, 4> unit = {
        TDPoint{1, 0}, TDPoint{1, k}, TDPoint{c + k * s, s - k * c}, TDPoint{c, s}};
    const TUnitToEllipse onEllipse(E, T0);
    TArcBezier piece;
    for (size_t i = 0; i < unit.size(); ++i) {
        piece.V[i] = onEllipse(unit[i]);
        piece.P[i] = ToPixel(E, piece.V[i]);
    }
    return piece;
}

double TArcBezier::StartDir() const
{
    return LineAngle(V[0].X, V[0].Y, V[1].X, V[1].Y);
}

double TArcBezier::EndDir() const
{
    return LineAngle(V[3].X, V[3].Y, V[2].X, V[2].Y);
}

std::vector<TArcPieceRange> ArcPiecesCCW(double TStart, double TEnd)
{
    return Walk(TStart, TEnd, kArcPieceStep, CountPieces(TStart, TEnd));
}

std::vector<TArcPieceRange> ArcPiecesCW(double TStart, double TEnd)
{
    return Walk(TEnd, TStart, -kArcPieceStep, CountPieces(TStart, TEnd));
}

TPoint EllipsePointPx(const TPxEllipse& E, double T)
{
    return ToPixel(E, RotateVec(E.Rx * std::cos(T), E.Ry * std::sin(T), E.Rho));
}

double PixelRotation(double TiltAngle)
{
    return TiltAngle >= 0 ? -TiltAngle : std::numbers::pi / 2 - TiltAngle;
}

double ArcFigureScale(const CDataEnko& Rec)
{
    const double sweep = std::fabs(Rec.ArcAngle);
    return Rec.ArcKind == kSegment && sweep < std::numbers::pi ? 1 / std::cos(sweep / 2) : 1;
}

std::optional<CDataEnko> CircleSolidArc(const CDataSolid& Rec)
{
    CDataEnko arc;
    arc.Head = Rec.Head;
    arc.CX = Rec.X1;
    arc.CY = Rec.Y1;
    arc.Radius = Rec.X2;
    arc.Flatness = Rec.Y2;
    arc.TiltAngle = Rec.X3;
    arc.StartAngle = Rec.Y3;
    arc.ArcAngle = Rec.X4;
    switch (Rec.Head.PenStyle) {
    case 101:
        // Y4 selects the fill by exact value.
        if (Rec.Y4 == 100.0)
            arc.ArcKind = kWhole;
        else if (Rec.Y4 == 5.0)
            arc.ArcKind = kChord;
        else if (Rec.Y4 == 0.0)
            arc.ArcKind = kPie;
        else if (Rec.Y4 == -1.0)
            arc.ArcKind = kSegment;
        else
            return std::nullopt;
        return arc;
    case 105:
    case 106:
        arc.Radius2 = Rec.Y4;
        arc.ArcKind = Rec.Head.PenStyle == 105 ? kRing : kEvenRing;
        return arc;
    case 111:
        arc.ArcKind = kArcOnly;
        return arc;
    default:
        return std::nullopt;
    }
}
