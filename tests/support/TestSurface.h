#pragma once
// An RGB32 image with a canvas on it, for drawing tests.
#include "platform/canvas/QtCanvas.h"

#include <QImage>

#include <memory>

namespace testsupport {

struct TestSurface {
    TestSurface(int width, int height, QRgb background = qRgb(0, 0, 0))
        : Image(width, height, QImage::Format_RGB32)
    {
        Image.fill(background);
        Canvas = platform::CreateImageCanvas(Image);
    }
    QImage Image; // painted on while Canvas lives; copies are snapshots
    std::unique_ptr<TCanvas> Canvas;
    QRgb At(int x, int y) const { return Image.pixel(x, y) & 0xFFFFFF; }
};

} // namespace testsupport
