#include "platform/canvas/ImageDevice.h"

#include "platform/canvas/LineRaster.h"

namespace platform {
namespace {

bool WalkableFormat(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32
        || f == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

ImageDevice::ImageDevice(QImage& image) : PainterDevice(image), image_(image)
{
    // The painter has detached the image; its pixels stay where they are now.
    if (IsActive() && WalkableFormat(image_.format())) {
        bits_ = image_.bits();
        stride_ = image_.bytesPerLine() / 4;
    }
    SetClip(nullptr);
}

void ImageDevice::SetClip(const QRegion* clip)
{
    PainterDevice::SetClip(clip);
    const QRect bounds = image_.rect();
    rects_.clear();
    if (!clip) {
        rects_.push_back(bounds);
        return;
    }
    for (const QRect& r : *clip) {
        const QRect inside = r & bounds;
        if (!inside.isEmpty())
            rects_.push_back(inside);
    }
}

template <class Plot>
void ImageDevice::Walk(const TPoint* points, int count, Plot plot)
{
    for (int i = 0; i + 1 < count; ++i)
        for (const QRect& r : rects_)
            WalkLine(points[i], points[i + 1], r.left(), r.top(), r.right(), r.bottom(), plot);
}

void ImageDevice::ThinPolyline(const TPoint* points, int count)
{
    bool walkable = bits_ != nullptr;
    for (int i = 0; walkable && i < count; ++i)
        walkable = RasterizableLine(points[i], points[i]);
    if (!walkable) {
        PainterDevice::ThinPolyline(points, count);
        return;
    }
    const TColor c = Pen().Color;
    const uint32_t rgb = 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
    uint32_t* const bits = reinterpret_cast<uint32_t*>(bits_);
    const qsizetype stride = stride_;
    if (XorMode())
        Walk(points, count, [=](int x, int y) {
            uint32_t& p = bits[y * stride + x];
            p = (p ^ rgb) | 0xFF000000u;
        });
    else
        Walk(points, count, [=](int x, int y) { bits[y * stride + x] = rgb; });
}

} // namespace platform
