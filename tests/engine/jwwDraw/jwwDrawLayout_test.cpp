#include "engine/jwwDraw/jwwDrawLayout.h"

#include "engine/UnitGvar.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RenderFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace testsupport;

namespace {

// The 300 x 150 bitmap at one pixel per millimetre, paper (0, 0) at pixel (150, 75).
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRenderState(); }
    CLayMain& Lay() { return Lays[0]; }
    RecordingCanvas canvas{kBmpWidth, kBmpHeight};
};

std::vector<std::string> Names(const std::vector<TCanvasCall>& calls)
{
    std::vector<std::string> out;
    for (const TCanvasCall& c : calls)
        out.push_back(c.Name);
    return out;
}

using TPts = std::vector<TPoint>;

TEST_F(LayoutTest, FillBackCoversTheBitmap)
{
    FillBack(canvas);
    const auto calls = canvas.Drawing();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Points, (TPts{{0, 0}, {kBmpWidth, kBmpHeight}}));
    EXPECT_EQ(calls[0].Pen, (TPen{kBack, 1, psSolid, pmCopy}));
    EXPECT_EQ(calls[0].Brush, (TBrush{kBack, bsSolid}));
    EXPECT_EQ(canvas.Pixel(299, 149), kBack);
}

TEST_F(LayoutTest, OnlyViewZeroDrawsBackgroundPaperOutlineAndConstructionLines)
{
    Painted = true;
    DrawLayout(canvas);
    const auto calls = canvas.Drawing();
    ASSERT_EQ(Names(calls), (std::vector<std::string>{"Rectangle", "Rectangle", "LineTo"}));
    // A1 from (-420.5, -297) to (420.5, 297).
    EXPECT_EQ(calls[1].Points, (TPts{{-271, 372}, {571, -222}}));
    EXPECT_EQ(calls[1].Pen.Color, ScreenPen(9));
    EXPECT_EQ(calls[1].Brush.Style, bsClear);
    // The all-zero construction line 0 at the paper's centre, in XOR mode.
    EXPECT_EQ(calls[2].Points, (TPts{{150, 75}, {150, 75}}));
    EXPECT_EQ(calls[2].Pen.Mode, pmXor);
    EXPECT_FALSE(Painted);
    EXPECT_EQ(BaseOrgPx, (TPoint{150, 75}));
}

TEST_F(LayoutTest, PrintPreviewOutlinesThePageAtThePrintFactor)
{
    PrintPreview = true;
    PrPageSize = {210, 297};
    PrintBairitu = 0.5; // the page outline spans 594 x 420 mm
    DrawLayout(canvas);
    const auto rects = canvas.Named("Rectangle");
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[2].Points, (TPts{{-147, 285}, {447, -135}}));
    EXPECT_EQ(rects[2].Pen.Color, ScreenPen(9));
    canvas.ClearCalls();
    PrintBairitu = 0;
    DrawLayout(canvas);
    EXPECT_EQ(canvas.Named("Rectangle").size(), 2u);
}

