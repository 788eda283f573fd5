#pragma once
// The wide pen's rule tested pixel by pixel, for checking its rasterizer: the
// distance of the pixel's centre to the segment for round ends, the four sides of
// the rectangle for flat ones, and where a centre lies on a flat end, the move of
// the centre decided by the end's slopes.
#include "platform/canvas/WideRaster.h"

#include <QImage>
#include <QRegion>

#include <vector>

namespace testsupport {

// Whether the pen paints pixel c for the segment from → to.
bool PenCovers(TPoint c, TPoint from, TPoint to, int width, bool flatCap);

// Every pixel of box that the pen paints, row by row: the segments' union.
std::vector<platform::SpanRow> OracleSpans(const std::vector<TPoint>& points, int width, bool flatCap,
                                           platform::RasterBox box);

// The pixels of the segments painted with ink on image, within clip (the whole image when empty).
void PaintOracle(QImage& image, const std::vector<TPoint>& points, int width, bool flatCap, QRgb ink,
                 const QRegion& clip = {});

} // namespace testsupport
