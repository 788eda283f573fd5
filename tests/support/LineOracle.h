#pragma once
// Lines of wide pens that our rasterizers fill and Qt's painter draws, compared
// pixel for pixel: the whole picture as the box, and a clip rectangle that cuts them.
#include "platform/canvas/WideSegment.h"

#include <QPen>

#include <functional>
#include <vector>

namespace testsupport {

struct TLineCase {
    TPoint From, To;
    int Width;
};

// The spans of a line in the box; empty when the rasterizer leaves the line.
using TSpansOf = std::function<std::vector<platform::SpanRow>(const TLineCase&, platform::RasterBox)>;

// Level, upright, 45° and slanted lines, ends inside and far outside.
const std::vector<TLineCase>& OracleLines();

// Expects every line's spans to be the pixels Qt paints for it with the cap.
void ExpectLinesAsQtDraws(const std::vector<TLineCase>& lines, Qt::PenCapStyle cap, const TSpansOf& spansOf);

} // namespace testsupport
