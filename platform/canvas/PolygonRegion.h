#pragma once
// A polygon's pixels within a rectangle, built row by row over the rectangle alone:
// a figure far larger than the surface costs no more time and memory than the surface.
#include <QPolygon>
#include <QRect>
#include <QRegion>

namespace platform {

// Pixel (x, y) is in when the point (x, y) is: on each row the edges that span it
// (upper end in, lower end out, level edges none) cross at the ceiling of their true x,
// and a pixel counts the crossings at or left of it, by rule.
QRegion PolygonRegion(const QPolygon& polygon, Qt::FillRule rule, const QRect& within);

} // namespace platform
