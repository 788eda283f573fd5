#pragma once
// The pixel geometry of arcs and ellipses: cubic Bézier pieces of at most π/3,
// the walks that cut a sweep into them, points on a pixel ellipse, and the arc
// parameters that a circle solid carries in its corners. Pure functions.
//
// A pixel ellipse is its centre C, its signed half axes Rx and Ry (Ry is 0 or
// negative for a box taken from paper, which makes a walk of rising parameter
// run counter-clockwise on paper) and the rotation Rho of its axes. The point of
// parameter t is C + Rot(Rho)(Rx cos t, Ry sin t).
#include "engine/GeomTypes.h"
#include "engine/jwwunit/jwwunit.h"
#include "platform/canvas/WinTypes.h"

#include <array>
#include <optional>
#include <vector>

// What an arc record draws, by its ArcKind.
enum TArcKind : uint32_t {
    kArc = 0,      // the arc's outline
    kWhole = 1,    // the whole circle or ellipse; filled, a disc
    kChord = 2,    // between the arc and its chord
    kPie = 3,      // the arc and both radii
    kSegment = 4,  // between the arc and the tangents at its ends
    kRing = 5,     // between the arc and the same arc at the inner radius
    kEvenRing = 6, // between the arc and one the same pixels inside along both axes
    kArcOnly = 7,  // the arc's outline, in the fill pass
};

constexpr bool IsRing(uint32_t Kind) { return Kind == kRing || Kind == kEvenRing; }

// The walks' step: one Bézier piece per π/3 of sweep.
constexpr double kArcPieceStep = 1.0471975511965976;

struct TPxEllipse {
    TPoint C;
    double Rx = 0;
    double Ry = 0;
    double Rho = 0;
};

// Rot(Angle)(X, Y).
TDPoint RotateVec(double X, double Y, double Angle);

// One cubic piece of the ellipse from parameter T0 to T1 (T1 < T0 runs backward):
// its rounded control points, and the directions P0 -> P1 and P3 -> P2 (the arc's
// tangents at both ends), taken before the points are moved to C and rounded.
struct TArcBezier {
    std::array<TPoint, 4> P;
    std::array<TDPoint, 4> V; // the control points relative to C, unrounded
    double StartDir() const;
    double EndDir() const;
};
TArcBezier ArcBezierPoints(const TPxEllipse& E, double T0, double T1);

// The parameter ranges of the pieces of a walk. Forward: from TStart up to TEnd in
// steps of π/3 from TStart, the remainder as a last piece only when it exceeds
// 0.001. Backward: the same number of pieces from TEnd down to TStart, in steps
// from TEnd. A sweep of 0.001 or less, a negative or a non-finite one, has none.
struct TArcPieceRange {
    double T0 = 0;
    double T1 = 0;
};
std::vector<TArcPieceRange> ArcPiecesCCW(double TStart, double TEnd);
std::vector<TArcPieceRange> ArcPiecesCW(double TStart, double TEnd);

// The rounded pixel point of parameter T.
TPoint EllipsePointPx(const TPxEllipse& E, double T);

// The pixel rotation of an ellipse's box: a negative tilt swaps the box's axes,
// and the parameters are then shifted by π/2 to match.
double PixelRotation(double TiltAngle);

// How many times its ellipse a segment fill (kind 4) reaches out from the centre:
// the tangents at its ends cross 1 / cos(sweep / 2) out. 1 for every other kind and
// for sweeps of π or more, which fill no segment.
double ArcFigureScale(const CDataEnko& Rec);

// The arc record of a circle solid (pen style above 100): the solid's head, its
// corners read as centre, radius, flatness, tilt, start, sweep and (pen styles 105
// and 106) inner radius, and the fill kind that its pen style and Y4 select.
// None for a code that names no circle solid.
std::optional<CDataEnko> CircleSolidArc(const CDataSolid& Rec);
