/*
 * Tests for the view helpers: paper-to-pixel mapping, paper sizes, fitting the off-screen bitmap
 * and view window to a paint box, loading a drawing, and the tool shapes. The tests set the shared
 * view globals (Zoom, OrgPx, ViewWin, BmpSize, ViewReady, PaperNo) directly, so each one sets what
 * it relies on after TRenderTest prepares the rest. FakePaintBox reports a fixed size and counts
 * Invalidate calls. RecordingCanvas keeps each drawing call with its pen and brush next to the
 * pixels it produced.
 */
#include "engine/jwwDraw/jwwDrawView.h"

#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "platform/runtime/InOutError.h"
#include "tests/support/JwwModel.h"
#include "tests/support/JwwSamples.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/RenderFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class ViewTest : public TRenderTest {
protected:
};

// Pixel x is OrgPx.X + x·Zoom and pixel y is OrgPx.Y − y·Zoom: (10, 5) gives (100 + 20, 200 − 10)
// = (120, 190). Halves round away from zero, and results past the int range clamp to its largest
// value.
TEST_F(ViewTest, PaperToPxScalesShiftsAndRoundsHalvesAwayFromZero)
{
    Zoom = 2;
    OrgPx = {100, 200};
    const struct {
        TDPoint p;
        TPoint px;
    } cases[] = {
        {{10, 5}, {120, 190}},
        {{-0.25, 0}, {100, 200}}, // 99.5 rounds to 100
        {{-0.75, 0}, {99, 200}},  // 98.5 rounds to 99
        {{0, 0.25}, {100, 200}},  // 199.5 rounds to 200
        {{0, -0.25}, {100, 201}}, // 200.5 rounds to 201
        {{1e12, -1e12}, {2147483647, 2147483647}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaperToPx(c.p), c.px) << c.p.X << ", " << c.p.Y;
}

TEST_F(ViewTest, SetDPointSetsBothCoordinates)
{
    TDPoint p;
    SetDPoint(p, 3.5, -2);
    EXPECT_EQ(p, (TDPoint{3.5, -2}));
}

// Codes 0 to 4 set both the size and PaperNo. Codes 8 to 14 set larger sizes, and 5 to 7, 15 and
// anything else fall back to 1189 x 841; none of these touch PaperNo.
TEST_F(ViewTest, SetPaperSizeByCode)
{
    const struct {
        uint32_t code;
        double w, h;
        int32_t paperNo; // -1: left as it was
    } cases[] = {
        {0, 1189, 841, 0},         {1, 841, 594, 1},      {2, 594, 420, 2},
        {3, 420, 297, 3},          {4, 297, 210, 4},      {5, 1189, 841, -1},
        {6, 1189, 841, -1},        {7, 1189, 841, -1},    {8, 1682, 1189, -1},
        {9, 2378, 1682, -1},       {10, 3364, 2378, -1},  {11, 4756, 3364, -1},
        {12, 10000, 7073, -1},     {13, 50000, 35366, -1}, {14, 100000, 70732, -1},
        {15, 1189, 841, -1},       {99, 1189, 841, -1},   {0xFFFFFFFF, 1189, 841, -1},
    };
    for (const auto& c : cases) {
        // A marker value shows whether SetPaperSize changed PaperNo.
        PaperNo = 77;
        SetPaperSize(c.code);
        EXPECT_EQ(PaperSize[kSizeWidth], c.w) << c.code;
        EXPECT_EQ(PaperSize[kSizeHeight], c.h) << c.code;
        EXPECT_EQ(PaperNo, c.paperNo < 0 ? 77 : c.paperNo) << c.code;
    }
}

// Paint box of fixed size that counts how often it is invalidated.
class FakePaintBox : public TViewPaintBox {
public:
    FakePaintBox(int w, int h) : w_(w), h_(h) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void Invalidate() override { ++invalidated; }
    int invalidated = 0;

private:
    int w_, h_;
};

// Zoom 0 fits the sheet by its tighter side: 600/594 for the height is below 900/841 for the
// width. The bitmap is three times the box each way, and the window is half of it over Zoom: 2700
// / 2 / (600/594) = 1336.5 and 1800 / 2 / (600/594) = 891.
TEST_F(ViewTest, ResizeViewFitsTheSheetWhenZoomIsZero)
{
    ViewReady = true;
    Zoom = 0;
    SetPaperSize(1);
    FakePaintBox box(900, 600);
    ResizeView(box);
    EXPECT_DOUBLE_EQ(Zoom, 600.0 / 594);
    EXPECT_EQ(BmpSize, (std::array<int32_t, 2>{1800, 2700}));
    EXPECT_DOUBLE_EQ(ViewWin.X1, -1336.5);
    EXPECT_DOUBLE_EQ(ViewWin.Y1, -891);
    EXPECT_DOUBLE_EQ(ViewWin.X2, 1336.5);
    EXPECT_DOUBLE_EQ(ViewWin.Y2, 891);
    EXPECT_EQ(box.invalidated, 1);
}

// A set Zoom is kept, and the 600 x 300 bitmap at Zoom 3 spans 200 x 100 millimetres centred on
// the origin.
TEST_F(ViewTest, ResizeViewKeepsAZoomAndCentresTheSheet)
{
    ViewReady = true;
    Zoom = 3;
    FakePaintBox box(200, 100);
    ResizeView(box);
    EXPECT_EQ(Zoom, 3);
    EXPECT_EQ(ViewWin, (TDRect{-100, -50, 100, 50}));
}

// Before ViewReady is set, and afterwards for a box with zero width or height, ResizeView changes
// no global and invalidates nothing.
TEST_F(ViewTest, ResizeViewDoesNothingBeforeTheViewIsReadyOrWithoutArea)
{
    const TDRect win = ViewWin;
    const auto bmp = BmpSize;
    Zoom = 0;
    FakePaintBox box(900, 600);
    ResizeView(box);
    ViewReady = true;
    for (FakePaintBox empty : {FakePaintBox(0, 600), FakePaintBox(900, 0)}) {
        ResizeView(empty);
        EXPECT_EQ(empty.invalidated, 0);
    }
    EXPECT_EQ(box.invalidated, 0);
    EXPECT_EQ(Zoom, 0);
    EXPECT_EQ(ViewWin, win);
    EXPECT_EQ(BmpSize, bmp);
}

TEST_F(ViewTest, ResetViewWinKeepsTheWindowWhileZoomIsZero)
{
    Zoom = 0;
    const TDRect win = ViewWin;
    ResetViewWin();
    EXPECT_EQ(ViewWin, win);
}

// The flags start at values LoadJww should change, so each test can see which ones it reset.
class LoadJwwTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ResetJwwModel();
        Zoom = 3;
        ViewReady = false;
        Gesture = true;
        ZoomRectShown = true;
    }
    TempDir dir;
};

