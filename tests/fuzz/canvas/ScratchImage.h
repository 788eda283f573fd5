#pragma once
// Pictures on buffers kept for the process's life: a fresh picture for every input
// would cost the allocator's mapping and the kernel's zeroed pages each time.
#include <QImage>

namespace fuzz::canvas {

// The harness's pictures: the surface's, the fresh surface's, and the surface's copy.
enum class Scratch { Surface, Fresh, Copy, Count };

// An RGB32 image of up to kMaxSide a side on slot's buffer, its rows one after another
// with no gap, valid until the next call for the same slot; what it shows is left from
// before.
QImage ScratchImage(Scratch slot, int width, int height);

} // namespace fuzz::canvas
