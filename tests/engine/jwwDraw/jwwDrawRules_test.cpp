/*
 * Checks the per-entity drawing rules. SetEntityPen and ColorOfNo turn a colour number into a pen
 * colour and width for the screen or the printer. Layers, groups and the base pass turn entities
 * grey or hide them. Lines, boxes and points are culled or clipped against a view's cut-out and
 * the base window, and each line type gets its dash pattern. Every case sets the globals CurView,
 * BaseShow, Printing, CurViewRect and the view's offsets before its call, because the functions
 * read these globals instead of taking them as arguments.
 */
#include "engine/jwwDraw/jwwDrawRules.h"

#include "engine/UnitGvar.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/RenderFixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace testsupport;

namespace {

// View 1 of the fresh layout cuts out (-20, -10) .. (20, 10); the bitmap shows
// ViewWin -150 .. 150 x -75 .. 75.
class EntityRuleTest : public TRenderTest {
protected:
    // Fills all 257 entries of both extended colour tables with distinct values, so an expected
    // colour shows which table and index were read: colour 101 reading ExtColor[1] gives 0x100001.
    void SetUp() override
    {
        TRenderTest::SetUp();
        view = AddRectView(Lay(), {-20, -10, 20, 10}, {0, 0});
        for (int i = 0; i <= 256; ++i) {
            ExtColor[i] = 0x100000 + i;
            JwwHeader.ExtColorDef[i].Color = 0x200000 + i;
        }
        // Only screen pen 1 and printer pen 8 get a width, so the width column shows which table
        // was used; every other case expects width 1.
        PenWidth[1] = 3;
        PrPenWidth[8] = 2;
    }
    CLayMain& Lay() { return Lays[0]; }
    JwwGroup& Group(int g) { return Lay().Views[view].Groups[g]; }
    RecordingCanvas canvas{kBmpWidth, kBmpHeight};
    int32_t view = 0;
};

// Out-of-range numbers (0, 10, 100, 357 and up, and 9 in a print) keep the previous colour, but
// the pen is still reset to width 1, solid style and copy mode. Numbers 101..356 read ExtColor[no
// - 100], so 356 reads ExtColor[256].
TEST_F(EntityRuleTest, SetEntityPenByColourNumber)
{
    constexpr TColor kBefore = RGB(7, 7, 7);
    const struct {
        uint16_t no;
        bool printing;
        TColor color;
        int width;
    } cases[] = {
        {0, false, kBefore, 1},
        {1, false, ScreenPen(1), 3},
        {9, false, ScreenPen(9), 1},
        {8, true, PrinterPen(8), 2},
        {9, true, kBefore, 1}, // no printer pen 9
        {10, false, kBefore, 1},
        {100, false, kBefore, 1},
        {101, false, 0x100001, 1},
        {356, true, 0x100100, 1},
        {357, false, kBefore, 1},
        {65535, false, kBefore, 1},
    };
    CurView = view;
    for (const auto& c : cases) {
        Printing = c.printing;
        // The pen starts clear, XOR and nine wide, so every reset shows up.
        canvas.Pen = TPen{kBefore, 9, psClear, pmXor};
        SetEntityPen(canvas, JwwEntityHead(c.no, 0, 0, 2));
        EXPECT_EQ(canvas.Pen.Color, c.color) << c.no;
        EXPECT_EQ(canvas.Pen.Width, c.width) << c.no;
        EXPECT_EQ(canvas.Pen.Style, psSolid) << c.no;
        EXPECT_EQ(canvas.Pen.Mode, pmCopy) << c.no;
    }
}

// Group 2 is grey as a whole, and in group 3 only layer 4 is grey. Layer or group number 16 lies
// outside the tables and is not grey. The base pass (view 0, BaseShow 1) greys even layer 40 of
// group 40.
TEST_F(EntityRuleTest, SetEntityPenGreysGreyLayersAndGroupsAndTheBasePass)
{
    Group(2).GroupState = 1;
    Group(3).Layers[4].LayState = 1;
    const struct {
        int32_t curView;
        int32_t baseShow;
        uint16_t layer, group;
        bool grey;
    } cases[] = {
        {1, 2, 0, 2, true},   {1, 2, 4, 3, true},   {1, 2, 5, 3, false},
        {1, 2, 0, 0, false},  {1, 2, 16, 3, false}, {1, 2, 0, 16, false},
        {0, 1, 0, 0, true},   {0, 1, 40, 40, true},
    };
    for (const auto& c : cases) {
        CurView = c.curView;
        BaseShow = c.baseShow;
        SetEntityPen(canvas, JwwEntityHead(5, c.layer, c.group));
        EXPECT_EQ(canvas.Pen.Color, c.grey ? kGrey : ScreenPen(5))
            << c.curView << " " << c.layer << " " << c.group;
    }
}

// ColorOfNo differs from SetEntityPen. It falls back to pen 1 for unknown numbers and maps
// 100..356 to JwwHeader.ExtColorDef[no - 100], so 100 reads index 0. It uses printer pen 1 for
// colour 9 in a print. It returns grey for number 12, and for every number while BaseShow is 1.
TEST_F(EntityRuleTest, ColorOfNo)
{
    const struct {
        int32_t no;
        bool printing;
        int32_t baseShow;
        TColor color;
    } cases[] = {
        {3, false, 1, kGrey},           {12, false, 0, kGrey},
        {3, false, 0, ScreenPen(3)},    {3, true, 0, PrinterPen(3)},
        {9, false, 0, ScreenPen(9)},    {9, true, 0, PrinterPen(1)},
        {10, false, 0, ScreenPen(1)},   {10, true, 0, PrinterPen(1)},
        {0, false, 0, ScreenPen(1)},    {11, false, 0, ScreenPen(1)},
        {99, true, 0, PrinterPen(1)},   {100, false, 0, 0x200000},
        {356, false, 0, 0x200100}, {357, false, 0, ScreenPen(1)},
        {-5, false, 0, ScreenPen(1)},
    };
    for (const auto& c : cases) {
        Printing = c.printing;
        BaseShow = c.baseShow;
        EXPECT_EQ(ColorOfNo(c.no), c.color) << c.no << (c.printing ? " printing" : "");
    }
}

// In view 1, group 1 is hidden, layer 7 of group 2 is hidden and group 3 is grey. Group 1 is also
// hidden in view 0, which shows that the base drawing ignores its own states.
TEST_F(EntityRuleTest, IsLayerShownByTheViewsOwnStates)
{
    Group(1).GroupState = 0;
    Group(2).Layers[7].LayState = 0;
    Group(3).GroupState = 1;
    Lay().Views[0].Groups[1].GroupState = 0;
    const struct {
        int32_t curView;
        uint16_t layer, group;
        bool shown;
    } cases[] = {
        {0, 0, 1, true},   // the base drawing shows everything
        {0, 99, 99, true},
        {1, 0, 1, false},  {1, 7, 2, false}, {1, 6, 2, true},
        {1, 0, 3, true},   // grey is shown
        {1, 16, 0, false}, {1, 0, 16, false},
        {5, 0, 0, false},  // no such view
    };
    for (const auto& c : cases) {
        CurView = c.curView;
        EXPECT_EQ(IsLayerShown(JwwEntityHead(1, c.layer, c.group)), c.shown)
            << c.curView << " " << c.layer << " " << c.group;
    }
}

// Base cases run in view 0 against the bitmap window -150..150 x -75..75, and view cases run in
// view 1 against the cut-out. With offset 145 the segment -10..10 shows at 135..155, past the
// window's edge at 150, so its end is cut back to 5. Non-finite ends and overflowing clips are
// dropped, and the ends are checked only for kept lines.
TEST_F(EntityRuleTest, CullingInTheBasePassAndInAView)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        int32_t baseShow;
        TDPoint offset;
        double x1, y1, x2, y2;
        bool kept;
        double ex1, ey1, ex2, ey2;
    } cases[] = {
        {"base: cut to the window", 1, {}, -200, 0, 0, 0, true, -150, 0, 0, 0},
        {"base: outside the window", 1, {}, -200, 80, 200, 80, false, -200, 80, 200, 80},
        {"view: cut to the cut-out", 2, {}, -30, 0, 10, 0, true, -20, 0, 10, 0},
        {"view: moved over the window's edge", 2, {145, 0}, -10, 0, 10, 0, true, -10, 0, 5, 0},
        {"view: on the cut-out's edge", 2, {}, -5, 10, 5, 10, false, -5, 10, 5, 10},
        {"view: moved out of the window", 2, {200, 0}, -10, 0, 10, 0, false, -10, 0, 10, 0},
        {"base: an end that is not a number", 1, {}, kNaN, 0, 10, 0, false, 0, 0, 0, 0},
        {"view: an end that is not a number", 2, {}, 0, 0, 10, kNaN, false, 0, 0, 0, 0},
        // The clip leaves both ends far beyond the left edge, or overflows to infinity.
        {"base: past a corner, far out", 1, {}, -1e300, 0, 0, 1e300, false, 0, 0, 0, 0},
        {"base: a clip that overflows", 1, {}, 5e237, 2e232, 0, 0, false, 0, 0, 0, 0},
    };
    CurViewRect = {-20, -10, 20, 10};
    for (const auto& c : cases) {
        BaseShow = c.baseShow;
        CurView = c.baseShow == 1 ? 0 : view;
        Lay().Views[view].OffsetX = c.offset.X;
        Lay().Views[view].OffsetY = c.offset.Y;
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        EXPECT_EQ(ClipToDrawnArea(x1, y1, x2, y2), c.kept) << c.what;
        if (c.kept) {
            EXPECT_DOUBLE_EQ(x1, c.ex1) << c.what;
            EXPECT_DOUBLE_EQ(y1, c.ey1) << c.what;
            EXPECT_DOUBLE_EQ(x2, c.ex2) << c.what;
            EXPECT_DOUBLE_EQ(y2, c.ey2) << c.what;
        }
    }
}

