#pragma once
// Curves cut into straight segments, as the original platform's one-pixel pens
// and FlattenPath draw them: through whole pixels, no farther than a quarter
// pixel from the curve.
#include "platform/WinTypes.h"

#include <QPainterPath>
#include <QPointF>

#include <vector>

namespace platform {

// The points after p0 of the cubic p0 c1 c2 p3; the last one is p3.
std::vector<QPointF> FlattenCubic(QPointF p0, QPointF c1, QPointF c2, QPointF p3);

TPoint RoundPoint(QPointF p);

// Computed points are held on a grid of 2^-20 pixel, so that moving a figure by
// whole pixels moves its pixels exactly (the grid's points add up exactly).
QPointF Snap(QPointF p);

// The figures of path as polylines of whole pixels, without repeated points.
std::vector<std::vector<TPoint>> PixelFigures(const QPainterPath& path);

} // namespace platform
