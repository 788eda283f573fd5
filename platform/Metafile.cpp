/*
 * Records drawing calls as a list of operations and replays them onto a canvas device through a
 * transform. The player maps each point, path, region, pen and text, and intersects every recorded
 * clip with a base clip. TMetafileCanvas records into a metafile and stores the record when it is
 * destroyed.
 */
#include "platform/Metafile.h"

#include <cmath>

namespace platform {
namespace {

// Carries recorded device coordinates into the target's.
class Mapper {
public:
    explicit Mapper(const QTransform& t) : t_(t) {}

    TPoint Map(TPoint p) const
    {
        const QPointF q = t_.map(QPointF(p.X, p.Y));
        // Halves round up, the same way RoundPoint does.
        return {int32_t(std::floor(q.x() + 0.5)), int32_t(std::floor(q.y() + 0.5))};
    }
    QPainterPath Map(const QPainterPath& p) const { return t_.map(p); }
    QRegion Map(const QRegion& r) const { return t_.map(r); }
    QRect Map(const QRect& r) const { return t_.mapRect(r); }
    TPen Map(TPen pen) const
    {
        // One-pixel pens stay one pixel. Wider ones scale by the mean of both axis scales, at
        // least 1: width 3 at scales 2 and 1 becomes lround(4.5) = 5.
        if (pen.Width > 1)
            pen.Width = std::max(1, int(std::lround(pen.Width * (std::abs(t_.m11()) + std::abs(t_.m22())) / 2)));
        return pen;
    }
    TextItem Map(TextItem item) const
    {
        item.At = t_.map(item.At);
        // Only the diagonal scale terms reach the text; a rotation's other terms are not applied.
        item.ScaleX *= t_.m11();
        item.ScaleY *= t_.m22();
        return item;
    }

private:
    QTransform t_;
};

class Player {
public:
    Player(CanvasDevice& target, const QTransform& t, const QRegion* baseClip)
        : target_(target), map_(t), base_(baseClip)
    {
    }

    void operator()(const op::Pen& o) { target_.SetPen(map_.Map(o.Value)); }
    void operator()(const op::Brush& o) { target_.SetBrush(o.Value); }
    void operator()(const op::Clip& o)
    {
        // A cleared clip in the record brings back the base clip.
        if (!o.Value) {
            target_.SetClip(base_);
            return;
        }
        QRegion clip = map_.Map(*o.Value);
        // A recorded clip can only narrow the base clip, never widen it.
        if (base_)
            clip &= *base_;
        target_.SetClip(&clip);
    }
    void operator()(const op::Line& o) { target_.Line(map_.Map(o.From), map_.Map(o.To)); }
    void operator()(const op::Polyline& o)
    {
        std::vector<TPoint> points;
        points.reserve(o.Points.size());
        for (const TPoint& p : o.Points)
            points.push_back(map_.Map(p));
        target_.Polyline(points.data(), int(points.size()));
    }
    void operator()(const op::Shape& o) { target_.Shape(map_.Map(o.Fill), map_.Map(o.Outline)); }
    void operator()(const op::Region& o) { target_.FillRegion(map_.Map(o.Value)); }
    void operator()(const op::Text& o) { target_.Text(map_.Map(o.Value)); }
    void operator()(const op::Image& o) { target_.Image(map_.Map(o.Target), o.Value); }

private:
    CanvasDevice& target_;
    Mapper map_;
    const QRegion* base_;
};

} // namespace

void PlayMetafile(const MetafileRecord& record, CanvasDevice& target, const QTransform& transform,
                  const QRegion* baseClip)
{
    Player player(target, transform, baseClip);
    // Clip is set to the base clip before and after playback, so a clip from the record does not
    // carry into later drawing.
    target.SetClip(baseClip);
    for (const MetafileOp& o : record.Ops)
        std::visit(player, o);
    target.SetClip(baseClip);
}

std::shared_ptr<const MetafileRecord> MetafileRecorder::Take()
{
    auto done = std::move(record_);
    // A fresh record follows, so further drawing starts empty instead of adding to the one handed
    // over.
    record_ = std::make_shared<MetafileRecord>();
    return done;
}

void MetafileRecorder::SetClip(const QRegion* clip)
{
    Add(op::Clip{clip ? std::optional<QRegion>(*clip) : std::nullopt});
}

void MetafileRecorder::Polyline(const TPoint* points, int count)
{
    Add(op::Polyline{std::vector<TPoint>(points, points + count)});
}

} // namespace platform

TMetafile::TMetafile(int width, int height) : impl_(std::make_unique<Impl>())
{
    impl_->Width = std::max(width, 0);
    impl_->Height = std::max(height, 0);
}

TMetafile::~TMetafile() = default;

int TMetafile::Width() const
{
    return impl_->Width;
}

int TMetafile::Height() const
{
    return impl_->Height;
}

TMetafileCanvas::TMetafileCanvas(TMetafile& metafile)
    : TCanvas(std::make_unique<platform::MetafileRecorder>(metafile.Width(), metafile.Height())),
      metafile_(metafile)
{
}

TMetafileCanvas::~TMetafileCanvas()
{
    // The record is taken only here, so the metafile gets the drawing when the canvas is
    // destroyed.
    metafile_.Data().Record = static_cast<platform::MetafileRecorder&>(Device()).Take();
}
