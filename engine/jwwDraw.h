#pragma once
// The drawing module: sheet coordinates and tool shapes, the wheel zoom, the
// layout renderer and its entity routines.
#include "engine/jwwDrawLayout.h"
#include "engine/jwwDrawMoji.h"
#include "engine/jwwDrawSen.h"
#include "engine/jwwDrawSunpou.h"
#include "engine/jwwDrawView.h"
#include "engine/jwwDrawZoom.h"
