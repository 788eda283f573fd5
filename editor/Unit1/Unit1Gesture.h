#pragma once
// The two-button zoom gestures of the sheet: their kind from the drag's direction,
// and the change of view each kind makes; and the sheet's paint-box coordinates.
#include "engine/GeomTypes.h"
#include "engine/jwwDraw/jwwDrawView.h"

#include <cstdint>

// Gesture kinds, by the drag from the press to the release (screen Y downwards).
constexpr int32_t kGestureRecentre = 0; // moved no more than 10 px each way
constexpr int32_t kGestureZoomRect = 1; // rightwards and downwards
constexpr int32_t kGestureHalf = 2;     // leftwards and upwards
constexpr int32_t kGestureFitAll = 3;   // rightwards and upwards
constexpr int32_t kGesturePrevious = 4; // leftwards and downwards

// The paper point under paint-box pixel (X, Y) of a paint box Width x Height.
TDPoint PaintBoxToPaper(int Width, int Height, int X, int Y);

// The paint-box pixel of paper point P on a paint box Width x Height (the bitmap
// pixel less the paint box's size), as the last render placed the sheet.
TPoint PaperToPaintBox(int Width, int Height, const TDPoint& P);

// The kind of a drag from Down to (X, Y).
int32_t GestureType(TPoint Down, int X, int Y);

// Changes Zoom, ViewWin and the previous view for gesture Kind dragged from
// DownPt to (X, Y) on Box; renders nothing. False when the gesture is refused,
// and then nothing has changed. Every zoom it leaves is within the wheel's limits.
bool ApplyGesture(int32_t Kind, TViewPaintBox& Box, int X, int Y);
