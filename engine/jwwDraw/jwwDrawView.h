#pragma once
// The sheet's three coordinate systems (paper millimetres, pixels of the
// off-screen bitmap, pixels of the paint box that shows the bitmap's middle
// third), the paper sizes, loading the base drawing for the view, fitting the
// view, and the editor's transient shapes: rubber bands, view frames, transform
// handles, the zoom rectangle and the snap marker.
#include "engine/GeomTypes.h"
#include "platform/canvas/Canvas.h"

#include <cstdint>
#include <string>

// What fitting the view needs of the editor's paint box.
class TViewPaintBox {
public:
    virtual ~TViewPaintBox() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Invalidate() = 0; // asks for a repaint
};

// Tool-shape codes (the editor's tool states); 170 .. 174 and 270 .. 274 are the
// transform handles, the one under the mouse or dragged not ending in 0.
constexpr int32_t kShapeRect = 200;        // rectangle P1 - P2
constexpr int32_t kShapeCircle = 210;      // circle around P1 through P2
constexpr int32_t kShapeLine = 230;        // line through P1, P2 across the paint box
constexpr int32_t kShapeLineBitmap = 231;  // the same across the whole bitmap
constexpr int32_t kShapeMovedView = 250;   // a view's frame moved by P2 - P1
constexpr int32_t kShapeSegment = 300;     // segment P1 - P2
constexpr int32_t kShapeCopyMode = 1000;   // added to a code: drawn in copy mode, not XOR

void SetDPoint(TDPoint& P, double X, double Y);

// A paper point in bitmap pixels of the view being drawn (through OrgPx).
TPoint PaperToPx(const TDPoint& P);

// PaperSize from a paper code of the drawing or the layout file; codes 0 .. 4
// (A0 .. A4) also set PaperNo; unknown codes give A0's size.
void SetPaperSize(uint32_t Code);

// Reads the base drawing and prepares the view for it (the next ResizeView fits
// it); returns the reader's result. A read error raised by the reader passes on,
// and then the view is left as it was.
bool LoadJww(const std::string& FileName);

// When ViewReady: fits the view to the paint box and asks it to repaint. A paint
// box without area changes nothing.
void ResizeView(TViewPaintBox& PaintBox);
// BmpSize from the paint box, and Zoom when it is 0: the paper fits the paint
// box. A paint box without area changes nothing.
void FitZoom(const TViewPaintBox& PaintBox);
// ViewWin: the bitmap centred on the sheet's centre at Zoom (unchanged while Zoom is 0).
void ResetViewWin();

// XOR rectangles from P1 to P2, one pixel wide, unfilled.
void DrawZoomFrame(TCanvas& Canvas, TPoint P1, TPoint P2);
void DrawTransFrame(TCanvas& Canvas, TPoint P1, TPoint P2);

// Draws the shape of Code in LayColor (the handle under the mouse in TransColor),
// one pixel wide and unfilled, in XOR mode or, for Code above 1000, in copy mode;
// ViewNo names the view of the current layout for the moved frame.
void DrawToolShape(TCanvas& Canvas, TPoint P1, TPoint P2, int32_t Code, int32_t ViewNo);

// An unfilled circle of radius R pixels around C with the canvas pen; below one
// pixel per millimetre the radius shrinks with Zoom.
void DrawHandleCircle(TCanvas& Canvas, TPoint C, int32_t R);