TEST_F(LayoutTest, ARectangleViewDrawsItsFrameThenItsClippedContent)
{
    const int32_t v = AddRectView(Lay(), {-20, -10, 20, 10}, {10, 5});
    Lay().Sen.push_back({1230, 0, -100, 0, 100});
    Lay().SenHigh = 1;
    SenArr.push_back(JwwSen(-5, 0, 5, 0, JwwEntityHead(2)));
    DrawLayout(canvas);
    const auto calls = canvas.Calls();
    std::vector<std::string> tail;
    for (size_t i = 2; i < calls.size(); ++i)
        if (calls[i].Name != "MoveTo")
            tail.push_back(calls[i].Name);
    // Background, outline, then frame, clip, content, unclip, the two construction lines.
    EXPECT_EQ(tail, (std::vector<std::string>{"Rectangle", "SelectClipRgn", "LineTo",
                                              "SelectClipRgn", "LineTo", "LineTo"}));
    const auto rects = canvas.Named("Rectangle");
    // The cut-out moved by (10, 5): paper (-10, -15) .. (30, 5), origin at pixel (160, 80).
    EXPECT_EQ(rects[2].Points, (TPts{{140, 90}, {180, 70}}));
    EXPECT_EQ(rects[2].Pen, (TPen{kLayColor, 0, psSolid, pmCopy}));
    const auto clips = canvas.Named("SelectClipRgn");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].Clip, (TRect{140, 70, 180, 90}));
    EXPECT_FALSE(clips[1].Clip);
    const auto lines = canvas.Named("LineTo");
    EXPECT_EQ(lines[0].Points, (TPts{{155, 80}, {165, 80}}));
    EXPECT_EQ(lines[0].Pen.Color, ScreenPen(2));
    EXPECT_EQ(lines[2].Points, (TPts{{150, 150}, {150, 0}}));
    EXPECT_EQ(OrgPx, BaseOrgPx);
    EXPECT_EQ(CurView, v);
}

TEST_F(LayoutTest, CircleViewsHiddenViewsAndViewsOutsideTheWindowDrawNothing)
{
    AddRectView(Lay(), {-20, -10, 20, 10}, {}, false);
    const int32_t circle = AddRectView(Lay(), {}, {});
    Lay().Views[circle].ClipKind = 2;
    AddRectView(Lay(), {151, 0, 200, 10}, {});  // right of the window
    AddRectView(Lay(), {0, 0, 10, 10}, {0, 100}); // moved below it
    SenArr.push_back(JwwSen(-200, 0, 200, 0));
    DrawLayout(canvas);
    EXPECT_EQ(canvas.Named("Rectangle").size(), 2u);
    EXPECT_TRUE(canvas.Named("SelectClipRgn").empty());
}

TEST_F(LayoutTest, AViewThatOnlyTouchesTheWindowIsDrawn)
{
    AddRectView(Lay(), {150, 0, 200, 10}, {});
    DrawLayout(canvas);
    EXPECT_EQ(canvas.Named("Rectangle").size(), 3u);
}

TEST_F(LayoutTest, ViewsAreDrawnOnlyWhenTheLayoutHasMoreThanViewZero)
{
    Lay().ViewShow[0] = true;
    Lay().Views[0].ClipKind = 1;
    Lay().Shikaku[0] = {1200, -20, -10, 20, 10};
    DrawLayout(canvas);
    EXPECT_EQ(canvas.Named("Rectangle").size(), 2u);
}

TEST_F(LayoutTest, TheBasePassIsGreyWithEveryLayerAndTheViewsSeeBaseShowTwo)
{
    BaseShow = 1;
    const int32_t v = AddRectView(Lay(), {-50, -20, 50, 20}, {});
    Lay().Views[v].Groups[0].Layers[3].LayState = 0; // hidden in the view
    SenArr.push_back(JwwSen(-10, 1, 10, 1, JwwEntityHead(2, 3)));
    SenArr.push_back(JwwSen(-10, 2, 10, 2, JwwEntityHead(4)));
    Lay().Views[0].Groups[0].Layers[3].LayState = 0; // the base pass shows it all the same
    DrawLayout(canvas);
    const auto lines = canvas.Named("LineTo");
    ASSERT_EQ(lines.size(), 4u); // two grey, one in the view, the construction line
    EXPECT_EQ(lines[0].Pen.Color, kGrey);
    EXPECT_EQ(lines[1].Pen.Color, kGrey);
    EXPECT_EQ(lines[2].Pen.Color, ScreenPen(4)); // BaseShow 2: not grey
    EXPECT_EQ(lines[2].Points, (TPts{{140, 73}, {160, 73}}));
    EXPECT_EQ(BaseShow, 1);
}

TEST_F(LayoutTest, ARenderThatBeginsWithZeroLeavesZero)
{
    AddRectView(Lay(), {-50, -20, 50, 20}, {});
    DrawLayout(canvas);
    EXPECT_EQ(BaseShow, 0);
}

