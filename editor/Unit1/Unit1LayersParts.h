#pragma once
// What the layer and group buttons' files share: the view they act on and the
// range of an entry number.
#include "engine/Zovunit.h"

#include <cstdint>

namespace layers {

constexpr int32_t kEntryCount = 16; // layers of a group, groups of a view

inline bool IsEntry(int32_t n)
{
    return n >= 0 && n < kEntryCount;
}

// The current view of the current layout; null when the model names none.
inline CLayCount* CurrentView()
{
    CLayMain* lay = CurrentLayout();
    if (!lay || lay->ViewIndex < 0 || lay->ViewIndex >= static_cast<int32_t>(lay->Views.size()))
        return nullptr;
    return &lay->Views[lay->ViewIndex];
}

} // namespace layers
