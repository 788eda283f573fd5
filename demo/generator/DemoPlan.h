#pragma once
// The demo that a first start without Jw_cad shows: a small single-storey house at
// 1:100 on A3 (walls, doors and windows as blocks, dimensions, texts, hatching, axes)
// and a layout of three views over it.
#include "tests/support/JwwWriter.h"

#include <string>

namespace demo {

constexpr const char* kDrawingName = "plan.jww";
constexpr const char* kLayoutName = "plan.zov";

testsupport::JwwDrawing PlanDrawing();

// Puts the layout of the demo into the layout model, its base drawing at jwwPath.
void SetPlanLayout(const std::string& jwwPath);

// Writes the drawing and the layout file into folder, which must exist.
void WriteDemo(const std::string& folder);

} // namespace demo
