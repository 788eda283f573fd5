#pragma once
// The drawing module: sheet coordinates and tool shapes, the wheel zoom, the
// layout renderer and its entity routines.
#include "engine/jwwDrawArc.h"
#include "engine/jwwDrawBlock.h"
#include "engine/jwwDrawBlockXform.h"
#include "engine/jwwDrawEnko.h"
#include "engine/jwwDrawLayout.h"
#include "engine/jwwDrawMoji.h"
#include "engine/jwwDrawSen.h"
#include "engine/jwwDrawSunpou.h"
#include "engine/jwwDrawTree.h"
#include "engine/jwwDrawView.h"
#include "engine/jwwDrawZoom.h"