// A loaded drawing fills SenArr and sets Zoom to 0 so the next ResizeView fits the sheet. It also
// marks the view ready and clears both the gesture and zoom-rectangle flags.
TEST_F(LoadJwwTest, ReadsTheDrawingAndLeavesTheNextResizeToFitIt)
{
    EXPECT_TRUE(LoadJww(dir.Write("base.jww", JwwMixedBytes(50))));
    EXPECT_FALSE(SenArr.empty());
    EXPECT_EQ(Zoom, 0);
    EXPECT_TRUE(ViewReady);
    EXPECT_FALSE(Gesture);
    EXPECT_FALSE(ZoomRectShown);
}

// A missing file and a wrong magic both return false, yet the view is reset all the same.
TEST_F(LoadJwwTest, PassesOnARefusedDrawing)
{
    EXPECT_FALSE(LoadJww(dir.File("missing.jww")));
    EXPECT_FALSE(LoadJww(dir.Write("other.jww", "NotAJww.........")));
    EXPECT_EQ(Zoom, 0);
    EXPECT_TRUE(ViewReady);
}

// A truncated file throws after Gesture has been cleared, while Zoom and ViewReady keep their old
// values, so those two change only once reading ends without an error.
TEST_F(LoadJwwTest, AReadErrorLeavesTheView)
{
    const std::string bytes = JwwMixedBytes(50);
    const std::string cut = dir.Write("cut.jww", bytes.substr(0, bytes.size() / 2));
    EXPECT_THROW(LoadJww(cut), platform::EInOutError);
    EXPECT_EQ(Zoom, 3);
    EXPECT_FALSE(ViewReady);
    EXPECT_FALSE(Gesture);
}

