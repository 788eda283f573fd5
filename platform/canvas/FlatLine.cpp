/*
 * Rasterizes an aliased wide line with flat ends into SpanRow runs within a box. FlatLineSpans
 * checks the ends, cuts the line to the box grown by the pen's reach, rescales the relative width
 * to the length left, and turns a near-level line upright about its middle. Upright then fills
 * whole rows of a near-vertical line, and Slanted walks the four edges of the snapped rectangle
 * through Rows in 16.16 fixed point. Every path only appends to spans, so the caller owns and
 * clears it.
 */
#include "platform/canvas/FlatLine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

// Every step below is the engine's own, in its order and in double, its float
// constants included: a different rounding anywhere would move pixels.
namespace platform {
namespace {

struct P {
    double X, Y;
};

bool Same26Dot6(double p1, double p2)
{
    // True when p2 - p1 truncates to zero 64ths, that is, lies strictly between -1/64 and 1/64.
    return int((p2 - p1) * 64.) == 0;
}

P Snap(P p)
{
    // Floors to the 1/64 grid: 0.01 becomes 0, -0.01 becomes -1/64.
    return {std::floor(p.X * 64) * (1 / double(64)), std::floor(p.Y * 64) * (1 / double(64))};
}

double SafeDivide(double x, double y)
{
    // A level edge gets a huge slope of the numerator's sign; a zero numerator gets the negative
    // one.
    if (y == 0)
        return x > 0 ? 1e20 : -1e20;
    return x / y;
}

int64_t SafeFixed(double x)
{
    // Converts to 16.16 fixed point, saturated to the int range times 65536, so a 1e20 slope
    // becomes INT_MAX · 65536.
    const double tmp = x * 65536;
    if (tmp > double(INT_MAX) * 65536)
        return int64_t(INT_MAX) * 65536;
    if (tmp < double(INT_MIN) * 65536)
        return int64_t(INT_MIN) * 65536;
    return int64_t(tmp);
}

double Bound(double lo, double v, double hi)
{
    // Clamps v to [lo, hi]; when hi < lo, lo wins.
    const double upper = hi < v ? hi : v;
    return upper < lo ? lo : upper;
}

struct Clip {
    double Left, Right, Top, Bottom;
};

// Cuts the line (a1, b1) → (a2, b2) to lo ≤ a ≤ hi; true when nothing is left.
bool ClipAxis(double& a1, double& b1, double& a2, double& b2, double lo, double hi)
{
    // An end beyond a bound is slid along the line onto it; both ends beyond the same bound leave
    // nothing. Example: a1 = -10, a2 = 10, lo = 0 moves b1 to the midpoint of b1 and b2.
    if (a1 < lo) {
        if (a2 <= lo)
            return true;
        b1 += (b2 - b1) / (a2 - a1) * (lo - a1);
        a1 = lo;
    } else if (a1 > hi) {
        if (a2 >= hi)
            return true;
        b1 += (b2 - b1) / (a2 - a1) * (hi - a1);
        a1 = hi;
    }
    if (a2 < lo) {
        b2 += (b2 - b1) / (a2 - a1) * (lo - a2);
        a2 = lo;
    } else if (a2 > hi) {
        b2 += (b2 - b1) / (a2 - a1) * (hi - a2);
        a2 = hi;
    }
    return false;
}

// Cuts p1 → p2 to the clip, across and then down; true when nothing of it is left.
bool ClipLine(P& p1, P& p2, const Clip& c)
{
    return ClipAxis(p1.X, p1.Y, p2.X, p2.Y, c.Left, c.Right) || ClipAxis(p1.Y, p1.X, p2.Y, p2.X, c.Top, c.Bottom);
}

// A line as good as upright: a rectangle of whole rows.
void Upright(P pa, P pb, double width, RasterBox box, std::vector<SpanRow>& spans)
{
    if (pa.Y > pb.Y)
        std::swap(pa, pb);
    // With width relative to the length, this is half the pen width in pixels.
    const double halfWidth = 0.5f * width * (pb.Y - pa.Y);
    const double left = Bound(box.Left, pa.X - halfWidth, box.Right + 1);
    const double right = Bound(box.Left, pa.X + halfWidth, box.Right + 1);
    pa.Y = Bound(box.Top, pa.Y, box.Bottom + 1);
    pb.Y = Bound(box.Top, pb.Y, box.Bottom + 1);
    if (Same26Dot6(left, right) || Same26Dot6(pa.Y, pb.Y))
        return;
    // A row or column counts when its pixel centre lies inside; an end under 0.5 gives -1, since
    // int would truncate it to 0. Example: pa.X = 10, pen 3: left 8.5, right 11.5, columns
    // int(9.0) = 9 to int(11.0) = 11, three pixels.
    const int iTop = int(pa.Y + 0.5f);
    const int iBottom = pb.Y < 0.5f ? -1 : int(pb.Y - 0.5f);
    const int iLeft = int(left + 0.5f);
    const int iRight = right < 0.5f ? -1 : int(right - 0.5f);
    if (iRight >= iLeft)
        for (int y = iTop; y <= iBottom; ++y)
            spans.push_back({y, iLeft, iRight});
}

// The rows from y to next between two edges stepping from li and ri.
void Rows(int& y, int next, int64_t& li, int64_t& ri, int64_t ls, int64_t rs, RasterBox box,
          std::vector<SpanRow>& spans)
{
    // Rows above box.Top are skipped by stepping both edges as many rows, but never past next + 1,
    // so a section wholly above the box is used up.
    const int ny = std::min(next + 1, box.Top);
    if (y < ny) {
        li += ls * (ny - y);
        ri += rs * (ny - y);
        y = ny;
    }
    next = std::min(next, box.Bottom);
    // y, li and ri are references, so the next section carries on at the following row from these
    // edges.
    for (; y <= next; ++y) {
        // >> 16 floors the 16.16 edge to its pixel column; the span is then held to the box's
        // columns.
        const int x1 = int(std::max<int64_t>(li >> 16, box.Left));
        const int x2 = int(std::min<int64_t>(ri >> 16, box.Right));
        if (x2 >= x1)
            spans.push_back({y, x1, x2});
        li += ls;
        ri += rs;
    }
}

// A slanted line: the rectangle's four corners snapped to 1/64 pixel, its rows
// between its left and right edges from top to bottom.
void Slanted(P pa, P pb, double width, RasterBox box, std::vector<SpanRow>& spans)
{
    if (pa.Y > pb.Y)
        std::swap(pa, pb);
    // With width relative to the length, delta is half the pen width long, and perp is delta
    // turned a quarter.
    const double scale = 0.5f * width;
    const P delta{(pb.X - pa.X) * scale, (pb.Y - pa.Y) * scale};
    const P perp{delta.Y, -delta.X};
    const auto plus = [](P p, P q) { return P{p.X + q.X, p.Y + q.Y}; };
    const auto minus = [](P p, P q) { return P{p.X - q.X, p.Y - q.Y}; };
    // Corners are named by where they lie once pa is the upper end; the direction decides which of
    // pa ± perp is on top.
    const bool rightward = pa.X < pb.X;
    const P top = Snap(rightward ? plus(pa, perp) : minus(pa, perp));
    const P left = Snap(rightward ? minus(pa, perp) : minus(pb, perp));
    const P right = Snap(rightward ? plus(pb, perp) : plus(pa, perp));
    const P bottom = Snap(rightward ? minus(pb, perp) : plus(pb, perp));
    const auto slope = [](P from, P to) { return SafeDivide(to.X - from.X, to.Y - from.Y); };
    const double topLeft = slope(top, left), topRight = slope(top, right);
    const double bottomLeft = slope(left, bottom), bottomRight = slope(right, bottom);
    const int64_t topLeftFP = SafeFixed(topLeft), topRightFP = SafeFixed(topRight);
    const int64_t bottomLeftFP = SafeFixed(bottomLeft), bottomRightFP = SafeFixed(bottomRight);

    const int iTop = int(top.Y + 0.5f);
    int iLeft = left.Y < 0.5f ? -1 : int(left.Y - 0.5f);
    int iRight = right.Y < 0.5f ? -1 : int(right.Y - 0.5f);
    const int iBottom = bottom.Y < 0.5f ? -1 : int(bottom.Y - 0.5f);
    const int iMiddle = std::min(iLeft, iRight);
    // Each edge's x at the centre of its first row, the left one plus 0.5 and the right minus 0.5,
    // so a pixel counts when its centre lies between them; the B edges start at the row after
    // their corner.
    int64_t leftA = SafeFixed(top.X + 0.5f + (iTop + 0.5f - top.Y) * topLeft);
    int64_t leftB = SafeFixed(left.X + 0.5f + (iLeft + 1.5f - left.Y) * bottomLeft);
    int64_t rightA = SafeFixed(top.X - 0.5f + (iTop + 0.5f - top.Y) * topRight);
    int64_t rightB = SafeFixed(right.X - 0.5f + (iRight + 1.5f - right.Y) * bottomRight);
    int y = iTop;
    // Down to the higher side corner with both upper edges, then on to the lower side corner, then
    // to the bottom; of the two middle calls only the one ending at the lower corner rows
    // anything, the other finding y already past its end.
    Rows(y, iMiddle, leftA, rightA, topLeftFP, topRightFP, box, spans);
    Rows(y, iRight, leftB, rightA, bottomLeftFP, topRightFP, box, spans);
    Rows(y, iLeft, leftA, rightB, topLeftFP, bottomRightFP, box, spans);
    Rows(y, iBottom, leftB, rightB, bottomLeftFP, bottomRightFP, box, spans);
}

} // namespace

bool FlatLineSpans(TPoint from, TPoint to, int penWidth, RasterBox box, std::vector<SpanRow>& spans)
{
    // A zero-length line or an empty box is done, with no spans.
    if (!WithinWideSegmentLimit(from) || !WithinWideSegmentLimit(to))
        return false;
    if ((from.X == to.X && from.Y == to.Y) || box.Left > box.Right || box.Top > box.Bottom)
        return true;
    const P a{double(from.X), double(from.Y)}, b{double(to.X), double(to.Y)};
    // The engine's width is relative to the line's length.
    double width = penWidth / std::hypot(b.X - a.X, b.Y - a.Y);
    P pa = a, pb = b;
    // Half the pen's width projected on each axis: the x margin grows with the line's rise, the y
    // margin with its run.
    const P offs{std::abs(b.Y - a.Y) * width * 0.5, std::abs(b.X - a.X) * width * 0.5};
    const P topLeft{box.Left - offs.X, box.Top - offs.Y};
    const P bottomRight{(box.Right + 1) + offs.X, (box.Bottom + 1) + offs.Y};
    const Clip clip{topLeft.X, topLeft.X + (bottomRight.X - topLeft.X), topLeft.Y,
                    topLeft.Y + (bottomRight.Y - topLeft.Y)};
    if (ClipLine(pa, pb, clip))
        return true;
    const double w0 = (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y);
    const double w = (pa.X - pb.X) * (pa.X - pb.X) + (pa.Y - pb.Y) * (pa.Y - pb.Y);
    // The cut left a single point, with nothing to paint.
    if (w == 0)
        return true;
    // Keeps the relative width meaning the same pixels on the cut line: pen 4 on length 100 is
    // 0.04; cut to 50 it becomes 0.08.
    width *= std::sqrt(w0 / w);
    if (Same26Dot6(pa.Y, pb.Y)) {
        // As good as level: turned upright about its middle, the width inverted.
        const double x = (pa.X + pb.X) * 0.5f;
        const double dy = width * (std::abs(pb.X - pa.X) * 0.5f);
        const double y = pa.Y;
        pa = {x, y - dy};
        pb = {x, y + dy};
        // Example: (0, 5) → (10, 5), pen 2: width 0.2 and dy 1 give (5, 4) → (5, 6) with width 5;
        // Upright's half width 5 then gives columns 0 to 9 on rows 4 and 5.
        width = 1 / width;
    }
    // A line turned upright has equal x, so it always goes to Upright.
    if (Same26Dot6(pa.X, pb.X))
        Upright(pa, pb, width, box, spans);
    else
        Slanted(pa, pb, width, box, spans);
    return true;
}

} // namespace platform
