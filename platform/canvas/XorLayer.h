#pragma once
// A shape drawn in XOR mode, fill and outline together: both are painted in copy mode
// on a transparent layer by the bitmap's rules, and the layer is XORed on whole, so that
// no pixel where the outline meets the fill is XORed twice.
#include "platform/canvas/Canvas.h"

#include <QImage>
#include <QPainterPath>
#include <QRect>

namespace platform {

// The layer of the picture's rectangle box: the shape painted with pen (in copy mode) and
// brush, transparent elsewhere. Transparent pixels are zero and leave a picture alone under XOR.
QImage XorLayer(const QRect& box, const TPen& pen, const TBrush& brush, const QPainterPath& fill,
                const QPainterPath& outline);

} // namespace platform
