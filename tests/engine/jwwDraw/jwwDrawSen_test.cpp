/*
 * Checks how DrawSen and DrawTen draw lines and points in view 1 on a recording canvas. The tests
 * cover the pen set from each entity head and which entities are skipped: hidden layers, cut-out
 * edges, colour 9 in a print, temporary points and line types above 64. A line is stroked in one
 * of three ways: one LineTo when solid, one path and polyline per dash when its type has a usable
 * dash table, or a zig-zag polyline when its type has a random-line pattern. Paper (x, y) maps to
 * pixel (150 + Zoom * x, 75 - Zoom * y), and Printing switches the dash and random-line tables to
 * their printer versions.
 */
#include "engine/jwwDraw/jwwDrawSen.h"

#include "engine/TABPGDLG.h"
#include "engine/UnitGvar.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RenderFixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace testsupport;

namespace {

using TPts = std::vector<TPoint>;

// Entities drawn in view 1, whose cut-out (-100, -60) .. (100, 60) has no offset,
// at one pixel per millimetre: paper (x, y) is pixel (150 + x, 75 - y).
class EntityTest : public TRenderTest {
protected:
    void SetUp() override
    {
        TRenderTest::SetUp();
        CurView = AddRectView(Lays[0], {-100, -60, 100, 60}, {});
        CurViewRect = {-100, -60, 100, 60};
    }
    RecordingCanvas canvas{kBmpWidth, kBmpHeight, clWhite};
};

TEST_F(EntityTest, ASolidLineIsOneSegment)
{
    // The line (-10, 5)..(20, 5) maps to pixels (140, 70)..(170, 70), and the brush is left clear.
    DrawSen(canvas, JwwSen(-10, 5, 20, 5, JwwEntityHead(3)));
    const auto calls = canvas.Drawing();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Name, "LineTo");
    EXPECT_EQ(calls[0].Points, (TPts{{140, 70}, {170, 70}}));
    EXPECT_EQ(calls[0].Pen.Color, ScreenPen(3));
    EXPECT_EQ(calls[0].Brush.Style, bsClear);
    EXPECT_EQ(canvas.Pixel(150, 70), ScreenPen(3));
}

TEST_F(EntityTest, ColourNineLinesAreLeftOutOfAPrint)
{
    DrawSen(canvas, JwwSen(-10, 5, 20, 5, JwwEntityHead(9)));
    EXPECT_EQ(canvas.Named("LineTo").size(), 1u);
    canvas.ClearCalls();
    Printing = true;
    DrawSen(canvas, JwwSen(-10, 5, 20, 5, JwwEntityHead(9)));
    EXPECT_TRUE(canvas.Calls().empty());
}

// The top edge y = 60, the left edge x = -100, a point on the right edge and a point on a corner
// are all outside the cut-out.
TEST_F(EntityTest, LinesAndPointsOnTheCutOutsEdgeAreNotDrawn)
{
    DrawSen(canvas, JwwSen(-50, 60, 50, 60));
    DrawSen(canvas, JwwSen(-100, -20, -100, 20));
    DrawTen(canvas, JwwTen(100, 0));
    DrawTen(canvas, JwwTen(-100, -60));
    EXPECT_TRUE(canvas.Drawing().empty());
}

TEST_F(EntityTest, HiddenLayersAreNotDrawn)
{
    Lays[0].Views[CurView].Groups[0].Layers[2].LayState = 0;
    DrawSen(canvas, JwwSen(-10, 5, 20, 5, JwwEntityHead(3, 2)));
    DrawTen(canvas, JwwTen(0, 0, JwwEntityHead(3, 2)));
    EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(EntityTest, TypeThirtyOneIsSolidEvenWithADashTable)
{
    Dash[31] = {4, 2};
    DrawSen(canvas, JwwSen(0, 0, 20, 0, JwwEntityHead(1, 0, 0, 31)));
    const auto calls = canvas.Drawing();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Name, "LineTo");
}

// The pen is still set from the head before the type is rejected, so the canvas ends with colour
// 4.
TEST_F(EntityTest, TypesAboveSixtyFourAreNotDrawnButSetThePen)
{
    canvas.Pen.Color = clBlack;
    DrawSen(canvas, JwwSen(0, 0, 20, 0, JwwEntityHead(4, 0, 0, 65)));
    EXPECT_TRUE(canvas.Drawing().empty());
    EXPECT_EQ(canvas.Pen.Color, ScreenPen(4));
}

