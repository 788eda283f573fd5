/*
 * Backs TBitmap with a white RGB32 QImage and a single TCanvas that draws into it through an
 * ImageDevice. On a resize the canvas object stays and only its device is swapped, so pen, brush
 * and font survive. Pixel reads the image back as a TColor, and BitmapImage exposes the image so
 * TCanvas::Draw can copy it.
 */
#include "platform/canvas/ImageDevice.h"
#include "platform/canvas/QtCanvas.h"

#include <algorithm>

struct TBitmap::Impl {
    QImage Image;
    // Declared after Image so that it is destroyed first, while its device's image still exists.
    std::unique_ptr<TCanvas> Canvas;
};

namespace {

// A new bitmap is white, as the class library's are.
QImage NewImage(int width, int height)
{
    // A size that is not positive gives a null image, so Width and Height are 0 and every Pixel is
    // CLR_INVALID.
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(0xFFFFFFFFu);
    return image;
}

} // namespace

TBitmap::TBitmap(int width, int height) : impl_(std::make_unique<Impl>())
{
    impl_->Image = NewImage(width, height);
    impl_->Canvas = std::make_unique<TCanvas>(std::make_unique<platform::ImageDevice>(impl_->Image));
}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const
{
    return impl_->Image.width();
}

int TBitmap::Height() const
{
    return impl_->Image.height();
}

void TBitmap::SetSize(int width, int height)
{
    // The old device ends its painter before its picture goes.
    impl_->Canvas->ReplaceDevice(nullptr);
    // Assigned only after the old device has been released, as the step above requires.
    impl_->Image = NewImage(width, height);
    impl_->Canvas->ReplaceDevice(std::make_unique<platform::ImageDevice>(impl_->Image));
}

TCanvas& TBitmap::Canvas()
{
    return *impl_->Canvas;
}

TColor TBitmap::Pixel(int x, int y) const
{
    const QImage& image = impl_->Image;
    if (!image.valid(x, y))
        return CLR_INVALID;
    const QRgb p = image.pixel(x, y);
    // The alpha byte is dropped, so only RGB reaches the TColor.
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

namespace platform {

const QImage& BitmapImage(const TBitmap& bitmap)
{
    return bitmap.Data().Image;
}

} // namespace platform
