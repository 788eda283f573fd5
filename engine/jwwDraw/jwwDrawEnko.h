#pragma once
// Arcs, circles and ellipses of the drawing, solids, and the filled circle solids
// (discs, chords, sectors, segments, rings). Plain circles and circle arcs use the
// canvas's own ellipse, arc, chord and pie figures; tilted or elliptical ones are
// walked as cubic Bézier pieces (engine/jwwDrawArc.h). Dashed outlines go through
// a captured, flattened path. Entities are culled in millimetres by the box of what
// their figures and pens can cover.
#include "engine/jwwDraw/jwwDrawArc.h"
#include "engine/jwwunit/jwwunit.h"
#include "platform/canvas/Canvas.h"

// One arc, circle or ellipse; Fill is set for circle solids. Pen styles 1 and,
// without a usable dash table, 0 .. 9 give a solid outline, the others of 2 .. 9 a
// dashed one, 10 and above none. A sweep beyond ±2π is taken as ±2π; an arc with
// a coordinate, radius or angle that is not finite is not drawn.
void DrawEnko(TCanvas& Canvas, const CDataEnko& Rec, bool Fill);

// A filled quadrilateral in its own colour for colour number 10; from pen style
// 101 on the circle solid that its corners describe (CircleSolidArc).
void DrawSolid(TCanvas& Canvas, const CDataSolid& Rec);

// The pixel of paper point (CX + R cos T, CY + R sin T).
TPoint ArcPointPx(double CX, double CY, double R, double T);

// Rec's box for radius R in pixels: P1 the left-bottom corner of (CX ∓ a, CY ∓ b),
// P2 the right-top one, with (a, b) = (R, R · Flatness), swapped for a negative tilt.
void ArcBoundsPx(const CDataEnko& Rec, TPoint& P1, TPoint& P2, double R);

// Adds the piece from T0 to T1 to the current figure with one PolyBezierTo; Index 0
// first moves to the piece's start.
void BezierArcPiece(TCanvas& Canvas, int Index, const TPxEllipse& E, double T0, double T1);
// The walks of ArcPiecesCCW and ArcPiecesCW; the backward walk continues the
// current figure.
void ArcBezierCCW(TCanvas& Canvas, const TPxEllipse& E, double TStart, double TEnd);
void ArcBezierCW(TCanvas& Canvas, const TPxEllipse& E, double TStart, double TEnd);

// The area between a circle arc Q1 .. Q2 of the box P1, P2 (drawn in the canvas's
// arc direction) and the tangents at its ends; nothing when they do not cross.
void FillArcSegment(TCanvas& Canvas, TPoint P1, TPoint P2, TPoint Q1, TPoint Q2, double AStart,
                    double AEnd);
// The same for the elliptical arc from TStart to TEnd, painted as a region; a region
// operation that fails draws nothing.
void FillEllipseSegment(TCanvas& Canvas, const TPxEllipse& E, double TStart, double TEnd);
