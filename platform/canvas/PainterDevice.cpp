#include "platform/canvas/PainterDevice.h"

#include "platform/canvas/DeviceReach.h"
#include "platform/canvas/Flatten.h"
#include "platform/canvas/MapStretch.h"
#include "platform/canvas/TextDraw.h"
#include "platform/canvas/XorLayer.h"

#include <QPaintDevice>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace platform {

QColor ToQColor(TColor color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

namespace {

// While it lives, the painter maps nothing: its coordinates are the device's pixels.
class DevicePixels {
public:
    explicit DevicePixels(QPainter& painter) : painter_(painter), world_(painter.worldTransform())
    {
        const QTransform combined = painter.combinedTransform();
        mapped_ = !combined.isIdentity();
        if (mapped_)
            painter.setWorldTransform(combined.inverted() * world_);
    }
    ~DevicePixels()
    {
        if (mapped_)
            painter_.setWorldTransform(world_);
    }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

private:
    QPainter& painter_;
    QTransform world_;
    bool mapped_ = false;
};

// The device's pixels that a turned clip is cut to; a picture being recorded is no
// larger than what it holds so far, and is given all.
QRectF ClipWindow(const QPaintDevice& device)
{
    return device.devType() == QInternal::Picture ? kBeyondAnyDevice : AroundSurface(device.width(), device.height());
}

// Device point (x, y) names pixel (x, y), which the brush takes in when the point
// lies inside the figure or on its left or top edge. Qt takes in a pixel when its
// centre lies inside or on the right or bottom edge; this shift turns one into the
// other, to Qt's 1/64 pixel.
constexpr qreal kFillShift = 0.5 - 1.0 / 64;

// What of a pen Qt's pen holds: the mode is the painter's composition, and one-pixel
// pens are alike whatever their kind.
PenLook LookOf(const TPen& pen)
{
    if (pen.Style == psClear)
        return {true, 0, 0, false};
    if (pen.Width <= 1)
        return {false, pen.Color, 0, true};
    return {false, pen.Color, pen.Width, pen.Geometric && pen.EndCap == pecFlat};
}

QPen ToQPen(const PenLook& look)
{
    if (look.Clear)
        return QPen(Qt::NoPen);
    const QColor color = ToQColor(look.Color);
    if (look.Width == 0)
        return QPen(color, 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return QPen(color, look.Width, Qt::SolidLine, look.FlatCap ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
}

// Whether a pen of width units is narrower than a pixel somewhere on the device: Qt
// paints such a pen translucent, by its width, where the original platform paints a
// pixel wide in the pen's colour.
bool UnderAPixel(int width, const QPainter& painter)
{
    return width * Stretch(painter.combinedTransform() * painter.deviceTransform()).Least < 1;
}

QPainterPath PolylinePath(const TPoint* points, int count)
{
    QPainterPath path;
    path.moveTo(points[0].X, points[0].Y);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i].X, points[i].Y);
    return path;
}

// The area enclosed by the one-pixel outline's pixels.
QPainterPath InsideOf(const QPainterPath& outline, Qt::FillRule rule, const std::optional<QRectF>& window)
{
    QPainterPath area;
    area.setFillRule(rule);
    for (const auto& f : PixelFigures(outline, window ? &*window : nullptr)) {
        area.moveTo(f[0].X, f[0].Y);
        for (size_t i = 1; i < f.size(); ++i)
            area.lineTo(f[i].X, f[i].Y);
        area.closeSubpath();
    }
    return area;
}

} // namespace

void RemoveClip(QPainter& painter)
{
    // Qt::NoClip leaves the raster painter's pen pointing at the clip it frees: a
    // rectangle is selected instead, in device pixels whatever the painter maps. The
    // device's own size cannot bound it: a picture being recorded has drawn little so
    // far, and a widget's size is in its pixels before the screen's scale.
    DevicePixels pixels(painter);
    painter.setClipRect(kBeyondAnyDevice, Qt::ReplaceClip);
}

PainterDevice::PainterDevice(QPaintDevice& device) : owned_(std::make_unique<QPainter>())
{
    if (device.paintEngine())
        owned_->begin(&device);
    painter_ = owned_.get();
    active_ = painter_->isActive();
    look_ = LookOf(pen_);
}

PainterDevice::PainterDevice(QPainter& painter) : painter_(&painter), active_(painter.isActive())
{
    look_ = LookOf(pen_);
}

PainterDevice::~PainterDevice()
{
    if (owned_ && owned_->isActive())
        owned_->end();
}

int PainterDevice::Width() const
{
    return IsActive() ? painter_->device()->width() : 0;
}

int PainterDevice::Height() const
{
    return IsActive() ? painter_->device()->height() : 0;
}

int PainterDevice::DpiX() const
{
    return IsActive() ? painter_->device()->logicalDpiX() : 96;
}

int PainterDevice::DpiY() const
{
    return IsActive() ? painter_->device()->logicalDpiY() : 96;
}

void PainterDevice::SetPen(const TPen& pen)
{
    // Pens change with nearly every entity, most often to one that looks the same,
    // and most lines are drawn without the painter: Qt's pen follows when it paints.
    pen_ = pen;
    if (const PenLook look = LookOf(pen); !(look == look_)) {
        look_ = look;
        qpenStale_ = true;
    }
}

QPainter& PainterDevice::Painting()
{
    const bool thinned = look_.Width > 0 && !Unmapped() && UnderAPixel(look_.Width, *painter_);
    if (qpenStale_ || thinned != qpenThinned_) {
        qpen_ = ToQPen(thinned ? PenLook{false, look_.Color, 0, true} : look_);
        qpenStale_ = false;
        qpenThinned_ = thinned;
    }
    if (painter_->pen() != qpen_)
        painter_->setPen(qpen_);
    painter_->setCompositionMode(XorMode() ? QPainter::RasterOp_SourceXorDestination
                                           : QPainter::CompositionMode_SourceOver);
    return *painter_;
}

void PainterDevice::SetBrush(const TBrush& brush)
{
    brush_ = brush;
}

void PainterDevice::SetClip(const QRegion* clip)
{
    clip_ = clip ? std::optional<QRegion>(*clip) : std::nullopt;
    if (!IsActive())
        return;
    // Once clipping is switched off, Qt's raster painter ignores a clip that is not one
    // rectangle: clips are replaced whole, never switched off.
    if (!clip) {
        RemoveClip(*painter_);
        return;
    }
    const QTransform map = painter_->combinedTransform();
    if (map.type() <= QTransform::TxScale) {
        painter_->setClipRegion(map.isIdentity() ? *clip : WithinReach(*clip, map), Qt::ReplaceClip);
        return;
    }
    const QPainterPath outline = MappedWithin(*clip, map, ClipWindow(*painter_->device()));
    DevicePixels pixels(*painter_);
    painter_->setClipPath(outline, Qt::ReplaceClip);
}

void PainterDevice::Line(TPoint from, TPoint to)
{
    if (!IsActive() || !PenVisible())
        return;
    if (ThinPen()) {
        const TPoint points[2] = {from, to};
        ThinPolyline(points, 2);
    } else {
        WideLine(from, to);
    }
}

void PainterDevice::Polyline(const TPoint* points, int count)
{
    if (!IsActive() || !PenVisible() || count < 2)
        return;
    if (ThinPen())
        ThinPolyline(points, count);
    else
        WidePolyline(points, count);
}

void PainterDevice::ThinPolyline(const TPoint* points, int count)
{
    QVarLengthArray<QPoint, 64> q;
    for (int i = 0; i < count; ++i)
        q.append(QPoint(points[i].X, points[i].Y));
    Painting().drawPolyline(q.data(), int(q.size()));
}

void PainterDevice::WideLine(TPoint from, TPoint to)
{
    Painting().drawLine(QPoint(from.X, from.Y), QPoint(to.X, to.Y));
}

void PainterDevice::WidePolyline(const TPoint* points, int count)
{
    Painting().strokePath(PolylinePath(points, count), qpen_);
}

void PainterDevice::Shape(const QPainterPath& fill, const QPainterPath& outline)
{
    if (!IsActive())
        return;
    const bool doFill = brush_.Style != bsClear && !fill.isEmpty();
    const bool doStroke = PenVisible() && !outline.isEmpty();
    if (doFill && doStroke && XorMode()) {
        XorShape(fill, outline);
        return;
    }
    if (doFill) {
        // Beside a one-pixel outline the brush fills what lies within its pixels.
        const std::optional<QRectF> window = Window();
        QPainterPath area = doStroke && ThinPen() ? InsideOf(outline, fill.fillRule(), window) : fill;
        if (window && ReachesFarBeyond(area, *window))
            area = AreaWithin(area, *window);
        Painting().fillPath(area.translated(kFillShift, kFillShift), ToQColor(brush_.Color));
    }
    if (doStroke)
        Stroke(outline);
}

void PainterDevice::StrokePath(const CanvasPath& path)
{
    const bool straight = IsActive() && PenVisible() && path.OpenStraight();
    if (straight && !ThinPen() && WideFigures(path))
        return;
    if (!straight || !ThinPen()) {
        CanvasDevice::StrokePath(path);
        return;
    }
    // The figures that Stroke finds in the path's outline, without building it: cut at
    // every move, repeated points dropped, one-point figures left out.
    const std::vector<TPoint>& points = path.Points();
    const std::vector<unsigned char>& types = path.Types();
    const auto flush = [this] {
        if (figure_.size() >= 2)
            ThinPolyline(figure_.data(), int(figure_.size()));
        figure_.clear();
    };
    for (size_t i = 0; i < points.size(); ++i) {
        if (types[i] == PT_MOVETO)
            flush();
        if (figure_.empty() || !(figure_.back() == points[i]))
            figure_.push_back(points[i]);
    }
    flush();
}

std::optional<QRectF> PainterDevice::Window() const
{
    if (!IsActive())
        return std::nullopt;
    // A picture being recorded is only as large as what it holds so far.
    const QPaintDevice& device = *painter_->device();
    if (device.devType() == QInternal::Picture)
        return std::nullopt;
    bool invertible = false;
    const QTransform back = painter_->combinedTransform().inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    // The map ends in the pixels it paints, which a widget drawn at a screen's scale counts
    // more of than its size; an image that counts them already gets a larger window.
    const QRectF painted = painter_->deviceTransform().mapRect(QRectF(0, 0, Width(), Height()));
    const QRectF shown = ShownWindow(int(std::ceil(painted.width())), int(std::ceil(painted.height())), pen_.Width)
                             .translated(painted.topLeft());
    // A unit more on every side: the figures' points are rounded to whole units before Qt maps them.
    return back.mapRect(shown).adjusted(-1, -1, 1, 1);
}

void PainterDevice::Stroke(const QPainterPath& outline)
{
    if (!ThinPen()) {
        Painting().strokePath(outline, qpen_);
        return;
    }
    const std::optional<QRectF> window = Window();
    for (const auto& f : PixelFigures(outline, window ? &*window : nullptr))
        if (f.size() >= 2)
            ThinPolyline(f.data(), int(f.size()));
}

void PainterDevice::XorShape(const QPainterPath& fill, const QPainterPath& outline)
{
    const int margin = std::max(pen_.Width, 1) + 1;
    // Cut to the device before whole pixels: a figure may reach an int's range.
    const QRectF device(0, 0, Width(), Height());
    const QRectF grown = (fill.boundingRect() | outline.boundingRect()).adjusted(-margin, -margin, margin, margin);
    QRect box = (grown & device).toAlignedRect();
    if (clip_)
        box &= clip_->boundingRect();
    if (box.isEmpty())
        return;
    Painting().drawImage(box.topLeft(), XorLayer(box, pen_, brush_, fill, outline));
}

void PainterDevice::FillRegion(const QRegion& region)
{
    if (!IsActive() || brush_.Style == bsClear)
        return;
    const QColor color = ToQColor(brush_.Color);
    QPainter& painter = Painting();
    for (const QRect& r : region)
        painter.fillRect(r, color);
}

void PainterDevice::Text(const TextItem& item)
{
    if (IsActive())
        DrawTextItem(Painting(), item);
}

void PainterDevice::Image(const QRect& target, const QImage& image)
{
    if (!IsActive() || image.isNull())
        return;
    QPainter& painter = Painting();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target, image);
}

} // namespace platform
