#pragma once
// The rules that every entity routine applies while the layout renderer draws a
// view or the base drawing: the entity's pen and text colour, its visibility by
// the view's layer and group states, the culling against the area being drawn,
// and the dash table of a line type. They read the render's globals (CurView,
// CurViewRect, BaseShow, ViewWin, Printing) and call nothing back.
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwunit/jwwunit.h"
#include "platform/canvas/Canvas.h"

#include <cstdint>

// View CurView of the current layout; null when the layout model has no such view.
const CLayCount* DrawnView();

// An entity's pen: one pixel, solid, copy mode, then the colour and width of its
// colour number (a number without a pen leaves the colour as it was), grey for a
// grey layer or group of the view and in the base pass.
void SetEntityPen(TCanvas& Canvas, const CDataHead& Head);

// Half the width of the pen that SetEntityPen gives Head, in drawing millimetres:
// how far its strokes reach past the figures they follow.
double PenReach(const CDataHead& Head);
// The same for the widest pen that any entity can be given now.
double WidestPenReach();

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

// Whether anything inside the box can pass the culling of some entity routine:
// the box meets ViewWin in the base pass, the view's cut-out (unshifted) in a
// view, which is the texts' test and the loosest. Touching counts as meeting.
bool BoxMayBeDrawn(double X1, double Y1, double X2, double Y2);

// The dash table of line type Type (PrDash while printing, else Dash) when the dash
// walk can draw it at Width; null when the type has none or an unusable one.
const TDashPattern* LineTypeDash(int32_t Type, int32_t Width);