// Shapes on a 300 x 150 bitmap, one pixel per millimetre.
class ToolShapeTest : public ViewTest {
protected:
    RecordingCanvas canvas{kBmpWidth, kBmpHeight, clBlack};
};

// A code above 1000 draws in pmCopy, any other in pmXor; here code 1200 gives a layer-coloured
// rectangle outline with a clear brush.
TEST_F(ToolShapeTest, CopyModeAboveOneThousandXorOtherwise)
{
    DrawToolShape(canvas, {10, 20}, {40, 5}, 1200, 0);
    DrawToolShape(canvas, {50, 20}, {80, 5}, 200, 0);
    const auto rects = canvas.Named("Rectangle");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].Points, (std::vector<TPoint>{{10, 20}, {40, 5}}));
    EXPECT_EQ(rects[0].Pen, (TPen{kLayColor, 0, psSolid, pmCopy}));
    EXPECT_EQ(rects[0].Brush.Style, bsClear);
    EXPECT_EQ(rects[1].Pen.Mode, pmXor);
    EXPECT_EQ(canvas.Pixel(10, 10), kLayColor);
    EXPECT_EQ(canvas.Pixel(50, 10), kLayColor); // XOR on black
}

TEST_F(ToolShapeTest, XorShapesVanishWhenDrawnTwice)
{
    const QImage before = canvas.Picture().copy();
    // Drawing any XOR shape a second time at the same points restores the picture, so a
    // rubber-band shape is erased by redrawing it.
    for (int code : {200, 210, 230, 231, 300, 170}) {
        DrawToolShape(canvas, {60, 70}, {90, 40}, code, 0);
        EXPECT_NE(canvas.Picture(), before) << code;
        DrawToolShape(canvas, {60, 70}, {90, 40}, code, 0);
        EXPECT_EQ(canvas.Picture(), before) << code;
    }
}

TEST_F(ToolShapeTest, CircleAroundP1ThroughP2)
{
    // The radius is the distance from P1 to P2, √(3² + 4²) = 5, giving the box (95, 65)–(105, 55)
    // around (100, 60).
    DrawToolShape(canvas, {100, 60}, {103, 64}, 210, 0);
    const auto e = canvas.Named("Ellipse");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Points, (std::vector<TPoint>{{95, 65}, {105, 55}}));
}

TEST_F(ToolShapeTest, LinesStretchOverThePaintBoxOrTheBitmap)
{
    // Code 230 draws a horizontal line through P1 across the 100-pixel paint box width; 231 draws
    // a vertical line through P1 over the 150-pixel bitmap height, from bottom to top.
    DrawToolShape(canvas, {10, 10}, {20, 10}, 230, 0);
    DrawToolShape(canvas, {10, 10}, {10, 20}, 231, 0);
    const auto lines = canvas.Named("LineTo");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Points, (std::vector<TPoint>{{0, 10}, {100, 10}}));
    EXPECT_EQ(lines[1].Points, (std::vector<TPoint>{{10, 150}, {10, 0}}));
}

TEST_F(ToolShapeTest, ALineThroughOnePointLeavesThePictureUnchanged)
{
    const QImage before = canvas.Picture().copy();
    // With P1 equal to P2, neither line code changes the picture.
    DrawToolShape(canvas, {30, 30}, {30, 30}, 230, 0);
    DrawToolShape(canvas, {30, 30}, {30, 30}, 231, 0);
    EXPECT_EQ(canvas.Picture(), before);
}

TEST_F(ToolShapeTest, MovedViewFrameInPaintBoxPixels)
{
    Zoom = 2;
    OrgPx = {150, 75};
    const int32_t v = AddRectView(Lays[0], {-10, -5, 10, 5}, {3, 2});
    DrawToolShape(canvas, {10, 10}, {14, 7}, 250, v);
    const auto rects = canvas.Named("Rectangle");
    ASSERT_EQ(rects.size(), 1u);
    // Corners (-7, -7) and (13, 3) on paper are bitmap pixels (136, 89) and
    // (176, 69); moved by (4, -3) less the paint box (100, 50).
    EXPECT_EQ(rects[0].Points, (std::vector<TPoint>{{40, 36}, {80, 16}}));
    EXPECT_EQ(rects[0].Pen.Mode, pmXor);
}