// A box that only touches an edge counts as inside: 20..30 touches the cut-out's edge at 20. With
// OffsetX 160 the box -20..-10 shows at 140..150 and touches the window, while -5..5 shows at
// 155..165, beyond it.
TEST_F(EntityRuleTest, BoxesTouchingTheAreaAreInside)
{
    CurViewRect = {-20, -10, 20, 10};
    CurView = view;
    BaseShow = 2;
    EXPECT_TRUE(BoxInDrawnArea(-5, -5, 5, 5));
    EXPECT_TRUE(BoxInDrawnArea(20, 0, 30, 5));
    EXPECT_FALSE(BoxInDrawnArea(21, 0, 30, 5));
    Lay().Views[view].OffsetX = 160; // the cut-out shows from 140 to 180, the window ends at 150
    EXPECT_TRUE(BoxInDrawnArea(-20, 0, -10, 5));
    EXPECT_FALSE(BoxInDrawnArea(-5, 0, 5, 5));
    BaseShow = 1;
    CurView = 0;
    EXPECT_TRUE(BoxInDrawnArea(100, 70, 200, 80));
    EXPECT_FALSE(BoxInDrawnArea(100, 76, 200, 80));
}

// In a view, BoxMayBeDrawn ignores the window, so -5..5 passes although it shows past 150 here. In
// the base pass the window still decides, and 151 lies beyond it.
TEST_F(EntityRuleTest, ABoxMayBeDrawnWhenItMeetsTheCutOutOrTheBaseWindow)
{
    CurViewRect = {-20, -10, 20, 10};
    CurView = view;
    BaseShow = 2;
    Lay().Views[view].OffsetX = 160; // moved past the window: texts still test the cut-out
    EXPECT_TRUE(BoxMayBeDrawn(-5, -5, 5, 5));
    EXPECT_TRUE(BoxMayBeDrawn(20, 0, 30, 5));
    EXPECT_FALSE(BoxMayBeDrawn(21, 0, 30, 5));
    BaseShow = 1;
    CurView = 0;
    EXPECT_TRUE(BoxMayBeDrawn(100, 70, 200, 80));
    EXPECT_FALSE(BoxMayBeDrawn(151, 0, 200, 80));
}

