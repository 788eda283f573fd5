#pragma once
// The pixels Qt's raster engine paints for a straight line of an aliased wide pen
// with flat ends, found by the same arithmetic in the same order: the line cut to
// the clip (grown by the pen), its width scaled to what is left of it, and the
// rectangle around it filled row by row between its edges in 16.16 steps. Its cut
// at the clip moves pixels near the clip's edges, which a stamp learnt elsewhere
// cannot know.
#include "platform/canvas/WideSegment.h"

#include <vector>

namespace platform {

// Adds the spans of from → to, width pixels wide, within box; false when the
// line is too far out to follow.
bool FlatLineSpans(TPoint from, TPoint to, int width, RasterBox box, std::vector<SpanRow>& spans);

} // namespace platform
