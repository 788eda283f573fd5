#include "platform/canvas/TextDraw.h"

#include "platform/canvas/Fonts.h"
#include "platform/canvas/MapStretch.h"
#include "platform/canvas/PainterDevice.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The face that has every glyph of text, and the glyphs.
std::pair<const QRawFont*, QList<quint32>> GlyphsOf(const TFontHandle::Impl& font, const QString& text)
{
    QList<quint32> glyphs = font.Face.glyphIndexesForString(text);
    if (font.Fallback.isValid() && glyphs.contains(0u))
        return {&font.Fallback, font.Fallback.glyphIndexesForString(text)};
    return {&font.Face, glyphs};
}

// The offset from the reference point to the start of the base line, in the
// font's own frame (before the horizontal scale).
QPointF AlignOffset(const TFontHandle::Impl& font, unsigned align, qreal advance)
{
    qreal x = 0;
    if ((align & TA_CENTER) == TA_CENTER)
        x = -advance / 2;
    else if (align & TA_RIGHT)
        x = -advance;
    qreal y = font.Ascent;
    if ((align & TA_BASELINE) == TA_BASELINE)
        y = 0;
    else if (align & TA_BOTTOM)
        y = -font.Descent;
    return {x, y};
}

// Underline and strike-out as bars along the base line from Origin, Advance long,
// kept inside the cell; the glyph run's own decorations land below the cell at
// the faces' resized pixel sizes.
std::vector<QRectF> DecorationBars(const TFontHandle::Impl& font, const QRawFont& face, QPointF origin, qreal advance)
{
    std::vector<QRectF> bars;
    const qreal thick = std::max<qreal>(1, std::round(face.lineThickness()));
    if (font.LogFont.lfUnderline) {
        const qreal below = std::clamp<qreal>(std::round(face.underlinePosition()), 0,
                                              std::max<qreal>(0, font.Descent - thick));
        bars.emplace_back(origin.x(), origin.y() + below, advance, thick);
    }
    if (font.LogFont.lfStrikeOut) {
        const qreal above = std::round(face.xHeight() / 2 + thick / 2);
        bars.emplace_back(origin.x(), origin.y() - above, advance, thick);
    }
    return bars;
}

// Glyphs no larger than this many pixels along any axis are drawn through Qt's glyph
// cache. Qt caches by a glyph's area, so a glyph stretched along one axis and flattened
// along the other goes to FreeType's rasterizer whole, which overflows at some tens of
// thousands of pixels, and Qt then reads the glyph it did not get.
constexpr qreal kMaxRasterGlyph = 4096;

// The glyphs filled from their outlines, at any size.
void FillGlyphOutlines(QPainter& painter, const TextLayout& layout)
{
    const QRawFont face = layout.Run.rawFont();
    const QList<quint32> glyphs = layout.Run.glyphIndexes();
    const QList<QPointF> positions = layout.Run.positions();
    QPainterPath outlines;
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        outlines.addPath(face.pathForGlyph(glyphs[i]).translated(layout.Origin + positions[i]));
    painter.fillPath(outlines, layout.Color);
}

} // namespace

std::optional<TextLayout> LayOutText(const TextItem& item)
{
    if (item.Text.isEmpty())
        return std::nullopt;
    const TFontHandle handle = item.Font.IsNull() ? DefaultFont() : item.Font;
    const TFontHandle::Impl& font = *handle.Get();
    auto [face, glyphs] = GlyphsOf(font, item.Text);
    const QList<QPointF> advances = face->advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    qreal x = 0;
    for (const QPointF& a : advances) {
        positions.append(QPointF(x, 0));
        x += a.x();
    }
    TextLayout layout;
    layout.Run.setRawFont(*face);
    layout.Run.setGlyphIndexes(glyphs);
    layout.Run.setPositions(positions);
    layout.Color = ToQColor(item.Color);

    // Negated as a real: the int's lowest value has no negative.
    const qreal angle = -(font.LogFont.lfEscapement / 10.0);
    QPointF origin = AlignOffset(font, item.Align, x);
    // A replay's scale is the device's, applied after the font's turn.
    layout.Transform = QTransform::fromTranslate(item.At.x(), item.At.y());
    layout.Transform.scale(item.ScaleX, item.ScaleY);
    if (angle != 0)
        layout.Transform.rotate(angle);
    layout.Transform.scale(font.ScaleX, 1);
    // Upright text of the font's own width starts on whole pixels, as on the original platform.
    if (angle == 0 && layout.Transform.type() <= QTransform::TxTranslate)
        origin = QPointF(std::round(origin.x()), std::round(origin.y()));
    layout.Origin = origin;
    layout.Bars = DecorationBars(font, *face, origin, x);
    return layout;
}

void DrawTextLayout(QPainter& painter, const TextLayout& layout)
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(layout.Color);
    painter.setTransform(layout.Transform, true);
    if (Stretch(painter.combinedTransform() * painter.deviceTransform()).Greatest * layout.Run.rawFont().pixelSize()
        > kMaxRasterGlyph)
        FillGlyphOutlines(painter, layout);
    else
        painter.drawGlyphRun(layout.Origin, layout.Run);
    for (const QRectF& bar : layout.Bars)
        painter.fillRect(bar, layout.Color);
    painter.restore();
}

void DrawTextItem(QPainter& painter, const TextItem& item)
{
    if (const std::optional<TextLayout> layout = LayOutText(item))
        DrawTextLayout(painter, *layout);
}

} // namespace platform
