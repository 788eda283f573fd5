#pragma once
// The Qt side of the canvas, for the editor and the tests: the bitmap's picture,
// canvases over Qt's paint devices, and the Qt form of a region.
#include "platform/canvas/Canvas.h"

#include <memory>

class QImage;
class QPaintDevice;
class QPainter;
class QRegion;

namespace platform {

// The bitmap's picture (Format_RGB32); valid until the bitmap is resized.
const QImage& BitmapImage(const TBitmap& bitmap);

// The region's pixels.
const QRegion& ToQRegion(const TRegion& region);

// A device that draws on image with the canvas's pixel rules (32-bit formats;
// others get Qt's rules for thin lines). The image is painted on while the
// device lives and must outlive it.
std::unique_ptr<CanvasDevice> CreateImageDevice(QImage& image);
// A device on any paint device (a printer, a picture, a pixmap), with a painter of its own.
std::unique_ptr<CanvasDevice> CreatePaintDeviceDevice(QPaintDevice& device);
// A device that draws through an active painter (a widget's paint event); the
// painter must stay active while the device lives.
std::unique_ptr<CanvasDevice> CreatePainterDevice(QPainter& painter);

// Canvases on these devices.
std::unique_ptr<TCanvas> CreateImageCanvas(QImage& image);
std::unique_ptr<TCanvas> CreatePaintDeviceCanvas(QPaintDevice& device);
std::unique_ptr<TCanvas> CreatePainterCanvas(QPainter& painter);

} // namespace platform
