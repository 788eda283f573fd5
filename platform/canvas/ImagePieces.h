#pragma once
// An image drawn into a rectangle that reaches beyond an int's range, as a metafile's
// replay may stretch one: the parts of it that can reach a device, in whole pixels of
// the image, each with a rectangle of ints.
#include <QImage>
#include <QRect>
#include <QRectF>

#include <vector>

namespace platform {

struct ImagePiece {
    QRect Target;
    QImage Image;
};

// The pieces of image drawn into target that lie within reach. A pixel of the image
// that is wider or taller than the reach is a piece of its own, cut to the reach, so
// that what shows keeps its place.
std::vector<ImagePiece> ImagePiecesWithin(const QRectF& target, const QImage& image, const QRect& reach);

} // namespace platform
