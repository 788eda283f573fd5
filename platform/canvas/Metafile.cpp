/*
 * Records drawing calls as ops in a MetafileRecord, and replays them onto any device through a
 * transform. The recorder keeps polyline points and open straight strokes in shared arrays, and
 * their ops refer to them by first index and count. Take hands the record over and starts a fresh
 * one. PlayMetafile visits each op with a Player, which maps coordinates, pens, clips, text and
 * images before calling the target. It sets the base clip before the ops and again after them.
 * TMetafileCanvas records onto a recorder of the metafile's size and stores the record in the
 * metafile when it is destroyed.
 */
#include "platform/canvas/Metafile.h"

#include "platform/canvas/DeviceReach.h"
#include "platform/canvas/ImagePieces.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Carries recorded device coordinates into the target's.
class Mapper {
public:
    explicit Mapper(const QTransform& t) : t_(t) {}

    TPoint Map(TPoint p) const
    {
        const QPointF q = t_.map(QPointF(p.X, p.Y));
        return {Rounded(q.x()), Rounded(q.y())};
    }
    QPointF Map(QPointF p) const { return t_.map(p); }
    QPainterPath Map(const QPainterPath& p) const { return t_.isIdentity() ? p : t_.map(p); }
    QRegion Map(const QRegion& r) const { return t_.map(WithinReach(r, t_)); }
    QRect Map(const QRect& r) const { return t_.mapRect(r); }
    QRectF Map(const QRectF& r) const { return t_.mapRect(r); }
    TPen Map(TPen pen) const
    {
        // Only pens wider than one pixel are scaled, by the mean of the absolute diagonal scales,
        // and never below 1. A width of 3 at scale 2 gives 6; at scale 0.1 it gives 0.3, which
        // rounds to 0 and is raised to 1.
        if (pen.Width > 1)
            pen.Width = std::max(1, int(std::lround(pen.Width * (std::abs(t_.m11()) + std::abs(t_.m22())) / 2)));
        return pen;
    }
    TextItem Map(TextItem item) const
    {
        item.At = t_.map(item.At);
        // Only the diagonal scales reach the text; shear and rotation parts of the transform are
        // not applied to it.
        item.ScaleX *= t_.m11();
        item.ScaleY *= t_.m22();
        return item;
    }

private:
    // A point mapped beyond an int's range stays at its edge, farther than any surface.
    static int32_t Rounded(double v)
    {
        constexpr double low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
        // floor(v + 0.5) rounds halves up: 2.5 gives 3 and -2.5 gives -2.
        return int32_t(std::clamp(std::floor(v + 0.5), low, high));
    }

    QTransform t_;
};

// Where a replayed image is cut to: round the surface, as Qt scales an image in
// fixed-point steps that overflow far beyond it; a recording, which may be replayed
// anywhere later, only beyond any device.
QRect ImageWindow(const CanvasDevice& target)
{
    // A recording can be replayed anywhere later, so it is detected by its type.
    if (dynamic_cast<const MetafileRecorder*>(&target))
        return kBeyondAnyDevice;
    return AroundSurface(target.Width(), target.Height());
}

class Player {
public:
    Player(const MetafileRecord& record, CanvasDevice& target, const QTransform& t, const QRegion* baseClip)
        : record_(record), target_(target), map_(t), base_(baseClip), imageWindow_(ImageWindow(target))
    {
    }

