#pragma once
// The picture a drawing makes on each kind of canvas device: the bitmap, Qt's
// painter alone, a metafile replayed onto the bitmap, a painter that maps its
// coordinates, and the printed page.
#include "platform/canvas/Canvas.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <optional>

namespace testsupport {

using Drawing = std::function<void(TCanvas&)>;

std::optional<QImage> OnBitmap(QSize size, const Drawing& draw);
// The same image painted through Qt's painter, without the bitmap's own rasterizers.
std::optional<QImage> OnPainter(QSize size, const Drawing& draw);
std::optional<QImage> ReplayedMetafile(QSize size, const Drawing& draw);
// Twice the size, through a painter that doubles the drawing's coordinates.
std::optional<QImage> OnDoublingPainter(QSize size, const Drawing& draw);
// The first dots of the printable area, as the printed page shows them at 144 dots
// an inch: one dot is one pixel of the picture. None when the page cannot be rasterised.
std::optional<QImage> Printed(QSize size, const Drawing& draw);

} // namespace testsupport
