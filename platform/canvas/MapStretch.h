#pragma once
// How far a map stretches a unit: the least and the greatest length on the device of a
// unit in any direction, from its linear part.
#include <QTransform>

namespace platform {

struct MapStretch {
    qreal Least = 1;
    qreal Greatest = 1;
};

MapStretch Stretch(const QTransform& map);

} // namespace platform
