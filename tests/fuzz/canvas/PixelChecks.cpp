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

// A picture's pixels in row order.
const QRgb* Pixels(const QImage& image)
{
    return reinterpret_cast<const QRgb*>(image.constBits());
}

// Whether [from, to) of a and b hold the same pixels, in one compare: the sanitizer checks
// both ranges on every call, which costs more than comparing a row does.
bool Same(const QRgb* a, const QRgb* b, size_t from, size_t to)
{
    return from >= to || std::memcmp(a + from, b + from, (to - from) * sizeof(QRgb)) == 0;
}

} // namespace

ClipPixels::ClipPixels(const QRegion& clip, const QTransform& map, int width, int height)
    : pixels_(size_t(width) * size_t(height))
{
    const int margin = WholeShift(map) ? 0 : 2;
    const QRectF picture(0, 0, width, height);
    for (const QRect& r : NearPicture(clip, map, picture.adjusted(-margin, -margin, margin, margin))) {
        const QRect m = Mapped(r, map, margin, picture);
        if (m.width() == width) { // whole rows, one after another
            spans_.push_back({size_t(m.top()) * size_t(width), size_t(m.bottom() + 1) * size_t(width)});
            continue;
        }
        for (int y = m.top(); y <= m.bottom(); ++y) {
            const size_t row = size_t(y) * size_t(width);
            spans_.push_back({row + size_t(m.left()), row + size_t(m.right()) + 1});
        }
    }
    std::sort(spans_.begin(), spans_.end());
    size_t kept = 0; // spans that overlap or touch become one, also from one row into the next
    for (const Span& s : spans_) {
        if (kept > 0 && s.First <= spans_[kept - 1].End)
            spans_[kept - 1].End = std::max(spans_[kept - 1].End, s.End);
        else
            spans_[kept++] = s;
    }
    spans_.resize(kept);
}

bool ClipPixels::SameOutside(const QImage& was, const QImage& is) const
{
    size_t at = 0; // the end of the last span so far
    for (const Span& s : spans_) {
        if (!Same(Pixels(was), Pixels(is), at, s.First))
            return false;
        at = s.End;
    }
    return Same(Pixels(was), Pixels(is), at, pixels_);
}

bool ClipPixels::CoversAll() const
{
    return spans_.size() == 1 && spans_[0].First == 0 && spans_[0].End == pixels_;
}

void ClipPixels::CopyWithin(const QImage& from, QImage& to) const
{
    auto* into = reinterpret_cast<QRgb*>(to.bits());
    for (const Span& s : spans_)
        std::memcpy(into + s.First, Pixels(from) + s.First, (s.End - s.First) * sizeof(QRgb));
}

Shadow::Shadow(const QImage& image) : copy_(ScratchImage(Scratch::Copy, image.width(), image.height())) {}

void Shadow::Select(std::optional<ClipPixels> clip, const QImage& image)
{
    if (clip && clip->CoversAll()) // allows any change, as no clip does
        clip.reset();
    // Since the copy was last brought up to date, pixels changed only where the last clip
    // let them through, or anywhere while there was none.
    if (clip && clip_)
        clip_->CopyWithin(image, copy_);
    else if (clip)
        std::memcpy(copy_.bits(), image.constBits(), size_t(image.sizeInBytes()));
    clip_ = std::move(clip);
}

bool Shadow::ChangedOnlyWithin(const QImage& image) const
{
    return !clip_ || clip_->SameOutside(copy_, image);
}

bool ShowsAllOf(const QImage& image, QImage& fresh, QRgb background)
{
    // Rows compared at once: most of a fresh surface shows only background.
    constexpr int kBlock = 8;
    const size_t width = size_t(fresh.width()), rowBytes = width * sizeof(QRgb);
    static std::vector<QRgb> plain; // kept: a new one for every figure would cost an allocation each time
    plain.assign(width * kBlock, background);
    bool shows = true;
    for (int top = 0; top < fresh.height(); top += kBlock) {
        const int end = std::min(top + kBlock, fresh.height());
        if (std::memcmp(fresh.constScanLine(top), plain.data(), size_t(end - top) * rowBytes) == 0)
            continue;
        for (int y = top; y < end; ++y) {
            auto* shown = reinterpret_cast<QRgb*>(fresh.scanLine(y));
            if (std::memcmp(shown, plain.data(), rowBytes) == 0)
                continue;
            const auto* is = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (size_t x = 0; x < width; ++x)
                if (shown[x] != background && is[x] != shown[x])
                    shows = false;
            std::memcpy(shown, plain.data(), rowBytes);
        }
    }
    return shows;
}

} // namespace fuzz::canvas
