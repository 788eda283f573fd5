#pragma once
// The layout renderer: the current layout onto a canvas (the off-screen bitmap
// or a printer metafile) with its background, paper and page outlines, the base
// drawing in grey, every shown rectangle view with its frame, clip and offset,
// and the construction lines over everything; and the rules that every entity
// routine applies: pen, colour, visibility and culling.
//
// While DrawLayout runs, CurView, CurViewRect and OrgPx describe the view being
// drawn, and BaseShow is 1 during the base pass and 2 while the views are drawn.
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwunit/jwwunit.h"
#include "platform/Canvas.h"

#include <cstdint>

void DrawLayout(TCanvas& Canvas);

// Steps of DrawLayout: the background over the whole bitmap; the paper outline
// and, in print preview, the printer page outline (the pixel origins are set
// also while printing).
void FillBack(TCanvas& Canvas);
void DrawPaperFrame(TCanvas& Canvas);

// The whole drawing model once, kind by kind, with the current CurView, OrgPx,
// CurViewRect and BaseShow.
void DrawJwwData(TCanvas& Canvas);

// View CurView of the current layout; null when the layout model has no such view.
const CLayCount* DrawnView();

// An entity's pen: one pixel, solid, copy mode, then the colour and width of its
// colour number (a number without a pen leaves the colour as it was), grey for a
// grey layer or group of the view and in the base pass.
void SetEntityPen(TCanvas& Canvas, const CDataHead& Head);

// Whether the entity's group or layer is shown in grey in the view being drawn.
bool IsGreyInView(const CDataHead& Head);

// Colour of a text of colour number ColorNo; 12 and the base pass are grey, a
// number without a colour gives the device's first pen colour.
TColor ColorOfNo(int32_t ColorNo);

// Whether the entity's layer and group are shown in the view being drawn: always
// in the base pass; never for a layer or group of 16 or more.
bool IsLayerShown(const CDataHead& Head);

// The culling of the entity routines, on drawing millimetres: in the base pass
// against ViewWin; in a view against CurViewRect, then moved by the view's
// offset against ViewWin. The segment's ends are clipped in place (unshifted);
// false when nothing of it is left.
bool ClipToDrawnArea(double& X1, double& Y1, double& X2, double& Y2);
bool PointInDrawnArea(double X, double Y);
// The same for a box (X1, Y1 lower left): false when it lies wholly outside;
// touching counts as inside.
bool BoxInDrawnArea(double X1, double Y1, double X2, double Y2);

// The dash table of line type Type (PrDash while printing, else Dash) when the dash
// walk can draw it at Width; null when the type has none or an unusable one.
const TDashPattern* LineTypeDash(int32_t Type, int32_t Width);
