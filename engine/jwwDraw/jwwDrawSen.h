#pragma once
// Lines and points of the drawing: a line solid, dashed by its line type or as
// a random zig-zag line, a point as a small filled disc, both culled and
// coloured by the renderer's rules for the view being drawn.
#include "engine/jwwunit/jwwunit.h"
#include "platform/canvas/Canvas.h"

#include <cstdint>

// Line types 1 and 31 solid, 11 .. 15 random lines, the others up to 64 dashed by
// their dash table (solid when it has no usable one), above 64 not drawn. Lines of
// colour 9 are left out of a print.
void DrawSen(TCanvas& Canvas, const CDataSen& Rec);

// The zig-zag of random line type Style (11 .. 15) from P1 to P2 in device pixels;
// pitch and amplitude are device pixels too. A line shorter than one pitch, or a
// pitch that rounds to no pixel, is the straight segment.
void DrawRandomLine(TCanvas& Canvas, TPoint P1, TPoint P2, int32_t Style);

// A disc of 0.3 mm half-size on paper; a temporary point is never drawn.
void DrawTen(TCanvas& Canvas, const CDataTen& Rec);
