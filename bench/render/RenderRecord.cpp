#include "bench/render/RenderRecord.h"

#include "platform/canvas/Fonts.h"
#include "platform/canvas/ImageDevice.h"
#include "platform/canvas/LineRaster.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

uint32_t Rgb(TColor c)
{
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// Whether the segment's box meets r: only then can its walk plot a pixel there.
bool Reaches(TPoint a, TPoint b, const QRect& r)
{
    return std::max(a.X, b.X) >= r.left() && std::min(a.X, b.X) <= r.right()
        && std::max(a.Y, b.Y) >= r.top() && std::min(a.Y, b.Y) <= r.bottom();
}

// The glyph run of one text as the canvas lays it out: the face that has every
// glyph, advances from the face, placed by the alignment in the font's frame.
TRenderRecord::TText TextRun(const platform::TextItem& item, int clip)
{
    const TFontHandle handle = item.Font.IsNull() ? platform::DefaultFont() : item.Font;
    const TFontHandle::Impl& font = *handle.Get();
    const QRawFont* face = &font.Face;
    QList<quint32> glyphs = face->glyphIndexesForString(item.Text);
    if (font.Fallback.isValid() && glyphs.contains(0u)) {
        face = &font.Fallback;
        glyphs = face->glyphIndexesForString(item.Text);
    }
    QList<QPointF> positions;
    qreal advance = 0;
    for (const QPointF& a : face->advancesForGlyphIndexes(glyphs)) {
        positions.append(QPointF(advance, 0));
        advance += a.x();
    }
    TRenderRecord::TText text;
    text.Run.setRawFont(*face);
    text.Run.setGlyphIndexes(glyphs);
    text.Run.setPositions(positions);
    text.Color = platform::ToQColor(item.Color);
    text.Clip = clip;

    qreal x = 0, y = font.Ascent;
    if ((item.Align & TA_CENTER) == TA_CENTER)
        x = -advance / 2;
    else if (item.Align & TA_RIGHT)
        x = -advance;
    if ((item.Align & TA_BASELINE) == TA_BASELINE)
        y = 0;
    else if (item.Align & TA_BOTTOM)
        y = -font.Descent;
    const qreal angle = -font.LogFont.lfEscapement / 10.0;
    const qreal sx = font.ScaleX * item.ScaleX, sy = item.ScaleY;
    text.Transform = QTransform::fromTranslate(item.At.x(), item.At.y());
    if (angle != 0)
        text.Transform.rotate(angle);
    text.Transform.scale(sx, sy);
    text.Origin = angle == 0 && sx == 1 && sy == 1 ? QPointF(std::round(x), std::round(y)) : QPointF(x, y);

    const qreal thick = std::max<qreal>(1, std::round(face->lineThickness()));
    if (font.LogFont.lfUnderline) {
        const qreal below = std::clamp<qreal>(std::round(face->underlinePosition()), 0,
                                              std::max<qreal>(0, font.Descent - thick));
        text.Bars.emplace_back(text.Origin.x(), text.Origin.y() + below, advance, thick);
    }
    if (font.LogFont.lfStrikeOut) {
        const qreal above = std::round(face->xHeight() / 2 + thick / 2);
        text.Bars.emplace_back(text.Origin.x(), text.Origin.y() - above, advance, thick);
    }
    return text;
}

} // namespace

// Draws as the bitmap's own device does and notes down what it drew.
class TRecordingDevice : public platform::ImageDevice {
public:
    TRecordingDevice(QImage& image, TRenderRecord& record) : ImageDevice(image), image_(image), record_(record)
    {
        SetClip(nullptr);
    }

    void SetClip(const QRegion* clip) override
    {
        ImageDevice::SetClip(clip);
        rects_.clear();
        clip_ = -1;
        const QRegion within = (clip ? *clip : QRegion(image_.rect())) & image_.rect();
        rects_.assign(within.begin(), within.end());
        if (clip) {
            clip_ = static_cast<int>(record_.clips_.size());
            record_.clips_.push_back(*clip);
        }
    }

    void Shape(const QPainterPath& fill, const QPainterPath& outline) override
    {
        if (Brush().Style != bsClear && !fill.isEmpty()) {
            if (record_.backSet_)
                ++record_.unreplayed_;
            record_.back_ = Rgb(Brush().Color);
            record_.backSet_ = true;
        }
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
        if (!item.Text.isEmpty())
            record_.texts_.push_back(TextRun(item, clip_));
        ImageDevice::Text(item);
    }

protected:
    void ThinPolyline(const TPoint* points, int count) override
    {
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
    TCanvas canvas(std::make_unique<TRecordingDevice>(scratch, *this));
    render(canvas);
}

void TRenderRecord::Replay(QImage& image) const
{
    image.fill(back_);
    uint32_t* const bits = reinterpret_cast<uint32_t*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    for (const TSegment& s : segments_) {
        const QRect& r = s.Bounds;
        const uint32_t rgb = s.Rgb;
        if (s.Xor)
            platform::WalkLine(s.A, s.B, r.left(), r.top(), r.right(), r.bottom(), [=](int x, int y) {
                uint32_t& p = bits[y * stride + x];
                p = (p ^ rgb) | 0xFF000000u;
            });
        else
            platform::WalkLine(s.A, s.B, r.left(), r.top(), r.right(), r.bottom(),
                               [=](int x, int y) { bits[y * stride + x] = rgb; });
    }
    if (texts_.empty())
        return;
    QPainter p(&image);
    int clip = -1;
    for (const TText& t : texts_) {
        if (t.Clip != clip) {
            clip = t.Clip;
            p.resetTransform(); // the clip is in device pixels
            if (clip < 0)
                p.setClipping(false);
            else
                p.setClipRegion(clips_[static_cast<size_t>(clip)]);
        }
        p.setPen(t.Color);
        p.setTransform(t.Transform);
        p.drawGlyphRun(t.Origin, t.Run);
        for (const QRectF& bar : t.Bars)
            p.fillRect(bar, t.Color);
    }
}
