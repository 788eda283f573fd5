#pragma once
// The views of the current layout as the tools see them: an index taken earlier
// (a selection, a tool's view) is used only while its view still exists.
#include "engine/Zovunit.h"

#include <cstdint>
#include <vector>

class QTreeWidget;

// View ViewNo is one of Lay's views 0 .. ViewHigh with its entries in Views,
// Shikaku and ViewShow.
bool ViewExists(const CLayMain& Lay, int32_t ViewNo);

// The current layout's selected view when it exists, else -1.
int32_t CurrentViewNo();

// The views selected in Tree that the move tool takes, in the tree's order: those
// that exist in the current layout, view 0 (the base drawing itself) left out.
std::vector<int32_t> MovableViews(const QTreeWidget& Tree);
