#pragma once
// Block references: every member of the referenced definition, last member first,
// placed by the reference and by each reference that encloses it, then drawn by
// the routine of its kind exactly as an entity of the main list (each with its own
// head; the reference's head is not used). A dimension inside a block is drawn as
// its plain line and text. A reference whose definition is already being drawn
// higher up the chain, or one deeper than kMaxBlockDepth, or one whose placement
// is not finite, draws nothing.
#include "engine/jwwunit/jwwunit.h"
#include "platform/Canvas.h"

// A reference of the main list.
void DrawBlock(TCanvas& Canvas, const CDataBlock& Ref);
