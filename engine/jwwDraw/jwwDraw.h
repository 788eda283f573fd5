#pragma once
// The drawing module: sheet coordinates and tool shapes, the wheel zoom, the
// layout renderer and its entity routines.
#include "engine/jwwDraw/jwwDrawArc.h"
#include "engine/jwwDraw/jwwDrawBlock.h"
#include "engine/jwwDraw/jwwDrawBlockXform.h"
#include "engine/jwwDraw/jwwDrawEnko.h"
#include "engine/jwwDraw/jwwDrawLayout.h"
#include "engine/jwwDraw/jwwDrawRules.h"
#include "engine/jwwDraw/jwwDrawMoji.h"
#include "engine/jwwDraw/jwwDrawSen.h"
#include "engine/jwwDraw/jwwDrawSunpou.h"
#include "engine/jwwDraw/jwwDrawTree.h"
#include "engine/jwwDraw/jwwDrawView.h"
#include "engine/jwwDraw/jwwDrawZoom.h"
