#include "platform/canvas/ImageDevice.h"

#include "platform/canvas/FlatLine.h"
#include "platform/canvas/LineRaster.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// Widest round pen whose polylines Qt paints as the union of their segments, each
// with its round ends; a six-pixel pen's joins differ from its ends.
constexpr int kUnionMaxWidth = 5;
// Long segments join that way only while their ends are this near the origin: far
// out, the rounding of their sides can move a pixel of a join.
constexpr int kUnionReach = 4096;

bool NearOrigin(TPoint p)
{
    return std::abs(p.X) <= kUnionReach && std::abs(p.Y) <= kUnionReach;
}

uint32_t OpaquePixel(TColor c)
{
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

bool WalkableFormat(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32
        || f == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

ImageDevice::ImageDevice(QImage& image) : PainterDevice(image), image_(image)
{
    // The painter has detached the image; its pixels stay where they are now.
    if (IsActive() && WalkableFormat(image_.format())) {
        bits_ = image_.bits();
        stride_ = image_.bytesPerLine() / 4;
    }
    SetClip(nullptr);
}

void ImageDevice::SetClip(const QRegion* clip)
{
    PainterDevice::SetClip(clip);
    const QRect bounds = image_.rect();
    rects_.clear();
    if (!clip) {
        rects_.push_back(bounds);
    } else {
        for (const QRect& r : *clip) {
            const QRect inside = r & bounds;
            if (!inside.isEmpty())
                rects_.push_back(inside);
        }
    }
    QRect box;
    for (const QRect& r : rects_)
        box |= r;
    box_ = {box.left(), box.top(), box.right(), box.bottom()};
}

template <class Plot>
void ImageDevice::Walk(const TPoint* points, int count, Plot plot)
{
    for (int i = 0; i + 1 < count; ++i)
        for (const QRect& r : rects_)
            WalkLine(points[i], points[i + 1], r.left(), r.top(), r.right(), r.bottom(), plot);
}

void ImageDevice::ThinPolyline(const TPoint* points, int count)
{
    bool walkable = bits_ != nullptr;
    for (int i = 0; walkable && i < count; ++i)
        walkable = RasterizableLine(points[i], points[i]);
    if (!walkable) {
        PainterDevice::ThinPolyline(points, count);
        return;
    }
    const uint32_t rgb = OpaquePixel(Pen().Color);
    uint32_t* const bits = reinterpret_cast<uint32_t*>(bits_);
    const qsizetype stride = stride_;
    if (XorMode())
        Walk(points, count, [=](int x, int y) {
            uint32_t& p = bits[y * stride + x];
            p = (p ^ rgb) | 0xFF000000u;
        });
    else
        Walk(points, count, [=](int x, int y) { bits[y * stride + x] = rgb; });
}

// Stamps are painted once per segment, so XOR, which must not meet a pixel twice,
// stays with Qt.
bool ImageDevice::Stamping() const
{
    return bits_ != nullptr && !XorMode() && Pen().Width <= kStampMaxWidth && Unmapped();
}

// Qt cuts flat-ended segments at the edges of the picture and of a rectangular clip
// before it rasterizes them, which moves their pixels there: such segments are
// stamped only where no edge is near, and rasterized with the cut elsewhere.
bool ImageDevice::UncutBox(TPoint from, TPoint to) const
{
    const int grow = Pen().Width;
    const QRect box = QRect(QPoint(std::min(from.X, to.X), std::min(from.Y, to.Y)),
                            QPoint(std::max(from.X, to.X), std::max(from.Y, to.Y)))
                          .adjusted(-grow, -grow, grow, grow);
    return std::any_of(rects_.begin(), rects_.end(), [&](const QRect& r) { return r.contains(box); });
}

const Stamp* ImageDevice::StampOf(TPoint from, TPoint to) const
{
    if (!RasterizableLine(from, to) || (FlatCap() && !UncutBox(from, to)))
        return nullptr;
    return WideStamps::ForThisThread().Find(to.X - from.X, to.Y - from.Y, Pen().Width, FlatCap());
}

void ImageDevice::FillRun(int y, int x0, int x1, uint32_t rgb)
{
    uint32_t* const row = reinterpret_cast<uint32_t*>(bits_) + y * stride_;
    for (const QRect& r : rects_) {
        if (y < r.top() || y > r.bottom())
            continue;
        const int from = std::max(x0, r.left());
        const int to = std::min(x1, r.right());
        if (from <= to)
            std::fill(row + from, row + to + 1, rgb);
    }
}

void ImageDevice::PaintStamp(TPoint at, const Stamp& stamp)
{
    const uint32_t rgb = OpaquePixel(Pen().Color);
    for (const StampRun& run : stamp)
        FillRun(at.Y + run.DY, at.X + run.X0, at.X + run.X1, rgb);
}

bool ImageDevice::StrokeLong(TPoint from, TPoint to)
{
    if (FlatCap())
        return FlatLineSpans(from, to, Pen().Width, box_, spans_);
    if (!segment_.Stroke(from, to, Pen().Width, box_))
        return false;
    spans_.insert(spans_.end(), segment_.Spans().begin(), segment_.Spans().end());
    return true;
}

void ImageDevice::ClearCollected()
{
    stamps_.clear();
    spans_.clear();
}

void ImageDevice::PaintCollected()
{
    for (const auto& [at, stamp] : stamps_)
        PaintStamp(at, *stamp);
    const uint32_t rgb = OpaquePixel(Pen().Color);
    for (const SpanRow& s : spans_)
        FillRun(s.Y, s.X0, s.X1, rgb);
}

void ImageDevice::WideLine(TPoint from, TPoint to)
{
    const TPoint ends[] = {from, to};
    ClearCollected();
    if (Stamping() && CollectStamps(ends, 2, false))
        PaintCollected();
    else
        PainterDevice::WideLine(from, to);
}

// Round pens up to kUnionMaxWidth paint a polyline, or a path of them, as the union
// of its segments.
bool ImageDevice::Unioning() const
{
    return Stamping() && !FlatCap() && Pen().Width <= kUnionMaxWidth;
}

bool ImageDevice::CollectStamps(const TPoint* points, int count, bool joined)
{
    for (int i = 0; i + 1 < count; ++i) {
        const TPoint from = points[i], to = points[i + 1];
        if (const Stamp* s = StampOf(from, to))
            stamps_.push_back({from, s});
        else if ((joined && (!NearOrigin(from) || !NearOrigin(to))) || !StrokeLong(from, to))
            return false;
    }
    return true;
}

void ImageDevice::WidePolyline(const TPoint* points, int count)
{
    ClearCollected();
    if (Unioning() && CollectStamps(points, count, true))
        PaintCollected();
    else
        PainterDevice::WidePolyline(points, count);
}

// Qt paints a path of lone segments of a flat pen line by line, as it draws lines.
bool ImageDevice::LoneSegments(const CanvasPath& path) const
{
    const std::vector<TPoint>& points = path.Points();
    const std::vector<unsigned char>& types = path.Types();
    int distinct = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (types[i] == PT_MOVETO)
            distinct = 1;
        else if (!(points[i] == points[i - 1]) && ++distinct > 2)
            return false;
    }
    return true;
}

bool ImageDevice::WideFigures(const CanvasPath& path)
{
    if (FlatCap() ? !Stamping() || !LoneSegments(path) : !Unioning())
        return false;
    ClearCollected();
    const std::vector<TPoint>& points = path.Points();
    const std::vector<unsigned char>& types = path.Types();
    for (size_t i = 0; i + 1 < points.size(); ++i)
        if (types[i + 1] != PT_MOVETO && !CollectStamps(&points[i], 2, !FlatCap()))
            return false;
    PaintCollected();
    return true;
}

} // namespace platform
