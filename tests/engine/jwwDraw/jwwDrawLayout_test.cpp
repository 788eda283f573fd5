/*
 * Checks the layout renderer against a recording canvas: which drawing calls DrawLayout issues, in
 * what order, with which pens, brushes and clip regions, and which pixels they leave. Each test
 * sets fixture globals (views added with AddRectView, entity arrays such as SenArr, flags such as
 * BaseShow, Printing and PrintPreview), renders once, then reads back the recorded calls or
 * pixels. On screen a render draws the background and the paper outline, then each shown rectangle
 * view as frame, clip, clipped content and unclip, then the construction lines; printing keeps
 * only the content. Several tests check that globals changed during a render are restored
 * afterwards, even when the canvas throws.
 */
#include "engine/jwwDraw/jwwDrawLayout.h"

#include "engine/UnitGvar.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RenderFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace testsupport;

namespace {

// The 300 x 150 bitmap at one pixel per millimetre, paper (0, 0) at pixel (150, 75).
class LayoutTest : public TRenderTest {
protected:
    // Layout 0, the one these tests edit and render.
    CLayMain& Lay() { return Lays[0]; }
    RecordingCanvas canvas{kBmpWidth, kBmpHeight};
};

// Reduces calls to their names so a whole call sequence can be compared in one EXPECT_EQ.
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
    // The second corner is the bitmap size, one past the last pixel, and pixel (299, 149) shows
    // that the far corner is covered.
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
    // Set beforehand to see that a render clears it.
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
    // The base origin is the pixel of paper (0, 0), recorded by the render.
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
    // The 594 side runs along x and the 420 side along y, both centred on pixel (150, 75): 150 ±
    // 297 and 75 ± 210.
    EXPECT_EQ(rects[2].Points, (TPts{{-147, 285}, {447, -135}}));
    EXPECT_EQ(rects[2].Pen.Color, ScreenPen(9));
    canvas.ClearCalls();
    // A factor of 0 leaves out the page outline, back to background and paper outline.
    PrintBairitu = 0;
    DrawLayout(canvas);
    EXPECT_EQ(canvas.Named("Rectangle").size(), 2u);
}

TEST_F(LayoutTest, ARectangleViewDrawsItsFrameThenItsClippedContent)
{
    const int32_t v = AddRectView(Lay(), {-20, -10, 20, 10}, {10, 5});
    // A second construction line, drawn below as the vertical at pixel x = 150.
    Lay().Sen.push_back({1230, 0, -100, 0, 100});
    Lay().SenHigh = 1;
    SenArr.push_back(JwwSen(-5, 0, 5, 0, JwwEntityHead(2)));
    DrawLayout(canvas);
    // Calls rather than Drawing, so MoveTo calls appear and are filtered out; the first two calls
    // are background and outline.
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
    // Content is placed from the view origin (160, 80): paper (-5, 0)..(5, 0) lands at x 155..165
    // on row 80.
    EXPECT_EQ(lines[0].Points, (TPts{{155, 80}, {165, 80}}));
    EXPECT_EQ(lines[0].Pen.Color, ScreenPen(2));
    EXPECT_EQ(lines[2].Points, (TPts{{150, 150}, {150, 0}}));
    // After the views the origin is back at the base, while CurView still names the last view
    // drawn.
    EXPECT_EQ(OrgPx, BaseOrgPx);
    EXPECT_EQ(CurView, v);
}

TEST_F(LayoutTest, CircleViewsHiddenViewsAndViewsOutsideTheWindowDrawNothing)
{
    // The last argument false adds this view hidden.
    AddRectView(Lay(), {-20, -10, 20, 10}, {}, false);
    const int32_t circle = AddRectView(Lay(), {}, {});
    Lay().Views[circle].ClipKind = 2;
    AddRectView(Lay(), {151, 0, 200, 10}, {});  // right of the window
    AddRectView(Lay(), {0, 0, 10, 10}, {0, 100}); // moved below it
    SenArr.push_back(JwwSen(-200, 0, 200, 0));
    DrawLayout(canvas);
    // Only background and paper outline: none of the four views gets a frame or a clip.
    EXPECT_EQ(canvas.Named("Rectangle").size(), 2u);
    EXPECT_TRUE(canvas.Named("SelectClipRgn").empty());
}

TEST_F(LayoutTest, AViewThatOnlyTouchesTheWindowIsDrawn)
{
    // The window ends at x = 150, so a view starting exactly there counts as inside, and its frame
    // is the third rectangle.
    AddRectView(Lay(), {150, 0, 200, 10}, {});
    DrawLayout(canvas);
    EXPECT_EQ(canvas.Named("Rectangle").size(), 3u);
}

