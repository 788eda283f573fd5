#pragma once
// A known starting state for tests of the renderer and its entity routines:
// distinct pen colours, a paper, a zoom, one fresh layout and an empty drawing,
// and a builder for views (the entities come from JwwWriter.h's builders).
#include "engine/GeomTypes.h"
#include "engine/Zovunit.h"
#include "platform/canvas/WinTypes.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace testsupport {

// Screen pen n is RGB(n, 0, 0) and printer pen n RGB(0, n, 0), all one pixel;
// grey, background, layout and transform colours are the constants below.
constexpr TColor kGrey = RGB(128, 128, 128);
constexpr TColor kBack = RGB(255, 255, 255);
constexpr TColor kLayColor = RGB(0, 0, 255);
constexpr TColor kTransColor = RGB(255, 255, 0);
constexpr TColor kZoomFrameColor = RGB(0, 255, 0);
constexpr TColor ScreenPen(int n) { return RGB(static_cast<uint8_t>(n), 0, 0); }
constexpr TColor PrinterPen(int n) { return RGB(0, static_cast<uint8_t>(n), 0); }

// The bitmap of ResetRenderState: a paint box of 100 x 50.
constexpr int kBmpWidth = 300;
constexpr int kBmpHeight = 150;

// Settings as above; A1 paper; Zoom 1 with the bitmap centred on the sheet
// (ViewWin -150 .. 150 x -75 .. 75, paper (0, 0) at pixel (150, 75)); no flags;
// one fresh layout whose view 0 shows every layer; an empty drawing model (as
// ResetJwwModel leaves it); no dash tables, no line-type settings.
void ResetRenderState();

// The settings, view and layouts that ResetRenderState sets, back as the program
// starts with them (zero, no dash tables, one fresh layout, an empty drawing).
void RestoreStartState();

// A test of the renderer: ResetRenderState before, RestoreStartState after, so
// that the tests of the program's start see it whatever ran before them.
class TRenderTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRenderState(); }
    void TearDown() override { RestoreStartState(); }
};

// No dash tables and no line-type settings, as before the settings are loaded.
void ClearLineTypeSettings();

// Dash tables for line types 2 .. 9 and random-line settings for 11 .. 15 (screen
// and printer) such as a Jw_cad installation holds, for renders of whole drawings.
void UseTypicalLineTypes();

// Appends a rectangle view (kind 1200) with every layer and group shown; returns its index.
int32_t AddRectView(CLayMain& lay, const TDRect& cut, const TDPoint& offset, bool shown = true);

} // namespace testsupport
