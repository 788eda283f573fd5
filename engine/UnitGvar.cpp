/*
 * Defines the shared globals declared in UnitGvar.h. Each scalar and flag is set to zero or false
 * here, and the tables, rectangles and points take their types' default construction.
 */
#include "engine/UnitGvar.h"

TScreenPens PenColor;
TScreenPens PenWidth;
TPrinterPens PrPenColor;
TPrinterPens PrPenWidth;
int32_t GrayColor = 0;
int32_t BackColor = 0;
int32_t ZoomFrameColor = 0;
int32_t LayColor = 0;
int32_t TransColor = 0;
int32_t MouseWheel = 0;
TExtColors ExtColor;
TDashTable Dash;
TDashTable PrDash;

// While Zoom stays at 0, SnapPoint refuses every snap, because there is no pixel to measure its
// tolerance in.
double Zoom = 0.0;
TDRect ViewWin;
double PrevZoom = 0.0;
TDRect PrevWin;
TPoint OrgPx;
TPoint BaseOrgPx;
std::array<int32_t, 2> BmpSize{};
std::array<double, 2> PaperSize{};
std::array<double, 2> PrPageSize{};
double PrintBairitu = 0.0;
double NiniBairitu = 0.0;
bool PBairituDone = false;

int32_t BaseShow = 0;
bool Printing = false;
bool PrintPreview = false;
bool ViewReady = false;
bool DocLoaded = false;

TPoint DownPt;
TPoint CurPt;
TPoint ClickPt;
int32_t GestureKind = 0;
bool Gesture = false;
bool Panning = false;
bool ZoomRectShown = false;
bool RubberShown = false;
bool TransformShown = false;
bool Painted = false;
