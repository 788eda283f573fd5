#pragma once
// The Qt form of a region: a set of device pixels, right and bottom edges outside.
#include "platform/canvas/Canvas.h"

#include <QRegion>

struct TRegion::Impl {
    QRegion Region;
};

namespace platform {

const QRegion& ToQRegion(const TRegion& region);

TRegion FromQRegion(const QRegion& region);

} // namespace platform
