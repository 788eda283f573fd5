#pragma once
// TextOut on a QPainter: the glyphs of one string in one created font, placed
// by the text alignment in the font's rotated frame and drawn transparently.
#include "platform/canvas/CanvasDevice.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTransform>

#include <optional>
#include <vector>

namespace platform {

// One text laid out for drawing: the glyph run at Origin in the frame that Transform
// maps onto the device, and its underline and strike-out bars in that frame.
struct TextLayout {
    QGlyphRun Run;
    QTransform Transform;
    QPointF Origin;
    QColor Color;
    std::vector<QRectF> Bars;
};

// Nothing for an empty text.
std::optional<TextLayout> LayOutText(const TextItem& item);
void DrawTextLayout(QPainter& painter, const TextLayout& layout);
void DrawTextItem(QPainter& painter, const TextItem& item);

} // namespace platform