TEST_F(LayoutTest, PrintingDrawsOnlyTheContentAndGreyLayersStayGrey)
{
    Printing = true;
    const int32_t v = AddRectView(Lay(), {-50, -20, 50, 20}, {});
    Lay().Views[v].Groups[1].GroupState = 1;
    Lay().Sen.push_back({1230, 0, -100, 0, 100});
    SenArr.push_back(JwwSen(-10, 1, 10, 1, JwwEntityHead(2, 0, 1)));
    SenArr.push_back(JwwSen(-10, 2, 10, 2, JwwEntityHead(2)));
    DrawLayout(canvas);
    const auto calls = canvas.Drawing();
    ASSERT_EQ(Names(calls), (std::vector<std::string>{"LineTo", "LineTo"}));
    EXPECT_EQ(calls[0].Pen.Color, kGrey);
    EXPECT_EQ(calls[1].Pen.Color, PrinterPen(2));
}

// Throws at its first line in a view, while the view's clip is set.
class FailingCanvas : public RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;
    void LineTo(int x, int y) override
    {
        if (clipped_)
            throw std::runtime_error("device lost");
        RecordingCanvas::LineTo(x, y);
    }
    void SelectClipRgn(const TRegion* region) override
    {
        clipped_ = region != nullptr;
        RecordingCanvas::SelectClipRgn(region);
    }

private:
    bool clipped_ = false;
};

TEST_F(LayoutTest, AnErrorEndsTheRenderButRestoresClipOriginAndBaseShow)
{
    FailingCanvas failing(kBmpWidth, kBmpHeight);
    BaseShow = 1;
    AddRectView(Lay(), {-50, -20, 50, 20}, {10, 10});
    SenArr.push_back(JwwSen(-10, 1, 10, 1));
    EXPECT_THROW(DrawLayout(failing), std::runtime_error);
    EXPECT_EQ(BaseShow, 1);
    EXPECT_EQ(OrgPx, BaseOrgPx);
    ASSERT_FALSE(failing.Named("SelectClipRgn").empty());
    EXPECT_FALSE(failing.Named("SelectClipRgn").back().Clip);
}

TEST_F(LayoutTest, WithoutACurrentLayoutOnlyTheSheetIsDrawn)
{
    LayHead.LayIndex = 3;
    DrawLayout(canvas);
    EXPECT_EQ(Names(canvas.Drawing()), (std::vector<std::string>{"Rectangle", "Rectangle"}));
}

TEST_F(LayoutTest, KindsAreDrawnSolidsFirstThenBlocksLinesAndArcs)
{
    BaseShow = 1;
    SolidArr = {JwwSolid(0, 0, 5, 0, 5, 5, 0, 5)};
    BlockArr = {JwwBlockRef(1, 0, 0)};
    SenArr = {JwwSen(0, 0, 10, 0)};
    EnkoArr = {JwwCircle(0, 0, 5)};
    CDataList def;
    def.BlockNo = 1;
    def.Count = 1;
    JwwBlockList->AddBlockDef(def);
    JwwBlockList->AddTen(JwwTen(1, 1));
    canvas.ClearCalls();
    DrawJwwData(canvas);
    EXPECT_EQ(Names(canvas.Drawing()), (std::vector<std::string>{"Polygon", "Ellipse", "LineTo", "Ellipse"}));
    EXPECT_EQ(canvas.Drawing()[1].Brush.Style, bsSolid); // the block's point
    EXPECT_EQ(canvas.Drawing()[3].Brush.Style, bsClear); // the circle
}

// ---- the rules of the entity routines ----

