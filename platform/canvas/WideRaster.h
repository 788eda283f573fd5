#pragma once
// The pixels of a straight segment of a pen W pixels wide (2 .. kWideRasterMaxWidth),
// by our own rule, computed exactly on whole-pixel end points.
//
// The pen's shape is the set of points within W/2 of the segment (round ends), or the
// rectangle W wide whose middle line is the segment (flat ends). A pixel is painted
// when its centre lies in the shape. Pixel (x, y) has its centre at (x, y) for a pen of
// odd width and at (x + 1/2, y + 1/2) for an even one: a level pen covers W rows,
// centred on its points, or with the extra row above them; its round end is as wide
// as its band. With whole-pixel ends no centre lies exactly on a side or on a round
// end's circle. A centre exactly on a flat end is painted when moving it by
// (e + e², e), for every small enough e > 0, takes it inside. So a flat segment paints
// the same pixels whichever way it runs: those of the end with the smaller x + y (on an
// anti-diagonal, with the smaller x) but not the other's; an upright segment covers its
// upper end's, a level one its left end's. A segment without length paints nothing.
//
// A polyline of a round pen is the union of its segments: their round ends are the joins.
#include "platform/canvas/WinTypes.h"

#include <cstdlib>
#include <vector>

namespace platform {

// One row of pixels, x from X0 to X1, both included.
struct SpanRow {
    int Y, X0, X1;
};

// Where pixels may go, inclusive.
struct RasterBox {
    int Left, Top, Right, Bottom;
};

constexpr int kWideRasterMaxWidth = 64;
// End points and boxes at most this far from the origin keep the arithmetic within
// 64 bits, but for the set-up's W²·|d|², which takes 128.
constexpr int kWideRasterReach = 1 << 28;

inline bool WithinWideRasterReach(TPoint p)
{
    return std::abs(p.X) <= kWideRasterReach && std::abs(p.Y) <= kWideRasterReach;
}

// Adds the rows of from → to that lie within box, one span a row; false, adding
// nothing, when the width or a point is beyond what the rule is computed for.
bool WideSpans(TPoint from, TPoint to, int width, bool flatCap, RasterBox box, std::vector<SpanRow>& spans);

} // namespace platform
