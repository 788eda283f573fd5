/*
 * Places the members of a block definition at a reference: each record kind passes its points
 * through BlockPlacePoint, and its angles and sizes take the reference's turn and scales. Arcs and
 * circle solids share PlaceArcShape, so both get the same tilt and radius rule. The routines only
 * change the record they are given.
 */
#include "engine/jwwDraw/jwwDrawBlockXform.h"

#include <cmath>

namespace {

// Placement angles are in radians and text angles in degrees; this converts the turn before it is
// added to a text's angle.
constexpr long double kDegreesPerRadian = 57.295779513082320877L;

void PlaceArcShape(double& tilt, double& radius, const TBlockPlacement& p)
{
    if (p.Angle != 0)
        tilt += p.Angle;
    if (p.ScaleX != 1)
        radius *= p.ScaleX;
}

} // namespace

// Example: point (1, 0) with ScaleX 2 at insertion (10, 0), turned by π/2, is scaled and moved to
// (12, 0), then turned about (10, 0) to (10, 2).
void BlockPlacePoint(double& X, double& Y, const TBlockPlacement& P)
{
    X = X * P.ScaleX + P.X;
    Y = Y * P.ScaleY + P.Y;
    if (P.Angle != 0)
        RotateAbout(X, Y, X, Y, P.X, P.Y, P.Angle);
}

TBlockPlacement PlacementOf(const CDataBlock& Ref)
{
    return {Ref.X, Ref.Y, Ref.ScaleX, Ref.ScaleY, Ref.Angle};
}

bool IsFinitePlacement(const TBlockPlacement& P)
{
    return std::isfinite(P.X) && std::isfinite(P.Y) && std::isfinite(P.ScaleX)
           && std::isfinite(P.ScaleY) && std::isfinite(P.Angle);
}

void RotateAbout(double& RX, double& RY, double PX, double PY, double CX, double CY, double Angle)
{
    const long double c = std::cos(static_cast<long double>(Angle));
    const long double s = std::sin(static_cast<long double>(Angle));
    // The offsets from the centre and the products are formed in long double before the result is
    // rounded back to double once.
    const long double dx = static_cast<long double>(PX) - CX;
    const long double dy = static_cast<long double>(PY) - CY;
    RX = static_cast<double>(CX + dx * c - dy * s);
    RY = static_cast<double>(CY + dx * s + dy * c);
}

void BlockXformTen(CDataTen& Rec, const TBlockPlacement& P)
{
    BlockPlacePoint(Rec.X, Rec.Y, P);
}

void BlockXformSen(CDataSen& Rec, const TBlockPlacement& P)
{
    BlockPlacePoint(Rec.X1, Rec.Y1, P);
    BlockPlacePoint(Rec.X2, Rec.Y2, P);
}

void BlockXformEnko(CDataEnko& Rec, const TBlockPlacement& P)
{
    BlockPlacePoint(Rec.CX, Rec.CY, P);
    PlaceArcShape(Rec.TiltAngle, Rec.Radius, P);
}

void BlockXformMoji(CDataMoji& Rec, const TBlockPlacement& P)
{
    BlockPlacePoint(Rec.X1, Rec.Y1, P);
    BlockPlacePoint(Rec.X2, Rec.Y2, P);
    if (P.Angle != 0)
        Rec.Angle = static_cast<double>(Rec.Angle + P.Angle * kDegreesPerRadian);
    if (P.ScaleX != 1) {
        Rec.SizeX *= P.ScaleX;
        Rec.Spacing *= P.ScaleX;
    }
    if (P.ScaleY != 1)
        Rec.SizeY *= P.ScaleY;
}

void BlockXformSolid(CDataSolid& Rec, const TBlockPlacement& P)
{
    BlockPlacePoint(Rec.X1, Rec.Y1, P);
    const uint8_t style = Rec.Head.PenStyle;
    // Solid pen styles below kFirstCircleSolid hold four real corners; the higher styles store arc
    // values in the same fields.
    if (style < kFirstCircleSolid) {
        BlockPlacePoint(Rec.X2, Rec.Y2, P);
        BlockPlacePoint(Rec.X3, Rec.Y3, P);
        BlockPlacePoint(Rec.X4, Rec.Y4, P);
        return;
    }
    // The corners hold centre, radius, flatness, tilt, start, sweep and inner radius.
    PlaceArcShape(Rec.X3, Rec.X2, P);
    if (HasInnerRadius(style) && P.ScaleX != 1)
        Rec.Y4 *= P.ScaleX;
}
