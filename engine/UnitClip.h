#pragma once
// What of the drawing lies inside a rectangle, and lines stretched to a
// rectangle's edges. Pure functions of their arguments.
//
// The outcode, point and segment routines take XMin, YMin, XMax, YMax (mm, Y
// upward). The extension routines take X1, Y1, X2, Y2 as their callers hold
// them: left, top, right, bottom on paper; left, bottom, right, top on pixels.
#include "engine/GeomTypes.h"
#include "platform/canvas/WinTypes.h"

#include <cstdint>

// Outside bits of a point.
constexpr int32_t kClipLeft = 1;
constexpr int32_t kClipRight = 2;
constexpr int32_t kClipBelow = 4;
constexpr int32_t kClipAbove = 8;

// Results of PointOutside, RectDisjoint and ClipSegment.
constexpr int32_t kClipInside = 0;
constexpr int32_t kClipMoved = 1;
constexpr int32_t kClipRejected = 2;

// A point on an edge, or within 1e-12 inside it, counts as outside.
int32_t ClipOutcode(double X, double Y, double XMin, double YMin, double XMax, double YMax);

// 2 when the point is outside (its outcode is not 0), else 0.
int32_t PointOutside(double X, double Y, double XMin, double YMin, double XMax, double YMax);

// 2 when the normalised rectangles A and B do not overlap; touching ones overlap.
int32_t RectDisjoint(double AX1, double AY1, double AX2, double AY2, double BX1, double BY1,
                     double BX2, double BY2);

// 0 both ends inside (untouched), 2 both beyond one edge (untouched), else 1 with
// each end moved once per outside bit onto the edge lines along the given line. A
// segment passing outside a corner keeps 1 with its ends on edge lines outside.
int32_t ClipSegment(double& X1, double& Y1, double& X2, double& Y2, double XMin, double YMin,
                    double XMax, double YMax);

// A and B become the ends of the unbounded line through them on the rectangle's
// edge lines: A on the edge X1 or Y2, B on the edge X2 or Y1. A = B becomes the
// vertical line through it.
void ExtendLineToRect(TDPoint& A, TDPoint& B, double X1, double Y1, double X2, double Y2);

// The same on pixels, each computed coordinate rounded half away from zero;
// A = B stays as it is.
void ExtendLineToRectPx(TPoint& A, TPoint& B, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
