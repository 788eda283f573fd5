#include "platform/canvas/WideRaster.h"

#include "platform/canvas/LineRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

using i64 = int64_t;
using u128 = unsigned __int128;

// floor(m / a), a > 0, while m grows by s a row: a division to start, then steps.
class FloorWalk {
public:
    void Start(i64 m, i64 s, i64 a)
    {
        a_ = a;
        q_ = FloorDiv(m, a);
        r_ = m - q_ * a;
        sq_ = FloorDiv(s, a);
        sr_ = s - sq_ * a;
    }
    i64 Value() const { return q_; }
    void Next()
    {
        q_ += sq_;
        r_ += sr_;
        if (r_ >= a_) {
            r_ -= a_;
            ++q_;
        }
    }

private:
    i64 q_ = 0, r_ = 0, a_ = 1, sq_ = 0, sr_ = 0;
};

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

// The pixels of an end's disc on each row, as offsets from its centre: lo > hi on a
// row it misses. A centre on the circle is painted when the nudge takes it inside,
// which is where e + f < 0 for offset e on row f.
struct DiscRow {
    int Lo, Hi;
};

DiscRow DiscRowOf(int width, int f)
{
    const int m = width * width - 4 * f * f;
    if (m < 0)
        return {1, 0};
    const int a = int(ISqrt(u128(m))) / 2;
    const bool onCircle = 4 * a * a == m;
    return {-a + (onCircle && !(f - a < 0) ? 1 : 0), a - (onCircle && !(f + a < 0) ? 1 : 0)};
}

// Rows f = -width/2 .. width/2 of the disc of each width, found once.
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

// The rectangle of the segment: its sides at W/2 from it, its ends across its end
// points, each a bound on the rows' x.
class SideBounds {
public:
    SideBounds(TPoint a, TPoint b, int width, int firstRow);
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

// With cross = (x − ax)·dy − (y − ay)·dx and t = (x − ax)·dx + (y − ay)·dy, the
// rectangle is |cross| ≤ W·|d|/2 and 0 ≤ t ≤ |d|². On a side exactly, the nudge
// (1, 1) goes inside when it raises the bound; at an end, where it may run along
// the end, the smaller nudge (1, 0) decides. Ends on whole pixels never leave the
// side's case undecided.
SideBounds::SideBounds(TPoint a, TPoint b, int width, int firstRow)
{
    const i64 dx = i64(b.X) - a.X, dy = i64(b.Y) - a.Y;
    const i64 length2 = dx * dx + dy * dy;
    const u128 n = u128(width) * u128(width) * u128(length2);
    const i64 half = i64(ISqrt(n) / 2); // the largest |cross| within W·|d|/2
    const bool onSide = u128(4) * u128(half) * u128(half) == n;
    const i64 py = i64(firstRow) - a.Y;
    const i64 cross0 = i64(a.X) * dy + py * dx; // x·dy − cross on the first row
    const i64 t0 = py * dy - i64(a.X) * dx;     // t − x·dx on the first row
    const bool startIn = dx + dy > 0 || (dx + dy == 0 && dx > 0);
    const bool endIn = dx + dy < 0 || (dx + dy == 0 && dx < 0);
    bounds_[0].Start(-dy, half + cross0 - (onSide && !(dx > dy) ? 1 : 0), dx);
    bounds_[1].Start(dy, half - cross0 - (onSide && !(dy > dx) ? 1 : 0), -dx);
    bounds_[2].Start(dx, t0 - (startIn ? 0 : 1), dy);
    bounds_[3].Start(-dx, length2 - t0 - (endIn ? 0 : 1), -dy);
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
    SideBounds sides(from, to, width, top);
    const DiscRow* disc = flatCap ? nullptr : DiscOf(width);
    constexpr i64 kNone = std::numeric_limits<i64>::max() / 2;
    for (int y = top; y <= bottom; ++y, sides.Next()) {
        i64 lo = -kNone, hi = kNone;
        sides.Narrow(lo, hi);
        if (disc) {
            if (lo > hi)
                lo = kNone, hi = -kNone;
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
