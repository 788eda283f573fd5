#pragma once
// Texts of the drawing, character by character: each character in a font of its
// own size, angle and weight, placed by the text's spacing rules and "^" codes
// (engine/jwwDrawMojiCodes.h); a text too small to read is drawn as its box.
// The routines draw on the canvas being rendered and read the view state of the
// renderer (engine/jwwDraw/jwwDrawRules.h).
#include "engine/GeomTypes.h"
#include "engine/jwwunit/jwwunit.h"
#include "platform/canvas/Canvas.h"

#include <array>
#include <cstdint>
#include <string>

// Draws one text, culled by its box and coloured for the view being drawn.
void DrawMoji(TCanvas& Canvas, const CDataMoji& Rec);

// Draws Text in one font at the paper point (X, Y), already moved by the view's
// offset: height SizeY, width SizeX / 2 a one-byte character, turned by
// AngleDeg; font codes 10000 .. 19999 italic, 20000 .. 29999 bold, 30000 on
// both; aligned at the top when Flags is 32, else at the bottom; coloured by
// ColorOfNo. '', " " and "　" draw nothing.
void DrawMojiText(TCanvas& Canvas, int32_t FontCode, bool Underline, bool StrikeOut, double X,
                  double Y, double SizeY, double SizeX, double AngleDeg, int32_t ColorNo,
                  int32_t Flags, const std::string& FontName, const std::string& Text);

// ---- Shared with the dimension text ----

// The corners A, B, D, C of a text's box: the base line and the line SizeY above it.
using TMojiBox = std::array<TDPoint, 4>;
TMojiBox MojiBox(const CDataMoji& Rec);

// All four corners lie outside the area being drawn: ViewWin in the base pass,
// the view's cut-out (unshifted) in a view's pass.
bool MojiBoxOutside(const TMojiBox& Box);

// Too small to read: under a 400th of the bitmap's height.
bool IsTinyMoji(double SizeY);

// The box outlined with the entity's pen, solid, filled with the current brush.
void DrawMojiBox(TCanvas& Canvas, const CDataHead& Head, const TMojiBox& Box);

// The base line's start of the text, moved by the offset of the view being drawn.
TDPoint MojiStart(const CDataMoji& Rec);
