#pragma once
// The metafile: the figures a canvas handed its device, recorded as they were
// and replayed through another device's own calls, so that a replay at a whole
// pixel offset paints exactly what direct drawing paints.
#include "platform/canvas/CanvasDevice.h"

#include <deque>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

namespace op {
struct Pen { TPen Value; };
struct Brush { TBrush Value; };
struct Clip { std::optional<QRegion> Value; };
struct Line { TPoint From, To; };
// Count points of the recording's Points from First.
struct Polyline { size_t First, Count; };
// An outline of one open figure of straight lines with nothing to fill (a dash, say):
// Count points of the recording's StrokePoints from First.
struct Stroke { size_t First, Count; };
// Movable without throwing (QPainterPath's own move may throw), so that a growing
// recording moves its figures instead of copying them.
struct Shape {
    QPainterPath Fill, Outline;
    Shape(const QPainterPath& fill, const QPainterPath& outline) : Fill(fill), Outline(outline) {}
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;
    Shape(Shape&& o) noexcept
    {
        Fill.swap(o.Fill);
        Outline.swap(o.Outline);
    }
    Shape& operator=(Shape&& o) noexcept
    {
        Fill.swap(o.Fill);
        Outline.swap(o.Outline);
        return *this;
    }
};
struct Region { QRegion Value; };
// The large figures are held apart, so that a recording of many small ones stays small.
struct Text { std::shared_ptr<const TextItem> Value; };
struct Image { std::shared_ptr<const std::pair<QRect, QImage>> Value; };
} // namespace op

using MetafileOp = std::variant<op::Pen, op::Brush, op::Clip, op::Line, op::Polyline, op::Stroke, op::Shape,
                                op::Region, op::Text, op::Image>;

static_assert(std::is_nothrow_move_constructible_v<MetafileOp>);

struct MetafileRecord {
    // In blocks: a long recording grows without moving what it holds.
    std::deque<MetafileOp> Ops;
    std::vector<TPoint> Points;        // of all polylines, one after the other
    std::vector<QPointF> StrokePoints; // of all strokes
};

// Replays record on target through transform; the recorded clips are cut to
// baseClip (the target canvas's own clip), which is the clip again afterwards.
void PlayMetafile(const MetafileRecord& record, CanvasDevice& target, const QTransform& transform,
                  const QRegion* baseClip);

// The device of a TMetafileCanvas.
class MetafileRecorder : public CanvasDevice {
public:
    MetafileRecorder(int width, int height) : width_(width), height_(height) {}
    std::shared_ptr<const MetafileRecord> Take();

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int DpiX() const override { return 96; }
    int DpiY() const override { return 96; }

    void SetPen(const TPen& pen) override { Add(op::Pen{pen}); }
    void SetBrush(const TBrush& brush) override { Add(op::Brush{brush}); }
    void SetClip(const QRegion* clip) override;
    void Line(TPoint from, TPoint to) override { Add(op::Line{from, to}); }
    void Polyline(const TPoint* points, int count) override;
    void Shape(const QPainterPath& fill, const QPainterPath& outline) override;
    void FillRegion(const QRegion& region) override { Add(op::Region{region}); }
    void Text(const TextItem& item) override { Add(op::Text{std::make_shared<const TextItem>(item)}); }
    void Image(const QRect& target, const QImage& image) override
    {
        Add(op::Image{std::make_shared<const std::pair<QRect, QImage>>(target, image)});
    }

private:
    void Add(MetafileOp o) { record_->Ops.push_back(std::move(o)); }

    int width_, height_;
    std::shared_ptr<MetafileRecord> record_ = std::make_shared<MetafileRecord>();
};

} // namespace platform

struct TMetafile::Impl {
    int Width = 0, Height = 0;
    std::shared_ptr<const platform::MetafileRecord> Record = std::make_shared<platform::MetafileRecord>();
};
