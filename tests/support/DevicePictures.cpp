/*
 * Draws one Drawing callback onto each canvas device and returns the picture as a QImage, so that
 * tests can compare the devices with one another. Each function finishes its canvas, by closing
 * its scope or ending the printed document, before it reads the image.
 */
#include "tests/support/DevicePictures.h"

#include "platform/canvas/Printer.h"
#include "platform/canvas/QtCanvas.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestSurface.h"

#include <QPainter>

#include <memory>
#include <string>

namespace testsupport {

std::optional<QImage> OnBitmap(QSize size, const Drawing& draw)
{
    TestSurface s(size.width(), size.height());
    draw(*s.Canvas);
    // The image is copied because the surface that owns it is destroyed on return.
    return s.Image.copy();
}

std::optional<QImage> OnPainter(QSize size, const Drawing& draw)
{
    QImage image(size, QImage::Format_RGB32);
    // A black start makes any pixel the drawing leaves unpainted show up against the bitmap.
    image.fill(qRgb(0, 0, 0));
    {
        const std::unique_ptr<TCanvas> c = platform::CreatePaintDeviceCanvas(image);
        draw(*c);
    }
    return image;
}

std::optional<QImage> ReplayedMetafile(QSize size, const Drawing& draw)
{
    TMetafile mf(size.width(), size.height());
    {
        TMetafileCanvas c(mf);
        // The recording canvas is closed before replay, so the metafile holds the whole drawing.
        draw(c);
    }
    TestSurface s(size.width(), size.height());
    s.Canvas->Draw(0, 0, mf);
    return s.Image.copy();
}

std::optional<QImage> OnDoublingPainter(QSize size, const Drawing& draw)
{
    QImage image(2 * size, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    {
        QPainter painter(&image);
        // Every coordinate is doubled, so the result is twice the size for a comparison at double
        // resolution.
        painter.scale(2, 2);
        const std::unique_ptr<TCanvas> c = platform::CreatePainterCanvas(painter);
        draw(*c);
    }
    return image;
}

std::optional<QImage> Printed(QSize size, const Drawing& draw)
{
    constexpr int dpi = 144;
    TempDir dir;
    const std::string pdf = dir.File("page.pdf");
    TPrinter p;
    PrintToPdf(p.Printer(), pdf, dpi);
    p.BeginDoc();
    draw(p.Canvas());
    p.EndDoc();
    // The PDF is rasterised at the same 144 dots an inch it was printed at, so one device dot
    // becomes one pixel.
    const std::optional<QImage> page = RasterisePdf(pdf, dpi, dir.File("page"));
    if (!page)
        return std::nullopt;
    const QPoint origin = p.Printer().pageRect(QPrinter::DevicePixel).topLeft().toPoint();
    // The printable area starts at the page rectangle's corner in device pixels; cropping from
    // there gives the drawing's own origin.
    return page->copy(QRect(origin, size));
}

} // namespace testsupport