// A pattern of zeros, an unset entry, type 0 and type 65 all yield no dash, and printing switches
// the lookup to PrDash.
TEST_F(EntityRuleTest, LineTypeDashOfTheDevice)
{
    Dash[2] = {4, 2};
    PrDash[2] = {6, 3};
    Dash[3] = {0, 0};
    EXPECT_EQ(*LineTypeDash(2, 1), (TDashPattern{4, 2}));
    EXPECT_EQ(LineTypeDash(3, 1), nullptr);  // no usable pattern
    EXPECT_EQ(LineTypeDash(4, 1), nullptr);  // none at all
    EXPECT_EQ(LineTypeDash(0, 1), nullptr);  // outside the table
    EXPECT_EQ(LineTypeDash(65, 1), nullptr);
    Printing = true;
    EXPECT_EQ(*LineTypeDash(2, 1), (TDashPattern{6, 3}));
}

// Points differ from boxes: a point on any edge of the cut-out or the window is outside, so x =
// 20, the corner (-20, -10) and base x = 150 all fail.
TEST_F(EntityRuleTest, PointsOnAnEdgeAreOutside)
{
    CurViewRect = {-20, -10, 20, 10};
    CurView = view;
    BaseShow = 2;
    EXPECT_TRUE(PointInDrawnArea(0, 0));
    EXPECT_FALSE(PointInDrawnArea(20, 0));
    EXPECT_FALSE(PointInDrawnArea(-20, -10));
    Lay().Views[view].OffsetY = 70; // (0, 0) shows at (0, -70), inside; (0, -6) at (0, -76)
    EXPECT_TRUE(PointInDrawnArea(0, 0));
    EXPECT_FALSE(PointInDrawnArea(0, -6));
    BaseShow = 1;
    CurView = 0;
    EXPECT_TRUE(PointInDrawnArea(100, 0));
    EXPECT_FALSE(PointInDrawnArea(150, 0));
}

} // namespace
