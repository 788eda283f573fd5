/*
 * Clips against axis-aligned rectangles with outcodes. ClipSegment rejects a segment whose ends
 * share an outside bit, or moves each end onto edge lines through MoveEnd. ExtendLineToRect
 * stretches the line through two points to a rectangle's edges. It picks the edges by comparing
 * the line's heading with the headings of the four corners seen from A. ExtendLineToRectPx runs
 * the same on pixel points.
 */
#include "engine/UnitClip.h"

#include "engine/UnitFunc/UnitFunc.h"

#include <cmath>

namespace {

constexpr double kEdgeEps = 1e-12;

// Moves (X, Y) along the line through (x0, y0) with differences (dx, dy), once
// for each outside bit in the order left, right, below, above, each tested
// against the code that the previous move left.
void MoveEnd(double& X, double& Y, int32_t code, double x0, double y0, double dx, double dy,
             double XMin, double YMin, double XMax, double YMax)
{
    // When dx is within kEdgeEps of zero, the line runs parallel to the side edges, so the left
    // and right moves are skipped instead of dividing by dx.
    if ((code & kClipLeft) && std::fabs(dx) > kEdgeEps) {
        X = XMin;
        // For example, a line from (-2, 0) with dx 4 and dy 2, moved to XMin 0, gets Y = 0 + 2 · 2
        // / 4 = 1.
        Y = y0 + (XMin - x0) * dy / dx;
        code = ClipOutcode(X, Y, XMin, YMin, XMax, YMax);
    }
    if ((code & kClipRight) && std::fabs(dx) > kEdgeEps) {
        X = XMax;
        Y = y0 + (XMax - x0) * dy / dx;
        code = ClipOutcode(X, Y, XMin, YMin, XMax, YMax);
    }
    // The code left by the previous move decides this step: an end moved to XMin can still lie
    // below YMin and then moves again along the line.
    if ((code & kClipBelow) && std::fabs(dy) > kEdgeEps) {
        Y = YMin;
        X = x0 + (YMin - y0) * dx / dy;
        code = ClipOutcode(X, Y, XMin, YMin, XMax, YMax);
    }
    if ((code & kClipAbove) && std::fabs(dy) > kEdgeEps) {
        Y = YMax;
        X = x0 + (YMax - y0) * dx / dy;
    }
}

// Direction angle as the extension measures it: clockwise positive on paper.
double Heading(double fromX, double fromY, double toX, double toY)
{
    return -std::atan2(toY - fromY, toX - fromX);
}

} // namespace

int32_t ClipOutcode(double X, double Y, double XMin, double YMin, double XMax, double YMax)
{
    int32_t code = 0;
    if (X - XMin < kEdgeEps)
        code |= kClipLeft;
    if (X - XMax > -kEdgeEps)
        code |= kClipRight;
    if (Y - YMin < kEdgeEps)
        code |= kClipBelow;
    if (Y - YMax > -kEdgeEps)
        code |= kClipAbove;
    return code;
}

int32_t PointOutside(double X, double Y, double XMin, double YMin, double XMax, double YMax)
{
    return ClipOutcode(X, Y, XMin, YMin, XMax, YMax) != 0 ? kClipRejected : kClipInside;
}

int32_t RectDisjoint(double AX1, double AY1, double AX2, double AY2, double BX1, double BY1,
                     double BX2, double BY2)
{
    const bool disjoint = AX1 > BX2 || AX2 < BX1 || AY1 > BY2 || AY2 < BY1;
    return disjoint ? kClipRejected : kClipInside;
}

int32_t ClipSegment(double& X1, double& Y1, double& X2, double& Y2, double XMin, double YMin,
                    double XMax, double YMax)
{
    const int32_t c1 = ClipOutcode(X1, Y1, XMin, YMin, XMax, YMax);
    const int32_t c2 = ClipOutcode(X2, Y2, XMin, YMin, XMax, YMax);
    if (c1 == 0 && c2 == 0)
        return kClipInside;
    // A shared bit puts both ends beyond the same edge line, so no part of the segment can be
    // inside.
    if ((c1 & c2) != 0)
        return kClipRejected;
    // The line is fixed from the ends as given, before either end moves, so moving the first end
    // cannot change the line the second one is moved along.
    const double x0 = X1, y0 = Y1, dx = X2 - X1, dy = Y2 - Y1;
    MoveEnd(X1, Y1, c1, x0, y0, dx, dy, XMin, YMin, XMax, YMax);
    MoveEnd(X2, Y2, c2, x0, y0, dx, dy, XMin, YMin, XMax, YMax);
    return kClipMoved;
}

void ExtendLineToRect(TDPoint& A, TDPoint& B, double X1, double Y1, double X2, double Y2)
{
    if (A.X == B.X) {
        A.Y = Y1;
        B.Y = Y2;
        return;
    }
    if (A.Y == B.Y) {
        A.X = X1;
        B.X = X2;
        return;
    }
    const TDPoint a = A;
    const double theta = Heading(a.X, a.Y, B.X, B.Y);
    const double t = std::tan(theta);
    // Seen from A the corners split the directions into one sector per edge.
    const double c1 = Heading(a.X, a.Y, X1, Y1);
    const double c2 = Heading(a.X, a.Y, X2, Y1);
    const double c3 = Heading(a.X, a.Y, X2, Y2);
    const double c4 = Heading(a.X, a.Y, X1, Y2);
    // With X1 0, Y1 10, X2 10, Y2 0, A (5, 5) and B (5.5, 7), theta is about -1.33. That lies
    // outside [c2, c3) = [-0.79, 0.79) and between c1 -2.36 and c4 2.36, so the line goes to the Y
    // edges: t = -4 gives B (6.25, 10) and A (3.75, 0).
    const bool towardsSides = (c2 <= theta && theta < c3) || theta >= c4 || theta <= c1;
    if (towardsSides) {
        // B always takes X2 and A takes X1, so the ends can come out in the opposite order to the
        // input points.
        B = {X2, a.Y - t * (X2 - a.X)};
        A = {X1, a.Y - t * (X1 - a.X)};
    } else {
        B = {a.X - (Y1 - a.Y) / t, Y1};
        A = {a.X - (Y2 - a.Y) / t, Y2};
    }
}

void ExtendLineToRectPx(TPoint& A, TPoint& B, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    if (A == B)
        return;
    TDPoint a{static_cast<double>(A.X), static_cast<double>(A.Y)};
    TDPoint b{static_cast<double>(B.X), static_cast<double>(B.Y)};
    ExtendLineToRect(a, b, X1, Y1, X2, Y2);
    // Coordinates that the extension kept or set to an edge are whole already.
    A = {RoundHalfAway(a.X), RoundHalfAway(a.Y)};
    B = {RoundHalfAway(b.X), RoundHalfAway(b.Y)};
}
