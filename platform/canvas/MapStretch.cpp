#include "platform/canvas/MapStretch.h"

#include <algorithm>
#include <cmath>

namespace platform {

MapStretch Stretch(const QTransform& map)
{
    // The singular values of the 2 × 2 part: the roots of s² − sum·s + det² = 0 in s².
    const qreal a = map.m11(), b = map.m12(), c = map.m21(), d = map.m22();
    const qreal sum = a * a + b * b + c * c + d * d, det = a * d - b * c;
    const qreal spread = std::sqrt(std::max<qreal>(0, sum * sum - 4 * det * det));
    return {std::sqrt(std::max<qreal>(0, (sum - spread) / 2)), std::sqrt((sum + spread) / 2)};
}

} // namespace platform
