#pragma once
// The pixels Qt's raster engine paints for a straight segment of an aliased wide pen
// with round ends, found by the same arithmetic in the same order: the outline its
// stroker makes (two sides, each end a half circle of two cubic curves), flattened
// and rounded to 1/64 pixel as its outline mapper does, then filled row by row with
// the 16.16 steps of its scan converter. Long segments are too many shapes to learn
// as stamps, and stroking them through QPainter costs far more than their pixels.
#include "platform/canvas/WinTypes.h"

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace platform {

// One row of pixels, x from X0 to X1, both included.
struct SpanRow {
    int Y, X0, X1;
};

// The pixels the engine rasterizes within, inclusive: the picture, cut to the
// bounding box of the clip.
struct RasterBox {
    int Left, Top, Right, Bottom;
};

// Ends at most this far from the origin keep the engine's arithmetic exact here
// and keep its outline mapper from cutting the outline first.
constexpr int kWideSegmentCoordLimit = 1 << 22;

inline bool WithinWideSegmentLimit(TPoint p)
{
    return std::abs(p.X) <= kWideSegmentCoordLimit && std::abs(p.Y) <= kWideSegmentCoordLimit;
}

class WideSegment {
public:
    // Finds the spans of from → to stroked width pixels wide with round ends; false
    // when the segment is one this cannot follow (no length, or too far out).
    bool Stroke(TPoint from, TPoint to, int width, RasterBox box);
    const std::vector<SpanRow>& Spans() const { return spans_; }

    struct Point {
        double X, Y;
    };
    struct Edge {
        int64_t X, Delta; // 16.16, at row Top and per row
        int Top, Bottom, Winding;
    };

private:
    void Outline(Point a, Point b, double width);
    void Fill(RasterBox box);

    std::vector<Point> outline_; // flattened, closed
    std::vector<Edge> edges_;
    std::vector<Edge*> active_;
    std::vector<std::pair<int, int>> crossings_; // pixel x, winding
    std::vector<SpanRow> spans_;
};

} // namespace platform