TEST_F(LayoutTest, ViewsAreDrawnOnlyWhenTheLayoutHasMoreThanViewZero)
{
    // View 0 gets a shown flag, a clip kind and a rectangle, yet with no other view in the layout
    // it is not framed.
    Lay().ViewShow[0] = true;
    Lay().Views[0].ClipKind = 1;
    Lay().Shikaku[0] = {1200, -20, -10, 20, 10};
    DrawLayout(canvas);
    EXPECT_EQ(canvas.Named("Rectangle").size(), 2u);
}

TEST_F(LayoutTest, TheBasePassIsGreyWithEveryLayerAndTheViewsSeeBaseShowTwo)
{
    // BaseShow 1 asks for a grey pass of the whole drawing under the views; the view pass runs
    // with 2, and the value is 1 again afterwards.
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
    // Paper y = 2 is row 75 - 2 = 73, as this view has no offset.
    EXPECT_EQ(lines[2].Points, (TPts{{140, 73}, {160, 73}}));
    EXPECT_EQ(BaseShow, 1);
}

TEST_F(LayoutTest, ARenderThatBeginsWithZeroLeavesZero)
{
    AddRectView(Lay(), {-50, -20, 50, 20}, {});
    DrawLayout(canvas);
    // With no base pass the value stays 0.
    EXPECT_EQ(BaseShow, 0);
}

TEST_F(LayoutTest, PrintingDrawsOnlyTheContentAndGreyLayersStayGrey)
{
    Printing = true;
    const int32_t v = AddRectView(Lay(), {-50, -20, 50, 20}, {});
    // Group 1 is grey in this view, so the first line, JwwEntityHead(2, 0, 1) on group 1, prints
    // grey and the second prints in printer colour 2.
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
        // Any non-null region counts as clipped; null clears it.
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
    // The error leaves DrawLayout, yet the checks below show the cleanup ran: BaseShow back from
    // the view pass, origin back from the offset view, and a final SelectClipRgn with no region.
    EXPECT_THROW(DrawLayout(failing), std::runtime_error);
    EXPECT_EQ(BaseShow, 1);
    EXPECT_EQ(OrgPx, BaseOrgPx);
    ASSERT_FALSE(failing.Named("SelectClipRgn").empty());
    EXPECT_FALSE(failing.Named("SelectClipRgn").back().Clip);
}

TEST_F(LayoutTest, WithoutACurrentLayoutOnlyTheSheetIsDrawn)
{
    // No layout has index 3, so there are no views or construction lines to draw.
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
    // Block 1 holds one point at (1, 1); BlockArr places the block at (0, 0).
    JwwBlockList->AddBlockDef(def);
    JwwBlockList->AddTen(JwwTen(1, 1));
    canvas.ClearCalls();
    TBlockBudget budget;
    // Called directly with a fresh budget, so no background or outline calls precede the entity
    // kinds.
    DrawJwwData(canvas, budget);
    EXPECT_EQ(Names(canvas.Drawing()), (std::vector<std::string>{"Polygon", "Ellipse", "LineTo", "Ellipse"}));
    EXPECT_EQ(canvas.Drawing()[1].Brush.Style, bsSolid); // the block's point
    EXPECT_EQ(canvas.Drawing()[3].Brush.Style, bsClear); // the circle
}

// ---- rendered pixels ----

TEST_F(LayoutTest, PixelsOfAViewFrameClipAndOffset)
{
    // The cut-out (-20, -10) .. (20, 10) moved by (30, -5): pixels 160 .. 199 x 60 .. 79.
    AddRectView(Lay(), {-20, -10, 20, 10}, {30, -5});
    // Colour 2 draws five pixels thick, so the clip shows at the cut-out's top row.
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
    // The construction line is XORed onto what lies beneath: onto grey where it crosses the base
    // line at row 105 (paper y -30), onto the background at row 20.
    EXPECT_EQ(canvas.Pixel(150, 105), kGrey ^ kLayColor);
    EXPECT_EQ(canvas.Pixel(150, 20), kBack ^ kLayColor);
}

TEST_F(LayoutTest, PixelsOfAPrintHaveNoBackgroundOutlinesFramesOrConstructionLines)
{
    // The colour a RecordingCanvas holds before anything is drawn.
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
    // Only the entity line reaches the bitmap, paper y 5 at row 70, in printer colour 2.
    EXPECT_EQ(canvas.Pixel(150, 70), PrinterPen(2));
}

} // namespace