TEST_F(ToolShapeTest, MovedFrameOfAViewThatDoesNotExistDrawsNothing)
{
    // Views 5 and −1 do not exist, so code 250 records no call at all.
    DrawToolShape(canvas, {10, 10}, {14, 7}, 250, 5);
    DrawToolShape(canvas, {10, 10}, {14, 7}, 250, -1);
    EXPECT_TRUE(canvas.Drawing().empty());
}

// Handles are circles of radius 4 and 8 around P1. The inner circle is in the transform colour for
// 171, 1174 and 1273 and in the layer colour for 170, 270 and 1170, and codes above 1000 again use
// pmCopy.
TEST_F(ToolShapeTest, HandlesAreTwoCirclesTheActiveOneInTheTransformColour)
{
    const struct {
        int code;
        TColor color;
        TPenMode mode;
    } cases[] = {
        {170, kLayColor, pmXor},     {270, kLayColor, pmXor},     {1170, kLayColor, pmCopy},
        {171, kTransColor, pmXor},   {1174, kTransColor, pmCopy}, {1273, kTransColor, pmCopy},
    };
    for (const auto& c : cases) {
        canvas.ClearCalls();
        DrawToolShape(canvas, {50, 50}, {0, 0}, c.code, 0);
        const auto e = canvas.Named("Ellipse");
        ASSERT_EQ(e.size(), 2u) << c.code;
        EXPECT_EQ(e[0].Points, (std::vector<TPoint>{{46, 46}, {54, 54}})) << c.code;
        EXPECT_EQ(e[1].Points, (std::vector<TPoint>{{42, 42}, {58, 58}})) << c.code;
        EXPECT_EQ(e[0].Pen.Color, c.color) << c.code;
        EXPECT_EQ(e[0].Pen.Mode, c.mode) << c.code;
        EXPECT_EQ(e[0].Brush.Style, bsClear) << c.code;
    }
}

TEST_F(ToolShapeTest, SegmentAndUnknownCodes)
{
    // Code 300 is a plain segment from P1 to P2; every code listed after it draws nothing.
    DrawToolShape(canvas, {5, 6}, {25, 16}, 300, 0);
    const auto lines = canvas.Named("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Points, (std::vector<TPoint>{{5, 6}, {25, 16}}));
    canvas.ClearCalls();
    for (int code : {0, 175, 220, 1301, 2200})
        DrawToolShape(canvas, {5, 6}, {25, 16}, code, 0);
    EXPECT_TRUE(canvas.Drawing().empty());
}

TEST_F(ToolShapeTest, HandleCircleShrinksWithZoomBelowOne)
{
    const struct {
        double zoom;
        int radius;
    } cases[] = {{0.5, 4}, {2, 8}, {1, 8}, {0.3, 2}};
    for (const auto& c : cases) {
        Zoom = c.zoom;
        canvas.ClearCalls();
        canvas.Brush.Style = bsSolid;
        DrawHandleCircle(canvas, {20, 20}, 8);
        const auto e = canvas.Named("Ellipse");
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].Points, (std::vector<TPoint>{{20 - c.radius, 20 - c.radius},
                                                    {20 + c.radius, 20 + c.radius}}))
            << c.zoom;
        EXPECT_EQ(e[0].Brush.Style, bsClear);
    }
}

TEST_F(ToolShapeTest, ZoomAndTransformFramesAreXorRectangles)
{
    // The zoom frame uses kZoomFrameColor and the transform frame kTransColor; both are XOR
    // rectangles with no fill.
    DrawZoomFrame(canvas, {1, 2}, {30, 40});
    DrawTransFrame(canvas, {3, 4}, {50, 60});
    const auto rects = canvas.Named("Rectangle");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].Pen, (TPen{kZoomFrameColor, 0, psSolid, pmXor}));
    EXPECT_EQ(rects[1].Pen, (TPen{kTransColor, 0, psSolid, pmXor}));
    EXPECT_EQ(rects[1].Points, (std::vector<TPoint>{{3, 4}, {50, 60}}));
    EXPECT_EQ(rects[0].Brush.Style, bsClear);
}

} // namespace
