/*
 * Records one render by drawing it through a device that paints a scratch image as the bitmap's
 * device does while filling the friend TRenderRecord: each one-pixel segment once per clip
 * rectangle it reaches, each laid-out text with the index of its clip, the colour of the last
 * brush fill as background, and a count of drawing the replay cannot repeat. The constructor runs
 * the render once; Replay may then be called any number of times on images of the recorded size.
 */
#include "bench/render/RenderRecord.h"

#include "platform/canvas/ImageDevice.h"
#include "platform/canvas/LineRaster.h"

#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

uint32_t Rgb(TColor c)
{
    // Packs a colour as opaque 0xFFRRGGBB, the layout of Format_RGB32; red 200 alone gives
    // 0xFFC80000.
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// Whether the segment's box meets r: only then can its walk plot a pixel there.
bool Reaches(TPoint a, TPoint b, const QRect& r)
{
    // Inclusive tests, as QRect's right and bottom are inclusive: (5,5)-(20,5) reaches
    // (10,0)-(19,9) because 20 >= 10, 5 <= 19 and y = 5 lies in 0 to 9.
    return std::max(a.X, b.X) >= r.left() && std::min(a.X, b.X) <= r.right()
        && std::max(a.Y, b.Y) >= r.top() && std::min(a.Y, b.Y) <= r.bottom();
}

} // namespace

// Draws as the bitmap's own device does and notes down what it drew.
class TRecordingDevice : public platform::ImageDevice {
public:
    TRecordingDevice(QImage& image, TRenderRecord& record) : ImageDevice(image), image_(image), record_(record)
    {
        // Sets rects_ to the whole image before any drawing, so unclipped segments are recorded
        // too.
        SetClip(nullptr);
    }

    void SetClip(const QRegion* clip) override
    {
        ImageDevice::SetClip(clip);
        rects_.clear();
        clip_ = -1;
        // A null clip means the whole image and gets index -1 without being stored; every other
        // clip is appended, duplicates included, and texts refer to it by that index.
        const QRegion within = (clip ? *clip : QRegion(image_.rect())) & image_.rect();
        rects_.assign(within.begin(), within.end());
        if (clip) {
            clip_ = static_cast<int>(record_.clips_.size());
            record_.clips_.push_back(*clip);
        }
    }

    void Shape(const QPainterPath& fill, const QPainterPath& outline) override
    {
        // Each fill overwrites the background colour, so the last one wins, and every fill after
        // the first is counted as unreplayed.
        if (Brush().Style != bsClear && !fill.isEmpty()) {
            if (record_.backSet_)
                ++record_.unreplayed_;
            record_.back_ = Rgb(Brush().Color);
            record_.backSet_ = true;
        }
        // Only thin-pen pixels are recorded, so visible wide strokes are counted instead.
        if (!ThinPen() && PenVisible() && !outline.isEmpty())
            ++record_.unreplayed_;
        ImageDevice::Shape(fill, outline);
    }

    void Polyline(const TPoint* points, int count) override
    {
        if (!ThinPen() && PenVisible() && count >= 2)
            ++record_.unreplayed_;
        ImageDevice::Polyline(points, count);
    }

    void Line(TPoint from, TPoint to) override
    {
        if (!ThinPen() && PenVisible())
            ++record_.unreplayed_;
        ImageDevice::Line(from, to);
    }

    void FillRegion(const QRegion& region) override
    {
        ++record_.unreplayed_;
        ImageDevice::FillRegion(region);
    }

    void Image(const QRect& target, const QImage& image) override
    {
        ++record_.unreplayed_;
        ImageDevice::Image(target, image);
    }

    void Text(const platform::TextItem& item) override
    {
        // A text that LayOutText cannot lay out is still drawn here but is neither recorded nor
        // counted.
        if (std::optional<platform::TextLayout> layout = platform::LayOutText(item))
            record_.texts_.push_back({std::move(*layout), clip_});
        ImageDevice::Text(item);
    }

protected:
    void ThinPolyline(const TPoint* points, int count) override
    {
        // A segment crossing several clip rectangles gives one record per rectangle, each bounded
        // by it so the replay walk stays inside; the pen colour and XOR mode are taken at the time
        // of the call.
        for (int i = 0; i + 1 < count; ++i)
            for (const QRect& r : rects_)
                if (Reaches(points[i], points[i + 1], r))
                    record_.segments_.push_back({points[i], points[i + 1], r, Rgb(Pen().Color), XorMode()});
        ImageDevice::ThinPolyline(points, count);
    }

private:
    QImage& image_;
    TRenderRecord& record_;
    std::vector<QRect> rects_;
    int clip_ = -1;
};

TRenderRecord::TRenderRecord(int width, int height, const std::function<void(TCanvas&)>& render)
{
    QImage scratch(width, height, QImage::Format_RGB32);
    // The canvas, owning the device, is destroyed before the scratch image that the device refers
    // to.
    TCanvas canvas(std::make_unique<TRecordingDevice>(scratch, *this));
    render(canvas);
}

void TRenderRecord::Replay(QImage& image) const
{
    // White when the render made no fill.
    image.fill(back_);
    uint32_t* const bits = reinterpret_cast<uint32_t*>(image.bits());
    // Pixels per row, as each pixel takes 4 bytes.
    const qsizetype stride = image.bytesPerLine() / 4;
    for (const TSegment& s : segments_) {
        const QRect& r = s.Bounds;
        const uint32_t rgb = s.Rgb;
        if (s.Xor)
            platform::WalkLine(s.A, s.B, r.left(), r.top(), r.right(), r.bottom(), [=](int x, int y) {
                uint32_t& p = bits[y * stride + x];
                // XOR with the colour, then alpha forced back to opaque.
                p = (p ^ rgb) | 0xFF000000u;
            });
        else
            platform::WalkLine(s.A, s.B, r.left(), r.top(), r.right(), r.bottom(),
                               [=](int x, int y) { bits[y * stride + x] = rgb; });
    }
    // No texts: the QPainter is not set up at all.
    if (texts_.empty())
        return;
    QPainter p(&image);
    int clip = -1;
    for (const TText& t : texts_) {
        // The clip is set again only when the index changes, so consecutive texts with one clip
        // share the setting.
        if (t.Clip != clip) {
            clip = t.Clip;
            p.resetTransform(); // the clip is in device pixels
            // As the device selects them: a clip switched off would leave the next one ignored.
            if (clip < 0)
                platform::RemoveClip(p);
            else
                p.setClipRegion(clips_[static_cast<size_t>(clip)], Qt::ReplaceClip);
        }
        const platform::TextLayout& text = t.Layout;
        p.setPen(text.Color);
        p.setTransform(text.Transform);
        p.drawGlyphRun(text.Origin, text.Run);
        for (const QRectF& bar : text.Bars)
            p.fillRect(bar, text.Color);
    }
}