    void operator()(const op::Pen& o) { target_.SetPen(map_.Map(o.Value)); }
    void operator()(const op::Brush& o) { target_.SetBrush(o.Value); }
    void operator()(const op::Clip& o)
    {
        // A null clip returns to the base clip. Any other clip is mapped and then intersected with
        // the base clip, so a replay never paints outside it.
        if (!o.Value) {
            target_.SetClip(base_);
            return;
        }
        QRegion clip = map_.Map(*o.Value);
        if (base_)
            clip &= *base_;
        target_.SetClip(&clip);
    }
    void operator()(const op::Line& o) { target_.Line(map_.Map(o.From), map_.Map(o.To)); }
    void operator()(const op::Polyline& o)
    {
        // points_ is reused across ops, so its storage is allocated only once.
        points_.clear();
        for (size_t i = o.First; i < o.First + o.Count; ++i)
            points_.push_back(map_.Map(record_.Points[i]));
        target_.Polyline(points_.data(), int(points_.size()));
    }
    void operator()(const op::Stroke& o)
    {
        // Rebuilds the recorded open figure as a path and draws it as an outline with no fill.
        // Recorded strokes always have at least two points.
        QPainterPath outline(map_.Map(record_.StrokePoints[o.First]));
        for (size_t i = o.First + 1; i < o.First + o.Count; ++i)
            outline.lineTo(map_.Map(record_.StrokePoints[i]));
        target_.Shape(QPainterPath(), outline);
    }
    void operator()(const op::Shape& o) { target_.Shape(map_.Map(o.Fill), map_.Map(o.Outline)); }
    void operator()(const op::Region& o) { target_.FillRegion(map_.Map(o.Value)); }
    void operator()(const op::Text& o) { target_.Text(map_.Map(*o.Value)); }
    void operator()(const op::Image& o)
    {
        const auto& [at, image] = *o.Value;
        const QRectF mapped = map_.Map(QRectF(at));
        // A mapped rectangle that fits the window is drawn whole; otherwise only the pieces within
        // the window are drawn.
        if (QRectF(imageWindow_).contains(mapped)) {
            target_.Image(map_.Map(at), image);
            return;
        }
        for (const ImagePiece& piece : ImagePiecesWithin(mapped, image, imageWindow_))
            target_.Image(piece.Target, piece.Image);
    }

private:
    const MetafileRecord& record_;
    CanvasDevice& target_;
    Mapper map_;
    const QRegion* base_;
    QRect imageWindow_;
    std::vector<TPoint> points_; // the polyline being played, mapped
};

// Whether path is one open figure of straight lines: a move and lines only.
bool IsOpenLineFigure(const QPainterPath& path)
{
    // Accepts at least two elements: one leading move, then lines only.
    if (path.elementCount() < 2 || !path.elementAt(0).isMoveTo())
        return false;
    for (int i = 1; i < path.elementCount(); ++i)
        if (!path.elementAt(i).isLineTo())
            return false;
    return true;
}

} // namespace

void PlayMetafile(const MetafileRecord& record, CanvasDevice& target, const QTransform& transform,
                  const QRegion* baseClip)
{
    Player player(record, target, transform, baseClip);
    // Every replay starts from the base clip and leaves the target with it, whatever clips the ops
    // set along the way.
    target.SetClip(baseClip);
    for (const MetafileOp& o : record.Ops)
        std::visit(player, o);
    target.SetClip(baseClip);
}

std::shared_ptr<const MetafileRecord> MetafileRecorder::Take()
{
    // A new record replaces the one taken, so the recorder stays usable.
    auto done = std::move(record_);
    record_ = std::make_shared<MetafileRecord>();
    return done;
}

void MetafileRecorder::SetClip(const QRegion* clip)
{
    // The clip is copied into the op; a null clip is recorded as no value.
    Add(op::Clip{clip ? std::optional<QRegion>(*clip) : std::nullopt});
}

void MetafileRecorder::Shape(const QPainterPath& fill, const QPainterPath& outline)
{
    // Most figures of a drawing are dashes: their points go into one array
    // instead of a path of their own each.
    if (!fill.isEmpty() || !IsOpenLineFigure(outline)) {
        Add(op::Shape{fill, outline});
        return;
    }
    const size_t first = record_->StrokePoints.size();
    for (int i = 0; i < outline.elementCount(); ++i)
        record_->StrokePoints.push_back(outline.elementAt(i));
    Add(op::Stroke{first, record_->StrokePoints.size() - first});
}

void MetafileRecorder::Polyline(const TPoint* points, int count)
{
    const size_t first = record_->Points.size();
    // A negative count records an empty polyline.
    record_->Points.insert(record_->Points.end(), points, points + std::max(count, 0));
    Add(op::Polyline{first, record_->Points.size() - first});
}

} // namespace platform

TMetafile::TMetafile(int width, int height) : impl_(std::make_unique<Impl>())
{
    // Negative sizes become zero.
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
    // The device is the MetafileRecorder created in the constructor, so the static_cast holds.
    metafile_.Data().Record = static_cast<platform::MetafileRecorder&>(Device()).Take();
}
