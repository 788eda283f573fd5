#pragma once
// The backend of a TCanvas. The canvas resolves its device-context state (the
// current position, paths, arc geometry, pixel conventions) and hands the device
// finished figures in device pixels; the device paints them with a QPainter or,
// for a metafile, records them.
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasPath.h"

#include <QImage>
#include <QPainterPath>
#include <QRegion>
#include <QString>

namespace platform {

// Device pixels beyond any device, a printer's margins included (an A0 page at 9600
// dots an inch is 449,000 dots tall), with room for a picture played back larger
// before Qt's coordinates overflow.
inline constexpr QRect kBeyondAnyDevice{-(1 << 22), -(1 << 22), 1 << 23, 1 << 23};

// One TextOut: the text is already UTF-16; Scale grows the glyphs when a
// metafile is replayed into a larger rectangle.
struct TextItem {
    TFontHandle Font; // null: the default font
    TColor Color = clBlack;
    unsigned Align = TA_LEFT | TA_TOP;
    QPointF At;
    QString Text;
    qreal ScaleX = 1;
    qreal ScaleY = 1;
};

class CanvasDevice {
public:
    virtual ~CanvasDevice() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int DpiX() const = 0;
    virtual int DpiY() const = 0;

    // The pen's mode (copy or XOR) applies to everything but text and images.
    virtual void SetPen(const TPen& pen) = 0;
    virtual void SetBrush(const TBrush& brush) = 0;
    // nullptr removes the clip.
    virtual void SetClip(const QRegion* clip) = 0;

    // A segment without its end point; a segment from a point to itself draws nothing.
    virtual void Line(TPoint from, TPoint to) = 0;
    // The segments between consecutive points, each without its end point.
    virtual void Polyline(const TPoint* points, int count) = 0;
    // The brush fills fill (by its fill rule), then the pen strokes outline; in XOR
    // mode every touched pixel is XORed once.
    virtual void Shape(const QPainterPath& fill, const QPainterPath& outline) = 0;
    // The pen strokes path's figures, as Shape strokes its outline.
    virtual void StrokePath(const CanvasPath& path) { Shape(QPainterPath(), path.Outline()); }
    virtual void FillRegion(const QRegion& region) = 0;
    virtual void Text(const TextItem& item) = 0;
    // Copies image into target (scaled when the sizes differ), whatever the pen mode.
    virtual void Image(const QRect& target, const QImage& image) = 0;
};

} // namespace platform
