#pragma once
// What a map carries within a device. Qt maps a region's rectangles to whole pixels in
// an int, and a rectangle carried beyond its range wraps round into view; a turned
// region it clips to through its outline, whose long edges stray from their course by
// pixels. A region is cut to the device before Qt maps it.
#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <QTransform>

namespace platform {

// The coordinates that map carries within window (device pixels), at most 2^30 from
// the origin: a rectangle round what can reach it.
QRect ReachOf(const QTransform& map, const QRectF& window);

// region without what map carries beyond any device.
QRegion WithinReach(const QRegion& region, const QTransform& map);

// region carried by map into device pixels, cut to window there: each rectangle's
// quadrilateral, none overlapping another.
QPainterPath MappedWithin(const QRegion& region, const QTransform& map, const QRectF& window);

} // namespace platform
