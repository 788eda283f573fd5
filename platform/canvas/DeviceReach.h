#pragma once
// What reaches a device. Qt maps a region's rectangles to whole pixels in an int, and a
// rectangle carried beyond its range wraps round into view; it rasterizes an outline
// whose edges run hundreds of thousands of pixels beyond the device a few pixels off
// their course near it. A region or an area is cut to the device before Qt takes it.
#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <QTransform>

namespace platform {

// The coordinates that map carries within window (device pixels), at most 2^30 from
// the origin: a rectangle round what can reach it.
QRect ReachOf(const QTransform& map, const QRectF& window);

// A surface of width × height pixels with its size again on every side: what of a
// figure beyond it can still show, in a printer's margins too.
QRect AroundSurface(int width, int height);

// region without what map carries beyond any device.
QRegion WithinReach(const QRegion& region, const QTransform& map);

// region carried by map into device pixels, cut to window there: each rectangle's
// quadrilateral, none overlapping another.
QPainterPath MappedWithin(const QRegion& region, const QTransform& map, const QRectF& window);

// Whether path reaches so far beyond window that Qt would lead its edges astray.
bool ReachesFarBeyond(const QPainterPath& path, const QRectF& window);

// The area path encloses within window, by its own fill rule: its figures closed, their
// curves flattened for the window, and each cut to it.
QPainterPath AreaWithin(const QPainterPath& path, const QRectF& window);

} // namespace platform
