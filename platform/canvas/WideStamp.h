#pragma once
// The pixels of a short straight segment of a wide pen (WideRaster.h), found once
// per segment shape and replayed anywhere. The rule paints the same pixels for a
// segment wherever it lies, moved by whole pixels, and most segments of a drawing
// are short: replaying their rows costs less than setting up the rasterizer.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// One row of a segment's pixels, relative to its start point: x from X0 to X1,
// both included, at y = DY.
struct StampRun {
    int16_t DY, X0, X1;
};

using Stamp = std::vector<StampRun>;

// Segments reach at most this far along each axis to be learnt.
constexpr int kStampReach = 64;
// Pens at most this wide are learnt.
constexpr int kStampMaxWidth = 16;

// The stamps of one thread's drawing, for every pen width, cap and segment shape.
class WideStamps {
public:
    // The pixels of the segment (0, 0) → (dx, dy) stroked with a pen width wide
    // (2 .. kStampMaxWidth) with flat or round caps; null beyond kStampReach.
    const Stamp* Find(int dx, int dy, int width, bool flatCap);

    static WideStamps& ForThisThread();

private:
    struct Entry {
        bool Learnt = false;
        Stamp Runs;
    };
    using Table = std::vector<Entry>; // (2 · reach + 1)² segment shapes

    std::unique_ptr<Table> tables_[kStampMaxWidth + 1][2];
};

} // namespace platform
