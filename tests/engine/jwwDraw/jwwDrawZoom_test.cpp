/*
 * Tests for zooming around a point, the limits that refuse a zoom, and the helpers for the sheet
 * in pixels and the window centre. The fixture starts at Zoom 2 with ViewWin covering the 300 x
 * 150 bitmap. One step in multiplies Zoom by 1.5 and one step out by 0.66, and ViewWin is
 * recomputed so the chosen point stays put. Each zoom that happens renders to the recording
 * canvas, while a refused one records no call.
 */
#include "engine/jwwDraw/jwwDrawZoom.h"

#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawView.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/RenderFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testsupport;

namespace {

class ZoomTest : public TRenderTest {
protected:
    void SetUp() override
    {
        TRenderTest::SetUp();
        Zoom = 2;
        ViewWin = {-75, -37.5, 75, 37.5}; // the 300 x 150 bitmap at Zoom 2
    }
    // The paper point under a paint-box pixel.
    static TDPoint UnderMouse(TPoint m)
    {
        return {(m.X + kBmpWidth / 3.0) / Zoom + ViewWin.X1,
                ViewWin.Y2 - (m.Y + kBmpHeight / 3.0) / Zoom};
    }
    RecordingCanvas canvas{kBmpWidth, kBmpHeight};
};

TEST_F(ZoomTest, GetViewWinCenter)
{
    // The centre is the midpoint and the sizes are absolute spans even with X1 above X2: (10 + 2)
    // / 2 = 6 and |2 − 10| = 8.
    ViewWin = {10, -4, 2, 8};
    TDPoint c;
    double w = 0, h = 0;
    GetViewWinCenter(c, w, h);
    EXPECT_EQ(c, (TDPoint{6, 2}));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 12);
}

TEST_F(ZoomTest, PaperPxRectIsTheSheetAtKPixelsPerMillimetre)
{
    TRect r;
    // At K pixels per millimetre the rectangle spans the sheet times K, here 1682 x 1188 around
    // the point.
    PaperPxRect(r, 0, 0, 2); // A1: 841 x 594
    EXPECT_EQ(r, (TRect{-841, -594, 841, 594}));
    PaperPxRect(r, 10.25, 5.25, 1);
    EXPECT_EQ(r.Right - r.Left, 841);
    EXPECT_EQ(r.Bottom - r.Top, 594);
    PaperPxRect(r, 10, 5, 1); // the reference point shifts the rounding
    // This rounds to 842 pixels wide, one more than with the 0.25 offsets.
    EXPECT_EQ(r, (TRect{-431, -292, 411, 302}));
}

TEST_F(ZoomTest, InAtTheCentreKeepsItAndShrinksTheWindowToTwoThirds)
{
    // Zoom 2 × 1.5 = 3, and the 150-millimetre-wide window narrows to 100.
    ZoomInAt(canvas, {0, 0});
    EXPECT_DOUBLE_EQ(Zoom, 3);
    EXPECT_DOUBLE_EQ(ViewWin.X1, -50);
    EXPECT_DOUBLE_EQ(ViewWin.X2, 50);
    EXPECT_DOUBLE_EQ(ViewWin.Y1, -25);
    EXPECT_DOUBLE_EQ(ViewWin.Y2, 25);
    EXPECT_FALSE(canvas.Drawing().empty()); // rendered
}

TEST_F(ZoomTest, OutAtTheCentreKeepsItAndGrowsTheWindow)
{
    ZoomOutAt(canvas, {0, 0});
    EXPECT_DOUBLE_EQ(Zoom, 1.32);
    EXPECT_DOUBLE_EQ(ViewWin.X1, -150 / 1.32);
    EXPECT_DOUBLE_EQ(ViewWin.X2, 150 / 1.32);
    EXPECT_DOUBLE_EQ(ViewWin.Y1, -75 / 1.32);
    EXPECT_DOUBLE_EQ(ViewWin.Y2, 75 / 1.32);
    EXPECT_FALSE(canvas.Drawing().empty());
}

TEST_F(ZoomTest, InKeepsThePaperPointUnderTheMouse)
{
    const TPoint mouse{20, 40}; // paint box 100 x 50
    // d runs from the mouse to the centre (50, 25) of the 100 x 50 paint box; the paper point
    // under the mouse must not move.
    const TPoint d{50 - mouse.X, 25 - mouse.Y};
    const TDPoint before = UnderMouse(mouse);
    ZoomInAt(canvas, d);
    const TDPoint after = UnderMouse(mouse);
    EXPECT_NEAR(after.X, before.X, 1e-9);
    EXPECT_NEAR(after.Y, before.Y, 1e-9);
}

TEST_F(ZoomTest, OneNotchInAndOneOutGiveNinetyNineHundredths)
{
    ZoomInAt(canvas, {10, -5});
    ZoomOutAt(canvas, {10, -5});
    // 1.5 × 0.66 = 0.99, so a step in and a step out lose one percent.
    EXPECT_DOUBLE_EQ(Zoom, 2 * 0.99);
}

TEST_F(ZoomTest, InStopsWhenTheSheetWouldExceed800000Pixels)
{
    // A1's 841 mm at 1.5 x 634 = 799791 pixels; at 1.5 x 635 = 801053.
    Zoom = 634;
    EXPECT_TRUE(CanZoomIn());
    Zoom = 635;
    EXPECT_FALSE(CanZoomIn());
    const TDRect win = ViewWin;
    ZoomInAt(canvas, {7, 7});
    EXPECT_EQ(Zoom, 635);
    EXPECT_EQ(ViewWin, win);
    EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(ZoomTest, OutStopsBelowTenPixels)
{
    SetPaperSize(4); // A4: 297 x 210
    Zoom = 0.08;     // 210 mm at 0.66 x 0.08 = 11.1 pixels
    EXPECT_TRUE(CanZoomOut());
    Zoom = 0.06;     // 8.3 pixels
    EXPECT_FALSE(CanZoomOut());
    const TDRect win = ViewWin;
    ZoomOutAt(canvas, {7, 7});
    EXPECT_EQ(Zoom, 0.06);
    EXPECT_EQ(ViewWin, win);
    EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(ZoomTest, NoZoomCannotBeZoomed)
{
    // With Zoom 0, meaning a fit is pending, both directions are refused.
    Zoom = 0;
    EXPECT_FALSE(CanZoomIn());
    EXPECT_FALSE(CanZoomOut());
}

} // namespace

TEST_F(ZoomTest, LimitZoomKeepsTheSheetWithinTheWheelsLimits)
{
    // A1 (841 x 594): at most 800000 / 841 and at least 10 / 594 pixels a millimetre.
    const double highest = 800000.0 / 841, lowest = 10.0 / 594;
    const struct {
        double K, Expected;
    } cases[] = {
        {2, 2}, {highest, highest}, {highest * 2, highest}, {1e308 * 10, highest},
        {lowest, lowest}, {lowest / 2, lowest}, {0, lowest}, {-3, lowest}, {std::nan(""), lowest},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LimitZoom(c.K), c.Expected) << c.K;
}
