#pragma once
// Settings, view state and mode flags that the engine and the editor share directly.
// Every variable starts as zero (False, empty); the start-up steps give the first
// real values. Colours are 0x00BBGGRR, paper lengths millimetres on the sheet,
// pixels those of the off-screen bitmap unless a comment says otherwise.
#include "engine/GeomTypes.h"
#include "engine/IndexTable.h"
#include "platform/canvas/WinTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// ---- Settings ----

using TScreenPens = TIndexTable<int32_t, 1, 9>;  // screen pens by colour number
using TPrinterPens = TIndexTable<int32_t, 1, 8>; // printer pens by colour number
using TExtColors = TIndexTable<int32_t, 0, 256>; // extended colour 100 + i
// Dash, gap, dash, gap ... in multiples of the pen width; an empty pattern is no dash table.
using TDashPattern = std::vector<double>;
using TDashTable = TIndexTable<TDashPattern, 1, 64>; // by line type

extern TScreenPens PenColor;  // PenColor[9] also draws the paper and page outlines
extern TScreenPens PenWidth;  // as Jw_cad stores it
extern TPrinterPens PrPenColor;
extern TPrinterPens PrPenWidth;
extern int32_t GrayColor;
extern int32_t BackColor;
extern int32_t ZoomFrameColor;
extern int32_t LayColor;   // view frames, tool rubber bands, the snap marker
extern int32_t TransColor; // transform handles and the transform rubber frame
extern int32_t MouseWheel; // 1 reverses the wheel zoom; every other value keeps it
// Extended colours of the loaded drawing; one equal to BackColor is stored XOR 0xFFFFFF.
extern TExtColors ExtColor;
// Line types 2 .. 9 and 11 .. 19 from Jw_cad's settings, 30 .. 62 the drawing's
// extended types 0 .. 32; every other entry stays empty.
extern TDashTable Dash;
extern TDashTable PrDash;

// The one reading of MouseWheel: only 1 reverses.
inline bool WheelReversed() { return MouseWheel == 1; }

// ---- View state ----

// Index of the height and the width in BmpSize, PaperSize and PrPageSize.
constexpr std::size_t kSizeHeight = 0;
constexpr std::size_t kSizeWidth = 1;

extern double Zoom;      // bitmap pixels per paper millimetre; 0 = fit at the next ResizeView
extern TDRect ViewWin;   // paper rectangle covered by the off-screen bitmap
extern double PrevZoom;  // the view before the last zooming gesture
extern TDRect PrevWin;
extern TPoint OrgPx;     // pixel of paper point (0, 0) for the view being drawn
extern TPoint BaseOrgPx; // the same for the base drawing
extern std::array<int32_t, 2> BmpSize;   // pixels: three times the paint box
extern std::array<double, 2> PaperSize;  // mm: short side as height, long side as width
extern std::array<double, 2> PrPageSize; // mm: the printer page
extern double PrintBairitu; // the printed sheet is this many times its size
extern double NiniBairitu;  // the custom print percentage
extern bool PBairituDone;   // the print-percentage dialog has been closed

// ---- Mode flags ----

extern int32_t BaseShow; // 0 base drawing hidden, 1 drawn in grey, 2 while the views are drawn
extern bool Printing;     // printer pens and dashes; no background, outlines, frames or lines
extern bool PrintPreview; // the print bar is shown: the page outline is drawn
extern bool ViewReady;    // the view can be sized and the mouse handled
extern bool DocLoaded;    // a base drawing belongs to the document

// ---- Mouse and tool flags of the main window ----

extern TPoint DownPt;  // paint-box pixel of the last mouse-down
extern TPoint CurPt;   // button flags at a press (X left, Y right), later the last mouse point
extern TPoint ClickPt; // the mouse-down a left click hands on
extern int32_t GestureKind; // 0 .. 4
extern bool Gesture;        // a left or right button drag is in progress
extern bool Panning;        // a middle-button pan is in progress
extern bool ZoomRectShown;  // the XOR zoom rectangle is on the screen
extern bool RubberShown;    // a tool rubber band is on the screen
extern bool TransformShown; // the transform handles are shown
extern bool Painted;        // the paint box has been painted since the last render
