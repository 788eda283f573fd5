#pragma once
// Curves cut into straight segments, as the original platform's one-pixel pens
// and FlattenPath draw them: through whole pixels, no farther than a quarter
// pixel from the curve.
#include "platform/canvas/WinTypes.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace platform {

// The points after p0 of the cubic p0 c1 c2 p3; the last one is p3. Given the
// window that can show (the surface grown by the pen, or a region's reach), a curve
// so large that its steps run to thousands leaves out each run of steps whose part
// of the curve lies on one side beside the window, the run becoming its chord: the
// steps that reach the window are the whole curve's, so the window shows the same,
// and the points stay few however large the curve. Cut::Any cuts a curve of any
// length so, for a region: a dash pattern walked along the path would change its phase.
enum class Cut { Large, Any };
std::vector<QPointF> FlattenCubic(QPointF p0, QPointF c1, QPointF c2, QPointF p3,
                                  const QRectF* window = nullptr, Cut cut = Cut::Large);

// The window that can show on a surface of width × height pixels drawn with a pen
// of penWidth: the surface grown by the pen and a pixel's rounding on every side.
QRectF ShownWindow(int width, int height, int penWidth);

// The nearest pixel, halves up, within the pixel range.
TPoint RoundPoint(QPointF p);

// Computed points are held on a grid of 2^-20 pixel, so that moving a figure by
// whole pixels moves its pixels exactly (the grid's points add up exactly).
QPointF Snap(QPointF p);

// The figures of path as polylines of whole pixels, without repeated points; its
// curves flattened for window as FlattenCubic does.
std::vector<std::vector<TPoint>> PixelFigures(const QPainterPath& path, const QRectF* window = nullptr);

} // namespace platform
