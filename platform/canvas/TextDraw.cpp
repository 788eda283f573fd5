#include "platform/canvas/TextDraw.h"

#include "platform/canvas/Fonts.h"
#include "platform/canvas/PainterDevice.h"

#include <QGlyphRun>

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
    const qreal sx = font.ScaleX * item.ScaleX;
    const qreal sy = item.ScaleY;
    QPointF origin = AlignOffset(font, item.Align, x);
    layout.Transform = QTransform::fromTranslate(item.At.x(), item.At.y());
    if (angle != 0)
        layout.Transform.rotate(angle);
    layout.Transform.scale(sx, sy);
    // Upright text of the font's own width starts on whole pixels, as on the original platform.
    if (angle == 0 && sx == 1 && sy == 1)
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
    painter.setTransform(layout.Transform);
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