// On screen the {4, 2} table along 20 pixels gives dashes 0..4, 6..10, 12..16 and 18..20, the last
// one cut at the line's end. Each dash is stroked as its own path, and the pen is left
// non-geometric afterwards. In a print {8, 2} gives only 0..8 and 10..18, because the gap fills
// 18..20.
TEST_F(EntityTest, DashedLinesWalkTheirDashTable)
{
    Dash[2] = {4, 2};
    PrDash[2] = {8, 2};
    DrawSen(canvas, JwwSen(0, 0, 20, 0, JwwEntityHead(5, 0, 0, 2)));
    std::vector<std::string> head;
    for (size_t i = 0; i < 4; ++i)
        head.push_back(canvas.Calls()[i].Name);
    EXPECT_EQ(head, (std::vector<std::string>{"BeginPath", "MoveTo", "LineTo", "EndPath"}));
    std::vector<TPts> dashes;
    for (const TCanvasCall& c : canvas.Named("Polyline"))
        dashes.push_back(c.Points);
    EXPECT_EQ(dashes, (std::vector<TPts>{{{150, 75}, {154, 75}},
                                         {{156, 75}, {160, 75}},
                                         {{162, 75}, {166, 75}},
                                         {{168, 75}, {170, 75}}}));
    EXPECT_EQ(canvas.Named("StrokePath").size(), 4u);
    EXPECT_EQ(canvas.Named("Polyline")[0].Pen.Color, ScreenPen(5));
    EXPECT_EQ(canvas.Pixel(152, 75), ScreenPen(5));
    EXPECT_EQ(canvas.Pixel(155, 75), clWhite);
    EXPECT_FALSE(canvas.Pen.Geometric);

    canvas.ClearCalls();
    Printing = true;
    DrawSen(canvas, JwwSen(0, 0, 20, 0, JwwEntityHead(5, 0, 0, 2)));
    dashes.clear();
    for (const TCanvasCall& c : canvas.Named("Polyline"))
        dashes.push_back(c.Points);
    EXPECT_EQ(dashes, (std::vector<TPts>{{{150, 75}, {158, 75}}, {{160, 75}, {168, 75}}}));
}

// Types 0, 10, 20, 40 and 64 have no dash entry, and types 3 to 6 have zero, NaN, too short and
// negative lengths. Each of them is drawn as a single solid LineTo.
TEST_F(EntityTest, TypesWithoutAUsableDashTableAreSolid)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Dash[3] = {0, 0};
    Dash[4] = {nan, 2};
    Dash[5] = {0.25, 0.25}; // half a pixel a pass at width 1
    Dash[6] = {-1, 3};
    for (uint8_t type : {0, 10, 20, 3, 4, 5, 6, 40, 64}) {
        canvas.ClearCalls();
        DrawSen(canvas, JwwSen(0, 0, 20, 0, JwwEntityHead(1, 0, 0, type)));
        const auto calls = canvas.Drawing();
        ASSERT_EQ(calls.size(), 1u) << int(type);
        EXPECT_EQ(calls[0].Name, "LineTo") << int(type);
    }
}

// The 25-pixel line holds two whole pitches of 10, so one inner vertex sits at 10, three pixels to
// the left for pattern position 1, before the end. The 9-pixel line holds no whole pitch and stays
// straight.
TEST_F(EntityTest, RandomLinesZigZagAtThePitch)
{
    LtypePat[11] = "1";
    LtypePitch[11] = 10;
    RandAmp[11] = 3;
    DrawSen(canvas, JwwSen(0, 0, 25, 0, JwwEntityHead(1, 0, 0, 11)));
    DrawSen(canvas, JwwSen(0, 0, 9, 0, JwwEntityHead(1, 0, 0, 11)));
    const auto lines = canvas.Named("Polyline");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Points, (TPts{{150, 75}, {160, 72}, {175, 75}}));
    EXPECT_EQ(lines[1].Points, (TPts{{150, 75}, {159, 75}}));
    EXPECT_EQ(lines[0].Pen.Style, psSolid);
}

// Seventy pixels at pitch 2 give 35 pitches, so the polyline has 34 inner vertices plus both ends.
// Position 1 reads '1' and goes left. Positions 2..32 lie beyond the one-character pattern and go
// right, and vertex 33 starts again at position 1.
TEST_F(EntityTest, RandomLinePatternPositionsRunOneToThirtyTwo)
{
    LtypePat[12] = "1";
    LtypePitch[12] = 2;
    RandAmp[12] = 1;
    DrawSen(canvas, JwwSen(0, 0, 70, 0, JwwEntityHead(1, 0, 0, 12))); // 35 pitches
    const auto lines = canvas.Named("Polyline");
    ASSERT_EQ(lines.size(), 1u);
    const TPts& q = lines[0].Points;
    ASSERT_EQ(q.size(), 36u);
    EXPECT_EQ(q[1], (TPoint{152, 74})); // position 1: left of the way
    for (size_t i = 2; i <= 32; ++i)
        EXPECT_EQ(q[i], (TPoint{150 + 2 * static_cast<int>(i), 76})) << i;
    EXPECT_EQ(q[33], (TPoint{216, 74})); // position 1 again
    EXPECT_EQ(q[34], (TPoint{218, 76}));
    EXPECT_EQ(q[35], (TPoint{220, 75}));
}

