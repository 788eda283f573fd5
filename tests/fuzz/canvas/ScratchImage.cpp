/*
 * Lays each picture over a static buffer kept per slot and sized once for the largest side, so the
 * picture borrows its pixels and later calls allocate nothing.
 */
#include "tests/fuzz/canvas/ScratchImage.h"

#include "tests/fuzz/canvas/CanvasScript.h"

#include <array>
#include <vector>

namespace fuzz::canvas {

QImage ScratchImage(Scratch slot, int width, int height)
{
    static std::array<std::vector<QRgb>, size_t(Scratch::Count)> buffers;
    std::vector<QRgb>& b = buffers[size_t(slot)];
    b.resize(size_t(kMaxSide) * kMaxSide);
    return QImage(reinterpret_cast<uchar*>(b.data()), width, height, width * int(sizeof(QRgb)),
                  QImage::Format_RGB32);
}

} // namespace fuzz::canvas
