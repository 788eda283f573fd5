/*
 * Paints on a QImage with its own rasterizers where it can, and hands the rest to PainterDevice.
 * The constructor keeps the pixel buffer only for the 32-bit formats; SetClip turns the clip into
 * rectangles inside the image plus their bounding box. One-pixel polylines are walked segment by
 * segment, within each clip rectangle. Wide segments are first collected, each as a cached stamp
 * or as spans, and painted only after all of a call's segments are collected. So a segment the
 * rule cannot fill sends the whole call to Qt before anything is painted. Under XOR, collected
 * rows are merged before their pixels are flipped.
 */
#include "platform/canvas/ImageDevice.h"

#include "platform/canvas/LineRaster.h"

#include <algorithm>

namespace platform {
namespace {

// Packs the colour as 0xAARRGGBB with full alpha, the pixel layout of all three formats the walk
// writes.
uint32_t OpaquePixel(TColor c)
{
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// A figure of a flat pen is one segment, its ends as the rule makes them, when it
// has at most two distinct points in a row; more are joined, which Qt does.
bool LoneSegment(const TPoint* points, int count)
{
    // Counts changes between neighbours: A A B B has two distinct points and passes, while A B A
    // has three and fails. An empty figure passes.
    int distinct = 1;
    for (int i = 1; i < count; ++i)
        if (!(points[i] == points[i - 1]) && ++distinct > 2)
            return false;
    return true;
}

// The picture stays opaque under XOR.
void XorPixel(uint32_t& p, uint32_t rgb)
{
    p = (p ^ rgb) | 0xFF000000u;
}

// Pixels written here are opaque, and an opaque premultiplied pixel equals its straight value, so
// one packing serves all three formats.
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
        // bytesPerLine is in bytes; the stride is kept in 4-byte pixels.
        stride_ = image_.bytesPerLine() / 4;
    }
    // Fills rects_ and box_ for the unclipped image before any clip is given.
    SetClip(nullptr);
}

void ImageDevice::SetClip(const QRegion* clip)
{
    PainterDevice::SetClip(clip);
    // Clip rectangles are cut to the image, and empty ones are dropped. With none left, box stays
    // a null QRect, whose right lies left of its left.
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
    // Each segment is walked once per rectangle. The rectangles of a QRegion do not overlap, so a
    // segment plots no pixel twice.
    for (int i = 0; i + 1 < count; ++i)
        for (const QRect& r : rects_)
            WalkLine(points[i], points[i + 1], r.left(), r.top(), r.right(), r.bottom(), plot);
}

void ImageDevice::ThinPolyline(const TPoint* points, int count)
{
    // Each point is checked as both ends of a line. If any lies outside the raster range, Qt draws
    // the whole polyline.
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
        Walk(points, count, [=](int x, int y) { XorPixel(bits[y * stride + x], rgb); });
    else
        Walk(points, count, [=](int x, int y) { bits[y * stride + x] = rgb; });
}

// Mapped coordinates stay with Qt.
bool ImageDevice::OwnPen() const
{
    // Also needs bits_, since the collected runs are written straight into the buffer.
    return bits_ != nullptr && Pen().Width <= kWideRasterMaxWidth && Unmapped();
}

bool ImageDevice::Collect(TPoint from, TPoint to)
{
    // A stamp needs both ends within its reach and a stamp for this offset, width and cap.
    // Otherwise the segment's spans are computed, limited to box_, and WideSpans's answer says
    // whether the rule could fill it.
    if (WithinWideRasterReach(from) && WithinWideRasterReach(to))
        if (const Stamp* s = WideStamps::ForThisThread().Find(to.X - from.X, to.Y - from.Y, Pen().Width, FlatCap())) {
            stamps_.push_back({from, s});
            return true;
        }
    return WideSpans(from, to, Pen().Width, FlatCap(), box_, spans_);
}

bool ImageDevice::CollectSegments(const TPoint* points, int count)
{
    for (int i = 0; i + 1 < count; ++i)
        if (!Collect(points[i], points[i + 1]))
            return false;
    return true;
}

void ImageDevice::ClearCollected()
{
    stamps_.clear();
    spans_.clear();
}

template <class Paint>
void ImageDevice::EachRun(int y, int x0, int x1, Paint paint)
{
    // A row pointer is formed only for rows of the image: off it, it would point nowhere.
    for (const QRect& r : rects_) {
        if (y < r.top() || y > r.bottom())
            continue;
        const int from = std::max(x0, r.left());
        const int to = std::min(x1, r.right());
        if (from <= to) {
            // row + to + 1 is the end pointer, one past the last pixel of the run.
            uint32_t* const row = reinterpret_cast<uint32_t*>(bits_) + y * stride_;
            paint(row + from, row + to + 1);
        }
    }
}

void ImageDevice::PaintCollected()
{
    const uint32_t rgb = OpaquePixel(Pen().Color);
    if (XorMode()) {
        XorCollected(rgb);
        return;
    }
    // Stamps and spans may overlap, but overwriting a pixel with the same colour changes nothing,
    // so no merging is needed here.
    const auto fill = [rgb](uint32_t* from, uint32_t* to) { std::fill(from, to, rgb); };
    for (const auto& [at, stamp] : stamps_)
        for (const StampRun& run : *stamp)
            EachRun(at.Y + run.DY, at.X + run.X0, at.X + run.X1, fill);
    for (const SpanRow& s : spans_)
        EachRun(s.Y, s.X0, s.X1, fill);
}

// The segments of a figure meet, and XOR must not meet a pixel twice: their rows
// are merged first.
void ImageDevice::XorCollected(uint32_t rgb)
{
    // Stamp runs become spans and are sorted by row, then by start. A span joins the current run
    // when it starts no later than one past the run's end: [2,5] and [6,9] on a row become [2,9],
    // while [2,5] and [8,9] stay apart.
    for (const auto& [at, stamp] : stamps_)
        for (const StampRun& run : *stamp)
            spans_.push_back({at.Y + run.DY, at.X + run.X0, at.X + run.X1});
    std::sort(spans_.begin(), spans_.end(),
              [](const SpanRow& a, const SpanRow& b) { return a.Y != b.Y ? a.Y < b.Y : a.X0 < b.X0; });
    const auto flip = [rgb](uint32_t* from, uint32_t* to) {
        for (uint32_t* p = from; p != to; ++p)
            XorPixel(*p, rgb);
    };
    for (size_t i = 0; i < spans_.size();) {
        SpanRow run = spans_[i];
        for (++i; i < spans_.size() && spans_[i].Y == run.Y && spans_[i].X0 <= run.X1 + 1; ++i)
            run.X1 = std::max(run.X1, spans_[i].X1);
        EachRun(run.Y, run.X0, run.X1, flip);
    }
}

void ImageDevice::WideLine(TPoint from, TPoint to)
{
    // Empties the vectors, keeping their storage, so that only this call's segments are painted.
    ClearCollected();
    if (OwnPen() && Collect(from, to))
        PaintCollected();
    else
        PainterDevice::WideLine(from, to);
}

void ImageDevice::WidePolyline(const TPoint* points, int count)
{
    ClearCollected();
    // A flat-capped polyline with corners needs joins, so it goes to Qt.
    if (OwnPen() && (!FlatCap() || LoneSegment(points, count)) && CollectSegments(points, count))
        PaintCollected();
    else
        PainterDevice::WidePolyline(points, count);
}

// Splits the points into figures at each PT_MOVETO. If any figure fails, it returns false before
// painting anything, leaving the whole path to the caller.
bool ImageDevice::WideFigures(const CanvasPath& path)
{
    if (!OwnPen())
        return false;
    ClearCollected();
    const std::vector<TPoint>& points = path.Points();
    const std::vector<unsigned char>& types = path.Types();
    for (size_t start = 0, end; start < points.size(); start = end) {
        end = start + 1;
        while (end < points.size() && types[end] != PT_MOVETO)
            ++end;
        const int count = int(end - start);
        if ((FlatCap() && !LoneSegment(&points[start], count)) || !CollectSegments(&points[start], count))
            return false;
    }
    PaintCollected();
    return true;
}

} // namespace platform
