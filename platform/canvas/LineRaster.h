#pragma once
// The pixels of a one-pixel line as the original platform draws it: from the
// start point up to, but without, the end point, so that the segments of a
// polyline meet without painting their shared corner twice. The pixel of the
// minor axis is the exact line's, rounded half up in absolute coordinates, so
// a segment covers the same pixels in both directions (but for its ends).
#include "platform/canvas/FloorWalk.h"
#include "platform/canvas/WinTypes.h"

#include <cstdint>
#include <cstdlib>

namespace platform {

// Coordinates beyond this size could overflow the walk's arithmetic.
constexpr int32_t kMaxRasterCoord = 1 << 29;

inline bool RasterizableLine(TPoint a, TPoint b)
{
    return std::abs(a.X) < kMaxRasterCoord && std::abs(a.Y) < kMaxRasterCoord
        && std::abs(b.X) < kMaxRasterCoord && std::abs(b.Y) < kMaxRasterCoord;
}

// Calls plot(x, y) for every pixel of a → b (without b) inside the inclusive
// bounds [left, right] × [top, bottom]. Both ends must be RasterizableLine.
template <class Plot>
void WalkLine(TPoint a, TPoint b, int left, int top, int right, int bottom, Plot&& plot)
{
    const int64_t dx = int64_t(b.X) - a.X;
    const int64_t dy = int64_t(b.Y) - a.Y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (n == 0)
        return;
    const int64_t step = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t dm = xMajor ? dy : dx;
    const int64_t major0 = xMajor ? a.X : a.Y;
    const int64_t minor0 = xMajor ? a.Y : a.X;
    const int64_t lo = xMajor ? left : top, hi = xMajor ? right : bottom;
    const int64_t mlo = xMajor ? top : left, mhi = xMajor ? bottom : right;

    // The steps whose major coordinate lies within the bounds.
    int64_t i0 = step > 0 ? lo - major0 : major0 - hi;
    int64_t i1 = step > 0 ? hi - major0 : major0 - lo;
    if (i0 < 0)
        i0 = 0;
    if (i1 > n - 1)
        i1 = n - 1;
    if (i0 > i1)
        return;

    // minor(i) = minor0 + floor((2·i·dm + n) / 2n).
    FloorWalk minor;
    minor.Start(2 * i0 * dm + n, 2 * dm, 2 * n);
    minor.Shift(minor0);
    for (int64_t i = i0; i <= i1; ++i, minor.Next()) {
        const int64_t m = minor.Value();
        if (m >= mlo && m <= mhi) {
            const int64_t M = major0 + step * i;
            if (xMajor)
                plot(int(M), int(m));
            else
                plot(int(m), int(M));
        }
    }
}

} // namespace platform