// In the print, the pitch 2.5 divides 10 into four pitches, and the rounded pitch 2 places three
// inner vertices at 2, 4 and 6. They go 2 left, then 2 right for '0', then right again beyond the
// pattern. A screen pitch of 0.4 is also expected to give the straight segment.
TEST_F(EntityTest, RandomLineSettingsOfTheDevice)
{
    LtypePat[13] = "10";
    LtypePitch[13] = 0;    // no settings: the straight segment
    RandAmp[13] = 2;
    PrLtypePitch[13] = 2.5; // rounds to 2; the count uses 2.5; "10" then "0" beyond it
    PrRandAmp[13] = 1.5;    // rounds to 2
    DrawSen(canvas, JwwSen(0, 0, 10, 0, JwwEntityHead(1, 0, 0, 13)));
    Printing = true;
    DrawSen(canvas, JwwSen(0, 0, 10, 0, JwwEntityHead(1, 0, 0, 13)));
    LtypePitch[13] = 0.4;
    Printing = false;
    DrawSen(canvas, JwwSen(0, 0, 10, 0, JwwEntityHead(1, 0, 0, 13)));
    const auto lines = canvas.Named("Polyline");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Points, (TPts{{150, 75}, {160, 75}}));
    EXPECT_EQ(lines[1].Points,
              (TPts{{150, 75}, {152, 73}, {154, 77}, {156, 77}, {160, 75}}));
    EXPECT_EQ(lines[2].Points, (TPts{{150, 75}, {160, 75}}));
}

// At Zoom 10 the point (1, 1) is pixel (160, 65), and the filled disc reaches three pixels from it
// in each direction.
TEST_F(EntityTest, APointIsAFilledDiscInItsPenColour)
{
    Zoom = 10;
    DrawTen(canvas, JwwTen(1, 1, JwwEntityHead(6)));
    const auto e = canvas.Named("Ellipse");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Points, (TPts{{157, 68}, {163, 62}}));
    EXPECT_EQ(e[0].Brush, (TBrush{ScreenPen(6), bsSolid}));
    EXPECT_EQ(canvas.Pixel(160, 65), ScreenPen(6));
}

TEST_F(EntityTest, TemporaryPointsAreNeverDrawn)
{
    CDataTen ten = JwwTen(1, 1, JwwEntityHead(6));
    ten.Temporary = 1;
    DrawTen(canvas, ten);
    EXPECT_TRUE(canvas.Drawing().empty());
}

TEST_F(EntityTest, BasePassPointsAreGreyFilledAndOutlined)
{
    BaseShow = 1;
    CurView = 0;
    Zoom = 10;
    DrawTen(canvas, JwwTen(1, 1, JwwEntityHead(6)));
    const auto e = canvas.Named("Ellipse");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Pen.Color, kGrey);
    EXPECT_EQ(e[0].Brush, (TBrush{kGrey, bsSolid}));
}

// Both draws start from a clear pen and must leave a solid one. The random line starts at pixel
// (100, 105), and the expected pixel (108, 106) is its second vertex: four pixels a pitch along
// the line and one pixel to the right.
TEST_F(EntityTest, PointsAndRandomLinesDrawAfterAClearPen)
{
    Zoom = 10;
    LtypePat[14] = "1";
    LtypePitch[14] = 4;
    RandAmp[14] = 1;
    canvas.Pen.Style = psClear;
    DrawTen(canvas, JwwTen(1, 1, JwwEntityHead(6)));
    EXPECT_EQ(canvas.Named("Ellipse")[0].Pen.Style, psSolid);
    canvas.Pen.Style = psClear;
    DrawSen(canvas, JwwSen(-5, -3, 5, -3, JwwEntityHead(7, 0, 0, 14)));
    EXPECT_EQ(canvas.Named("Polyline")[0].Pen.Style, psSolid);
    EXPECT_EQ(canvas.Pixel(108, 106), ScreenPen(7));
}

} // namespace
