/*
 * Paints a shape's fill and outline in copy mode onto a transparent layer covering box, for the
 * caller to XOR on whole.
 */
#include "platform/canvas/XorLayer.h"

#include "platform/canvas/ImageDevice.h"

namespace platform {

QImage XorLayer(const QRect& box, const TPen& pen, const TBrush& brush, const QPainterPath& fill,
                const QPainterPath& outline)
{
    QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The device's painter ends before the layer leaves.
        ImageDevice scratch(layer);
        TPen copyPen = pen;
        copyPen.Mode = pmCopy;
        scratch.SetPen(copyPen);
        scratch.SetBrush(brush);
        // The paths are in picture coordinates. Shifting them by box's top-left corner puts that
        // corner at the layer's origin.
        scratch.Shape(fill.translated(-box.topLeft()), outline.translated(-box.topLeft()));
    }
    return layer;
}

} // namespace platform