class EntityRuleTest : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        view = AddRectView(Lay(), {-20, -10, 20, 10}, {0, 0});
        for (int i = 0; i <= 256; ++i) {
            ExtColor[i] = 0x100000 + i;
            JwwHeader.ExtColorDef[i].Color = 0x200000 + i;
        }
        PenWidth[1] = 3;
        PrPenWidth[8] = 2;
    }
    JwwGroup& Group(int g) { return Lay().Views[view].Groups[g]; }
    int32_t view = 0;
};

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
        canvas.Pen = TPen{kBefore, 9, psClear, pmXor};
        SetEntityPen(canvas, JwwEntityHead(c.no, 0, 0, 2));
        EXPECT_EQ(canvas.Pen.Color, c.color) << c.no;
        EXPECT_EQ(canvas.Pen.Width, c.width) << c.no;
        EXPECT_EQ(canvas.Pen.Style, psSolid) << c.no;
        EXPECT_EQ(canvas.Pen.Mode, pmCopy) << c.no;
    }
}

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

// ---- rendered pixels ----

TEST_F(LayoutTest, PixelsOfAViewFrameClipAndOffset)
{
    // The cut-out (-20, -10) .. (20, 10) moved by (30, -5): pixels 160 .. 199 x 60 .. 79.
    AddRectView(Lay(), {-20, -10, 20, 10}, {30, -5});
    PenWidth[2] = 5;
    SenArr.push_back(JwwSen(-100, 9, 100, 9, JwwEntityHead(2))); // row 61, five pixels thick
    SenArr.push_back(JwwSen(-100, -30, 100, -30, JwwEntityHead(3))); // outside the cut-out
    DrawLayout(canvas);
    EXPECT_EQ(canvas.Pixel(160, 70), kLayColor); // left frame edge
    EXPECT_EQ(canvas.Pixel(199, 70), kLayColor); // right frame edge
    EXPECT_EQ(canvas.Pixel(180, 79), kLayColor); // bottom frame edge
    EXPECT_EQ(canvas.Pixel(180, 70), kBack);     // inside
    EXPECT_EQ(canvas.Pixel(180, 61), ScreenPen(2));
    EXPECT_EQ(canvas.Pixel(180, 60), ScreenPen(2)); // over the frame, inside the clip
    EXPECT_EQ(canvas.Pixel(180, 59), kBack);        // the thick line is clipped
    EXPECT_EQ(canvas.Pixel(150, 61), kBack);        // nothing of it outside the view
    EXPECT_EQ(canvas.Pixel(180, 100), kBack);       // nor of the other line
}

TEST_F(LayoutTest, PixelsOfTheGreyBaseDrawingUnderAnXorConstructionLine)
{
    BaseShow = 1;
    SenArr.push_back(JwwSen(-100, -30, 100, -30, JwwEntityHead(3)));
    Lay().Sen.push_back({1230, 0, -100, 0, 100});
    DrawLayout(canvas);
    EXPECT_EQ(canvas.Pixel(100, 105), kGrey);
    EXPECT_EQ(canvas.Pixel(150, 105), kGrey ^ kLayColor);
    EXPECT_EQ(canvas.Pixel(150, 20), kBack ^ kLayColor);
}

TEST_F(LayoutTest, PixelsOfAPrintHaveNoBackgroundOutlinesFramesOrConstructionLines)
{
    constexpr TColor kUntouched = RGB(1, 2, 3);
    Printing = true;
    PaperSize = {100, 200}; // an outline that would lie inside the bitmap
    AddRectView(Lay(), {-20, -10, 20, 10}, {});
    Lay().Sen.push_back({1230, -100, 0, 100, 0});
    SenArr.push_back(JwwSen(-100, 5, 100, 5, JwwEntityHead(2)));
    DrawLayout(canvas);
    EXPECT_EQ(canvas.Pixel(10, 10), kUntouched);  // background
    EXPECT_EQ(canvas.Pixel(50, 50), kUntouched);  // paper outline at x = 50
    EXPECT_EQ(canvas.Pixel(130, 75), kUntouched); // frame at x = 130
    EXPECT_EQ(canvas.Pixel(100, 75), kUntouched); // construction line at y = 75
    EXPECT_EQ(canvas.Pixel(150, 70), PrinterPen(2));
}

} // namespace
