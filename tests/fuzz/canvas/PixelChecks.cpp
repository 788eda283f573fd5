#include "tests/fuzz/canvas/PixelChecks.h"

#include "tests/fuzz/canvas/ScratchImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace fuzz::canvas {
namespace {

bool WholeShift(const QTransform& map)
{
    return map.type() <= QTransform::TxTranslate && map.dx() == std::floor(map.dx())
           && map.dy() == std::floor(map.dy());
}

// The rectangle's pixels in the picture, grown by margin, cut to the picture before
// any coordinate becomes an int again.
QRect Mapped(const QRect& r, const QTransform& map, int margin, const QRectF& picture)
{
    // From the corners: a rectangle as wide as an int's range has no width of its own.
    const QRectF mapped = map.mapRect(QRectF(QPointF(r.left(), r.top()), QPointF(r.right() + 1.0, r.bottom() + 1.0)));
    const QRectF grown = mapped.adjusted(-margin, -margin, margin, margin) & picture;
    if (grown.isEmpty())
        return QRect();
    const int left = int(std::floor(grown.left())), top = int(std::floor(grown.top()));
    return QRect(QPoint(left, top), QPoint(int(std::ceil(grown.right())) - 1, int(std::ceil(grown.bottom())) - 1));
}

// The clip's part that can reach the picture: a clip far larger than the surface has
// rectangles far beyond it, as many as an int's range has rows.
QRegion NearPicture(const QRegion& clip, const QTransform& map, const QRectF& picture)
{
    constexpr double low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max() - 1;
    const QRectF back = map.inverted().mapRect(picture).adjusted(-1, -1, 1, 1);
    const auto within = [&](double v) { return int(std::clamp(v, low, high)); };
    const QRect reach(QPoint(within(std::floor(back.left())), within(std::floor(back.top()))),
                      QPoint(within(std::ceil(back.right())), within(std::ceil(back.bottom()))));
    return clip.intersected(reach);
}

} // namespace

ClipRows::ClipRows(const QRegion& clip, const QTransform& map, int width, int height)
    : width_(width), starts_(size_t(height) + 1)
{
    const int margin = WholeShift(map) ? 0 : 2;
    const QRectF picture(0, 0, width, height);
    for (const QRect& r : NearPicture(clip, map, picture.adjusted(-margin, -margin, margin, margin))) {
        const QRect m = Mapped(r, map, margin, picture);
        for (int y = m.top(); y <= m.bottom(); ++y)
            runs_.push_back({y, m.left(), m.right() + 1});
    }
    std::sort(runs_.begin(), runs_.end());
    size_t kept = 0; // runs that overlap or touch on a row become one
    for (const Run& r : runs_) {
        if (kept > 0 && runs_[kept - 1].Y == r.Y && r.First <= runs_[kept - 1].End)
            runs_[kept - 1].End = std::max(runs_[kept - 1].End, r.End);
        else
            runs_[kept++] = r;
    }
    runs_.resize(kept);
    for (const Run& r : runs_)
        ++starts_[size_t(r.Y) + 1];
    for (size_t y = 1; y < starts_.size(); ++y)
        starts_[y] += starts_[y - 1];
}

bool ClipRows::Covers(int y, const QRgb* was, const QRgb* is) const
{
    auto run = runs_.begin() + std::ptrdiff_t(starts_[size_t(y)]);
    const auto end = runs_.begin() + std::ptrdiff_t(starts_[size_t(y) + 1]);
    for (int x = 0; x < width_; ++x) {
        if (was[x] == is[x])
            continue;
        while (run != end && run->End <= x)
            ++run;
        if (run == end || run->First > x)
            return false;
    }
    return true;
}

Shadow::Shadow(const QImage& image) : copy_(ScratchImage(Scratch::Copy, image.width(), image.height()))
{
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(copy_.scanLine(y), image.constScanLine(y), size_t(image.width()) * sizeof(QRgb));
}

bool Shadow::ChangedOnlyWithin(const QImage& image, const ClipRows* clip)
{
    const size_t rowBytes = size_t(image.width()) * sizeof(QRgb);
    bool within = true;
    for (int y = 0; y < image.height(); ++y) {
        const auto* is = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* was = reinterpret_cast<QRgb*>(copy_.scanLine(y));
        if (std::memcmp(was, is, rowBytes) == 0)
            continue;
        if (clip && !clip->Covers(y, was, is))
            within = false;
        std::memcpy(was, is, rowBytes);
    }
    return within;
}

bool ShowsAllOf(const QImage& image, QImage& fresh, QRgb background)
{
    const std::vector<QRgb> plain(size_t(fresh.width()), background);
    const size_t rowBytes = plain.size() * sizeof(QRgb);
    bool shows = true;
    for (int y = 0; y < fresh.height(); ++y) {
        auto* shown = reinterpret_cast<QRgb*>(fresh.scanLine(y));
        if (std::memcmp(shown, plain.data(), rowBytes) == 0)
            continue;
        const auto* is = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < fresh.width(); ++x)
            if (shown[x] != background && is[x] != shown[x])
                shows = false;
        std::memcpy(shown, plain.data(), rowBytes);
    }
    return shows;
}

} // namespace fuzz::canvas
