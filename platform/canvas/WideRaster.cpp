#include "platform/canvas/WideRaster.h"

#include "platform/canvas/FloorWalk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

// All lengths are doubled, so that the centres of even pens' pixels are whole too:
// pixel x's centre is at 2x + o, o = 1 for even widths, the pen's half width at W.

namespace platform {
namespace {

using i64 = int64_t;
using u128 = unsigned __int128;

// a·x + m ≥ 0 on a row, m growing by s from row to row: a bound below x (a > 0),
// above it (a < 0), or on the row itself (a = 0).
class Bound {
public:
    void Start(i64 a, i64 m, i64 s)
    {
        a_ = a;
        m_ = m;
        s_ = s;
        if (a != 0)
            walk_.Start(m, s, std::abs(a));
    }
    // Narrows [lo, hi] to the row's x that keep the bound.
    void Narrow(i64& lo, i64& hi) const
    {
        if (a_ > 0)
            lo = std::max(lo, -walk_.Value());
        else if (a_ < 0)
            hi = std::min(hi, walk_.Value());
        else if (m_ < 0)
            hi = lo - 1;
    }
    void Next()
    {
        if (a_ != 0)
            walk_.Next();
        else
            m_ += s_;
    }

private:
    i64 a_ = 0, m_ = 0, s_ = 0;
    FloorWalk walk_;
};

uint64_t ISqrt(u128 n)
{
    auto r = uint64_t(std::sqrt(static_cast<long double>(n)));
    while (u128(r) * r > n)
        --r;
    while (u128(r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

// o: where the centres of the pen's pixels lie, in doubled lengths past whole ones.
int CentreOffset(int width)
{
    return width % 2 == 0 ? 1 : 0;
}

// The pixels of a round end's disc on one row, as offsets from its point; lo > hi on
// a row it misses.
struct DiscRow {
    int Lo, Hi;
};

// Offsets e of row f with (2e + o)² + (2f + o)² ≤ W².
DiscRow DiscRowOf(int width, int f)
{
    const int o = CentreOffset(width), f2 = 2 * f + o;
    const int m = width * width - f2 * f2;
    if (m < 0)
        return {1, 0};
    const int r = int(ISqrt(u128(m)));
    return {-int(FloorDiv(r + o, 2)), int(FloorDiv(r - o, 2))};
}

// Rows f = -W/2 .. W/2 of the disc of each width, found once.
const DiscRow* DiscOf(int width)
{
    static const auto discs = [] {
        std::array<std::vector<DiscRow>, kWideRasterMaxWidth + 1> all;
        for (int w = 2; w <= kWideRasterMaxWidth; ++w)
            for (int f = -w / 2; f <= w / 2; ++f)
                all[w].push_back(DiscRowOf(w, f));
        return all;
    }();
    return discs[width].data() + width / 2;
}

// The rectangle of the segment, as four bounds on the rows' x: its two sides at W/2
// from it and its two ends across its end points.
class RectangleBounds {
public:
    RectangleBounds(TPoint a, TPoint b, int width, int firstRow);
    void Narrow(i64& lo, i64& hi) const
    {
        for (const Bound& b : bounds_)
            b.Narrow(lo, hi);
    }
    void Next()
    {
        for (Bound& b : bounds_)
            b.Next();
    }

private:
    std::array<Bound, 4> bounds_;
};

// For the centre (2x + o, 2y + o): cross = (2x + o − 2ax)·dy − (2y + o − 2ay)·dx and
// t = (2x + o − 2ax)·dx + (2y + o − 2ay)·dy; the rectangle is |cross| ≤ W·|d| and
// 0 ≤ t ≤ 2·|d|². A centre on an end is inside when the move (1, 1), or where that
// runs along the end the smaller move (1, 0), raises its bound.
RectangleBounds::RectangleBounds(TPoint a, TPoint b, int width, int firstRow)
{
    const i64 dx = i64(b.X) - a.X, dy = i64(b.Y) - a.Y;
    const i64 length2 = dx * dx + dy * dy;
    const i64 maxCross = i64(ISqrt(u128(width) * u128(width) * u128(length2))); // the largest |cross| inside
    const i64 o = CentreOffset(width);
    const i64 ax = 2 * i64(a.X) - o, py = 2 * (i64(firstRow) - a.Y) + o;
    const i64 cross0 = ax * dy + py * dx; // 2x·dy − cross on the first row
    const i64 t0 = py * dy - ax * dx;     // t − 2x·dx on the first row
    const bool startIn = dx + dy > 0 || (dx + dy == 0 && dx > 0);
    const bool endIn = dx + dy < 0 || (dx + dy == 0 && dx < 0);
    bounds_[0].Start(-2 * dy, maxCross + cross0, 2 * dx);
    bounds_[1].Start(2 * dy, maxCross - cross0, -2 * dx);
    bounds_[2].Start(2 * dx, t0 - (startIn ? 0 : 1), 2 * dy);
    bounds_[3].Start(-2 * dx, 2 * length2 - t0 - (endIn ? 0 : 1), -2 * dy);
}

void Join(i64& lo, i64& hi, i64 from, i64 to)
{
    if (from > to)
        return;
    lo = std::min(lo, from);
    hi = std::max(hi, to);
}

} // namespace

bool WideSpans(TPoint from, TPoint to, int width, bool flatCap, RasterBox box, std::vector<SpanRow>& spans)
{
    if (width < 2 || width > kWideRasterMaxWidth || !WithinWideRasterReach(from) || !WithinWideRasterReach(to)
        || !WithinWideRasterReach({box.Left, box.Top}) || !WithinWideRasterReach({box.Right, box.Bottom}))
        return false;
    if (from == to)
        return true;
    const int reach = width / 2; // no pixel lies farther from the segment along an axis
    const int top = std::max(box.Top, std::min(from.Y, to.Y) - reach);
    const int bottom = std::min(box.Bottom, std::max(from.Y, to.Y) + reach);
    if (top > bottom || std::max(from.X, to.X) + reach < box.Left || std::min(from.X, to.X) - reach > box.Right)
        return true;
    RectangleBounds rectangle(from, to, width, top);
    const DiscRow* disc = flatCap ? nullptr : DiscOf(width);
    constexpr i64 kUnbounded = std::numeric_limits<i64>::max() / 2;
    for (int y = top; y <= bottom; ++y, rectangle.Next()) {
        i64 lo = -kUnbounded, hi = kUnbounded;
        rectangle.Narrow(lo, hi);
        if (disc) {
            if (lo > hi)
                lo = kUnbounded, hi = -kUnbounded;
            for (const TPoint end : {from, to})
                if (const int f = y - end.Y; std::abs(f) <= reach)
                    Join(lo, hi, i64(end.X) + disc[f].Lo, i64(end.X) + disc[f].Hi);
        }
        lo = std::max<i64>(lo, box.Left);
        hi = std::min<i64>(hi, box.Right);
        if (lo <= hi)
            spans.push_back({y, int(lo), int(hi)});
    }
    return true;
}

} // namespace platform
