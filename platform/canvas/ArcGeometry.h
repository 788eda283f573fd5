#pragma once
// Ellipses and arcs of a bounding box and two radial points, in device pixels
// (y down). The ellipse of a box is the box without its right and bottom edge;
// an arc runs from where the ray from the centre through the first radial point
// meets the ellipse to where the ray through the second one does.
#include "platform/canvas/Canvas.h"

#include <QPainterPath>
#include <QPointF>

#include <array>
#include <vector>

namespace platform {

struct BoxEllipse {
    double Cx = 0, Cy = 0, Rx = 0, Ry = 0;
    QPointF At(double t) const; // t is the parametric angle, growing clockwise on the screen
    QPointF Centre() const { return {Cx, Cy}; }
};

BoxEllipse EllipseOfBox(int x1, int y1, int x2, int y2);

struct ArcSpan {
    BoxEllipse Ellipse;
    double Start = 0; // parametric angle
    double Sweep = 0; // negative: counter-clockwise on the screen; a full turn when the rays agree
    QPointF StartPoint() const { return Ellipse.At(Start); }
    QPointF EndPoint() const { return Ellipse.At(Start + Sweep); }
};

ArcSpan MakeArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, TArcDirection dir);

// The cubic pieces of an arc, at most a quarter turn each: two control points and the end.
std::vector<std::array<QPointF, 3>> ArcPieces(const ArcSpan& arc);

// The arc as an open path that starts at its start point.
QPainterPath ArcPath(const ArcSpan& arc);
// Adds the arc's pieces to path, whose current point is the arc's start.
void AppendArc(QPainterPath& path, const ArcSpan& arc);

} // namespace platform
