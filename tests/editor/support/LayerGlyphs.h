#pragma once
// The pictures of the layer and group buttons as a user sees them: the glyph that
// a set of marks gives, and whether a button's face shows a glyph.
#include <QImage>

#include <string>
#include <vector>

class QWidget;

namespace testsupport {

// The AND of the named glyph resources: what a button shows for these marks.
QImage Marked(const std::vector<std::string>& names);

// How many pixels of two images differ; -1 when their sizes do.
int DifferentPixels(const QImage& a, const QImage& b);

// Whether the painted widget shows glyph somewhere on its face: every marked
// (non-white) pixel in its colour, and none of the marks' colours where the glyph is white.
bool ShowsGlyph(QWidget& button, const QImage& glyph);

} // namespace testsupport
