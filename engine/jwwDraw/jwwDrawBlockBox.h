#pragma once
// How far the drawing of a block definition can reach, so that a reference whose
// placed definition cannot reach the area being drawn is skipped as a whole.
// Worked out once per definition for each content of JwwBlockList.
#include "engine/GeomTypes.h"
#include "engine/jwwDraw/jwwDrawBlockXform.h"

#include <cstdint>
#include <optional>
#include <vector>

// In the definition's own coordinates: every point its members' culling tests
// look at lies within Scaled + Fixed of the box of its anchor points (line ends,
// corners, centres, text base lines), half a pen aside. Scaled (radii, a segment's
// reach, text heights) grows with a placement's larger scale, Fixed (a ring's inner
// radius) with none.
struct TBlockExtent {
    bool Bounded = true; // false: cannot be bounded (a cycle, too deep, values not finite)
    bool Empty = true;   // no member that can draw
    TDRect Anchors{};
    double Scaled = 0;
    double Fixed = 0;
};

// The extent of definition BlockNo with its members as the block drawing fetches
// them, nested references included.
const TBlockExtent& BlockExtentOf(uint32_t BlockNo);

// The box that Extent reaches once placed by Placements, the outermost first (the
// innermost is applied first); none when it cannot be bounded.
std::optional<TDRect> PlacedExtentBox(const TBlockExtent& Extent,
                                      const std::vector<TBlockPlacement>& Placements);
