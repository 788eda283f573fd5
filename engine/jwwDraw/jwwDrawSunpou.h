#pragma once
// Dimensions of the drawing: the dimension line with the entity's pen (never
// dashed), then the dimension text character by character at the plain advance,
// without the "^" codes, the trailing rules or the vertical layout of texts.
#include "engine/jwwunit/jwwunit.h"
#include "platform/canvas/Canvas.h"

// Draws one dimension; nothing of it when its own layer is hidden in the view
// being drawn. A tiny text is its box on the screen and characters in a print.
void DrawSunpou(TCanvas& Canvas, const CDataSunpou& Rec);

// The dimension line of Rec, clipped to the area being drawn.
void DrawSunpouSen(TCanvas& Canvas, const CDataSunpou& Rec);
