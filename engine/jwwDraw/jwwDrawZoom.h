#pragma once
// One wheel notch: zoom in by 1.5 or out by 0.66 about the point under the
// mouse, within limits on the sheet's size in pixels, and render again.
#include "engine/GeomTypes.h"
#include "platform/canvas/Canvas.h"

// Centre, width and height of ViewWin.
void GetViewWinCenter(TDPoint& C, double& Wv, double& Hv);

// The sheet's rectangle in pixels at K pixels per millimetre about the paper
// point (CX, CY), Y downward; only its width and height matter.
void PaperPxRect(TRect& R, double CX, double CY, double K);

// The sheet at 1.5 x Zoom is at most 800000 pixels wide and high (never while Zoom is 0).
bool CanZoomIn();
// The sheet at 0.66 x Zoom is at least 10 pixels wide and high.
bool CanZoomOut();

// The zoom nearest to K within the wheel's limits: the sheet at most 800000
// pixels and at least 10 pixels in each direction. A K that is not a number
// gives the smallest zoom.
double LimitZoom(double K);

// D: the paint box's centre minus the mouse, in paint-box pixels. When allowed,
// a new ViewWin and Zoom, and the current layout rendered into Canvas;
// otherwise nothing changes and nothing is drawn.
void ZoomInAt(TCanvas& Canvas, TPoint D);
void ZoomOutAt(TCanvas& Canvas, TPoint D);
