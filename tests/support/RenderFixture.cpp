/*
 * Puts the engine's global render state into known values for tests. ResetRenderState applies
 * settings, view and model in that order. RestoreStartState sets the same globals back to zero,
 * empty and fresh values, together with PaperNo 1. UseTypicalLineTypes fills the dash and
 * random-line tables on demand. AddRectView appends a view to a layout, growing its parallel
 * per-view vectors together.
 */
#include "tests/support/RenderFixture.h"

#include "engine/TABPGDLG.h"
#include "engine/UnitGvar.h"
#include "tests/support/JwwModel.h"

namespace testsupport {

namespace {

void ShowAll(std::array<JwwGroup, 16>& groups)
{
    for (JwwGroup& g : groups) {
        // State 2 on every group and layer is what the header calls shown.
        g.GroupState = 2;
        for (JwwLayer& l : g.Layers)
            l.LayState = 2;
    }
}

void ResetSettings()
{
    // Screen pens are indices 1 to 9 and printer pens 1 to 8, each with a distinct colour. Index 0
    // is left as it is.
    for (int n = 1; n <= 9; ++n) {
        PenColor[n] = static_cast<int32_t>(ScreenPen(n));
        PenWidth[n] = 1;
    }
    for (int n = 1; n <= 8; ++n) {
        PrPenColor[n] = static_cast<int32_t>(PrinterPen(n));
        PrPenWidth[n] = 1;
    }
    GrayColor = static_cast<int32_t>(kGrey);
    BackColor = static_cast<int32_t>(kBack);
    LayColor = static_cast<int32_t>(kLayColor);
    TransColor = static_cast<int32_t>(kTransColor);
    ZoomFrameColor = static_cast<int32_t>(kZoomFrameColor);
    ExtColor = {};
    ClearLineTypeSettings();
}

void ResetView()
{
    // The header calls this 594 x 841 paper A1.
    PaperSize = {594, 841};
    PrPageSize = {};
    PrintBairitu = 1;
    Zoom = 1;
    // The bitmap size takes the height before the width.
    BmpSize = {kBmpHeight, kBmpWidth};
    // A 300-unit by 150-unit window at Zoom 1 with origin (150, 75) puts paper (0, 0) at the
    // centre of the 300 x 150 bitmap.
    ViewWin = {-150, -75, 150, 75};
    OrgPx = BaseOrgPx = {150, 75};
    BaseShow = 0;
    Printing = false;
    PrintPreview = false;
    ViewReady = false;
    Painted = false;
}

void ResetModel()
{
    LayHead = ZOVHead{};
    // The layout head gets one, empty, layout name.
    LayHead.LayName.resize(1);
    Lays = {FreshLayout()};
    ShowAll(Lays[0].Views[0].Groups);
    CurView = 0;
    CurViewRect = {};
    ResetJwwModel();
}

} // namespace

void ClearLineTypeSettings()
{
    Dash = {};
    PrDash = {};
    LtypePat = {};
    LtypePitch = {};
    PrLtypePitch = {};
    RandAmp = {};
    PrRandAmp = {};
}

void ResetRenderState()
{
    ResetSettings();
    ResetView();
    ResetModel();
}

void RestoreStartState()
{
    PenColor = {};
    PenWidth = {};
    PrPenColor = {};
    PrPenWidth = {};
    GrayColor = BackColor = LayColor = TransColor = ZoomFrameColor = 0;
    ExtColor = {};
    ClearLineTypeSettings();
    PaperSize = PrPageSize = {};
    PrintBairitu = Zoom = 0;
    BmpSize = {};
    ViewWin = {};
    OrgPx = BaseOrgPx = {};
    BaseShow = 0;
    Printing = PrintPreview = ViewReady = Painted = false;
    LayHead = ZOVHead{"", 0, {""}, 0};
    Lays = {FreshLayout()};
    PaperNo = 1;
    CurView = 0;
    CurViewRect = {};
    ResetJwwModel();
}

void UseTypicalLineTypes()
{
    const char* const dashes[] = {"1111111100000000", "1111111111110000", "1111000011110000",
                                  "1111111111001100", "1111111100110011", "1111001100000000",
                                  "1100110000000000", "1111111111110110"};
    // MakeLtypeDash builds the table for the screen only while Printing is false. PrDash is copied
    // from Dash, and Printing is restored afterwards.
    const bool printing = Printing; // the dash tables are built for the screen, then copied
    Printing = false;
    for (int n = 2; n <= 9; ++n) {
        MakeLtypeDash(n, dashes[n - 2], 1);
        PrDash[n] = Dash[n];
        LtypePat[n] = dashes[n - 2];
        LtypePitch[n] = PrLtypePitch[n] = 1;
    }
    Printing = printing;
    // Line types 11 to 15 get one alternating pattern with pitch 8 and random amplitude 3, for
    // both screen and printer.
    for (int n = 11; n <= 15; ++n) {
        LtypePat[n] = "10101010101010101010101010101010";
        LtypePitch[n] = PrLtypePitch[n] = 8;
        RandAmp[n] = PrRandAmp[n] = 3;
    }
}

int32_t AddRectView(CLayMain& lay, const TDRect& cut, const TDPoint& offset, bool shown)
{
    CLayCount view;
    view.ClipKind = 1;
    view.OffsetX = offset.X;
    view.OffsetY = offset.Y;
    ShowAll(view.Groups);
    lay.Views.push_back(view);
    lay.Enko.push_back({});
    // Enko, Shikaku and ViewShow each get one entry per view, so they keep the same index as
    // Views. Shikaku's entry holds kind 1200 and the cut's corners.
    lay.Shikaku.push_back({1200, cut.X1, cut.Y1, cut.X2, cut.Y2});
    lay.ViewShow.push_back(shown);
    // ViewHigh is the index of the last view, which is the one just added.
    lay.ViewHigh = static_cast<int32_t>(lay.Views.size()) - 1;
    return lay.ViewHigh;
}

} // namespace testsupport
