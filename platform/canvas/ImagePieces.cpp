#include "platform/canvas/ImagePieces.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A run of the image's pixels along one axis, [First, End), and its edges on the device.
struct Run {
    int First, End;
    double Low, High;
};

// The runs of pixels, drawn from low to high, that reach [reachLow, reachHigh].
std::vector<Run> RunsWithin(double low, double high, int pixels, double reachLow, double reachHigh)
{
    const double step = (high - low) / pixels;
    const auto at = [&](double edge) { return std::clamp((edge - low) / step, 0.0, double(pixels)); };
    const int first = int(std::floor(at(reachLow))), end = int(std::ceil(at(reachHigh)));
    std::vector<Run> runs;
    if (first >= end)
        return runs;
    // Whole pixels end within one step of the reach, well within an int.
    if (step <= reachHigh - reachLow) {
        runs.push_back({first, end, low + first * step, low + end * step});
        return runs;
    }
    for (int i = first; i < end; ++i)
        runs.push_back({i, i + 1, std::max(low + i * step, reachLow), std::min(low + (i + 1) * step, reachHigh)});
    return runs;
}

} // namespace

std::vector<ImagePiece> ImagePiecesWithin(const QRectF& target, const QImage& image, const QRect& reach)
{
    std::vector<ImagePiece> pieces;
    if (image.isNull() || target.isEmpty())
        return pieces;
    const QRectF r(reach);
    for (const Run& x : RunsWithin(target.left(), target.right(), image.width(), r.left(), r.right() + 1)) {
        for (const Run& y : RunsWithin(target.top(), target.bottom(), image.height(), r.top(), r.bottom() + 1)) {
            const QRect to(QPoint(int(std::lround(x.Low)), int(std::lround(y.Low))),
                           QPoint(int(std::lround(x.High)) - 1, int(std::lround(y.High)) - 1));
            if (!to.isEmpty())
                pieces.push_back({to, image.copy(x.First, y.First, x.End - x.First, y.End - y.First)});
        }
    }
    return pieces;
}

} // namespace platform
