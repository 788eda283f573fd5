#pragma once
// TextOut on a QPainter: the glyphs of one string in one created font, placed
// by the text alignment in the font's rotated frame and drawn transparently.
#include "platform/canvas/CanvasDevice.h"

#include <QPainter>

namespace platform {

void DrawTextItem(QPainter& painter, const TextItem& item);

} // namespace platform
