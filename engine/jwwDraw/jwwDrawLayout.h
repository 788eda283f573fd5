#pragma once
// The layout renderer: the current layout onto a canvas (the off-screen bitmap
// or a printer metafile) with its background, paper and page outlines, the base
// drawing in grey, every shown rectangle view with its frame, clip and offset,
// and the construction lines over everything. The rules that every entity
// routine applies are in engine/jwwDraw/jwwDrawRules.h.
//
// While DrawLayout runs, CurView, CurViewRect and OrgPx describe the view being
// drawn, and BaseShow is 1 during the base pass and 2 while the views are drawn.
#include "engine/jwwDraw/jwwDrawBlock.h"
#include "platform/canvas/Canvas.h"

// One render: its block members come from one fresh TBlockBudget of Placements
// shared by the base drawing and all views. The program keeps the default; a
// caller that renders hostile drawings by the thousand may ask for less.
void DrawLayout(TCanvas& Canvas, int64_t Placements = kBlockPlacementBudget);

// Steps of DrawLayout: the background over the whole bitmap; the paper outline
// and, in print preview, the printer page outline (the pixel origins are set
// also while printing).
void FillBack(TCanvas& Canvas);
void DrawPaperFrame(TCanvas& Canvas);

// The whole drawing model once, kind by kind, with the current CurView, OrgPx,
// CurViewRect and BaseShow; block members are taken from Budget.
void DrawJwwData(TCanvas& Canvas, TBlockBudget& Budget);
