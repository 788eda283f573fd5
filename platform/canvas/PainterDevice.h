#pragma once
// A canvas device that paints with a QPainter on any paint device (a printer,
// a picture, a widget's painter): aliased, in device pixels, one-pixel lines
// with flat ends. ImageDevice refines it for images.
#include "platform/canvas/CanvasDevice.h"

#include <QPainter>
#include <QPen>

#include <memory>
#include <optional>
#include <vector>

namespace platform {

// What a pen looks like when Qt paints with it.
struct PenLook {
    bool Clear = false;
    TColor Color = clBlack;
    int Width = 0; // 0: one pixel
    bool FlatCap = true;
    friend bool operator==(const PenLook&, const PenLook&) = default;
};

class PainterDevice : public CanvasDevice {
public:
    // Begins a painter of its own on device; a device that cannot be painted
    // (a null image) gives a device that draws nothing.
    explicit PainterDevice(QPaintDevice& device);
    // Paints through painter, which must stay active while the device lives.
    explicit PainterDevice(QPainter& painter);
    ~PainterDevice() override;

    int Width() const override;
    int Height() const override;
    int DpiX() const override;
    int DpiY() const override;

    void SetPen(const TPen& pen) override;
    void SetBrush(const TBrush& brush) override;
    void SetClip(const QRegion* clip) override;

    void Line(TPoint from, TPoint to) override;
    void Polyline(const TPoint* points, int count) override;
    void Shape(const QPainterPath& fill, const QPainterPath& outline) override;
    void StrokePath(const CanvasPath& path) override;
    void FillRegion(const QRegion& region) override;
    void Text(const TextItem& item) override;
    void Image(const QRect& target, const QImage& image) override;

    bool IsActive() const { return active_; }

protected:
    // One figure of one-pixel segments, each without its end point.
    virtual void ThinPolyline(const TPoint* points, int count);
    // A segment, and one figure of segments, of a pen wider than a pixel.
    virtual void WideLine(TPoint from, TPoint to);
    virtual void WidePolyline(const TPoint* points, int count);
    // Strokes the figures of an open, straight path with a wide pen, when the device
    // can do it itself: false leaves them to the painter.
    virtual bool WideFigures(const CanvasPath&) { return false; }

    const TPen& Pen() const { return pen_; }
    const TBrush& Brush() const { return brush_; }
    bool PenVisible() const { return pen_.Style != psClear; }
    bool ThinPen() const { return pen_.Width <= 1; }
    bool XorMode() const { return pen_.Mode == pmXor; }
    bool FlatCap() const { return look_.FlatCap; }
    // The painter maps no coordinates: device points are the picture's pixels.
    bool Unmapped() const { return painter_->worldTransform().isIdentity(); }
    const std::optional<QRegion>& Clip() const { return clip_; }

private:
    // The active painter, with the pen's look and mode, for Qt to paint.
    QPainter& Painting();
    // The device grown by the pen, in the painter's coordinates: what can show.
    // None when the painter's map cannot be undone, which shows nothing of any size.
    std::optional<QRectF> Window() const;
    void Stroke(const QPainterPath& outline);
    // Fill and outline in XOR mode, XORed on as one layer.
    void XorShape(const QPainterPath& fill, const QPainterPath& outline);

    std::unique_ptr<QPainter> owned_;
    QPainter* painter_ = nullptr;
    bool active_ = false; // the painter's, which stays so while the device lives
    TPen pen_;
    TBrush brush_;
    PenLook look_;
    QPen qpen_; // look_'s, once qpenStale_ is false
    bool qpenStale_ = true;
    bool qpenThinned_ = false; // qpen_ is one pixel wide, as look_'s is narrower on the device
    std::optional<QRegion> clip_;
    std::vector<TPoint> figure_; // StrokePath's current figure, kept for its storage
};

QColor ToQColor(TColor color);

// Removes the painter's clip: afterwards it shows all its device can, its margins too,
// with every pen, brush and image.
void RemoveClip(QPainter& painter);

} // namespace platform
