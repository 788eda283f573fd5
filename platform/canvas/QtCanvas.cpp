/*
 * Builds canvas devices over a Qt image, a paint device or an active painter, and canvases that
 * each take such a device. Every canvas function goes through the matching device function, so
 * both routes give the same device.
 */
#include "platform/canvas/QtCanvas.h"

#include "platform/canvas/ImageDevice.h"

namespace platform {

std::unique_ptr<CanvasDevice> CreateImageDevice(QImage& image)
{
    return std::make_unique<ImageDevice>(image);
}

std::unique_ptr<CanvasDevice> CreatePaintDeviceDevice(QPaintDevice& device)
{
    // Paint devices and painters share one device type; only images get their own.
    return std::make_unique<PainterDevice>(device);
}

std::unique_ptr<CanvasDevice> CreatePainterDevice(QPainter& painter)
{
    return std::make_unique<PainterDevice>(painter);
}

std::unique_ptr<TCanvas> CreateImageCanvas(QImage& image)
{
    return std::make_unique<TCanvas>(CreateImageDevice(image));
}

std::unique_ptr<TCanvas> CreatePaintDeviceCanvas(QPaintDevice& device)
{
    return std::make_unique<TCanvas>(CreatePaintDeviceDevice(device));
}

std::unique_ptr<TCanvas> CreatePainterCanvas(QPainter& painter)
{
    return std::make_unique<TCanvas>(CreatePainterDevice(painter));
}

} // namespace platform
