/*
 * Tests dash patterns stroked along polylines and TPath figures against a RecordingCanvas, which
 * logs each call with its pen and can render a picture. Walk strokes a polyline on a 64 x 64
 * canvas and Dashes turns the logged Polyline calls back into point lists, so each case compares
 * the whole sequence of dashes. The tests cover how pattern lengths scale by pen width, how dashes
 * pass corners and round their ends, how dashes off the canvas are dropped without shifting the
 * rest, the pen each dash is stroked with, which patterns are refused, and how a TPath is split
 * into figures.
 */
#include "engine/PathUtils.h"

#include "tests/support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace testsupport;

namespace {

using TDashes = std::vector<std::vector<TPoint>>;

// The points of every dash stroked on the canvas, in order.
TDashes Dashes(const RecordingCanvas& canvas)
{
    TDashes out;
    for (const TCanvasCall& c : canvas.Named("Polyline"))
        out.push_back(c.Points);
    return out;
}

// The last argument true asks for flat end caps, as the cap tests show; false gives round ones.
TDashes Walk(std::vector<TPoint> points, std::vector<double> pattern, int width = 1)
{
    RecordingCanvas canvas(64, 64);
    DrawPatternPolyline(points, canvas, RGB(9, 9, 9), width, pattern, true);
    return Dashes(canvas);
}

struct WalkCase {
    const char* what;
    std::vector<TPoint> points;
    std::vector<double> pattern;
    int width;
    TDashes dashes;
};

TEST(DrawPatternPolyline, WalksDashesAlongThePolyline)
{
    // Each case lists every dash's points. A dash keeps the corners it passes, but one ending
    // exactly on a corner does not carry it into the next dash. With {1e9, 1e9} from x -2e9 the
    // dashes run -2e9 to -1e9 and 0 to 1e9; only the second reaches the canvas and keeps its full
    // end rather than being cut at the edge. At width 2, {2, 1} becomes on 4, off 2, so it matches
    // the first case.
    const WalkCase cases[] = {
        {"on 4, off 2", {{0, 0}, {20, 0}}, {4, 2}, 1,
         {{{0, 0}, {4, 0}}, {{6, 0}, {10, 0}}, {{12, 0}, {16, 0}}, {{18, 0}, {20, 0}}}},
        {"lengths count in pen widths", {{0, 0}, {20, 0}}, {2, 1}, 2,
         {{{0, 0}, {4, 0}}, {{6, 0}, {10, 0}}, {{12, 0}, {16, 0}}, {{18, 0}, {20, 0}}}},
        {"one value: dash and gap alike", {{0, 0}, {0, 12}}, {3}, 1,
         {{{0, 0}, {0, 3}}, {{0, 6}, {0, 9}}}},
        // [3, 1, 2]: on 3, off 1, on 2, off 3, on 1, off 2, on 3 ...
        {"three values swap on and off", {{0, 0}, {16, 0}}, {3, 1, 2}, 1,
         {{{0, 0}, {3, 0}}, {{4, 0}, {6, 0}}, {{9, 0}, {10, 0}}, {{12, 0}, {15, 0}}}},
        {"a dash over a corner bends with it", {{0, 0}, {4, 0}, {4, 10}}, {6, 2}, 1,
         {{{0, 0}, {4, 0}, {4, 2}}, {{4, 4}, {4, 10}}}},
        {"a dash ending on a corner takes the corner once", {{0, 0}, {4, 0}, {4, 10}}, {4, 2}, 1,
         {{{0, 0}, {4, 0}}, {{4, 2}, {4, 6}}, {{4, 8}, {4, 10}}}},
        {"a dash starting on a corner starts there", {{0, 0}, {4, 0}, {4, 10}}, {2, 2}, 1,
         {{{0, 0}, {2, 0}}, {{4, 0}, {4, 2}}, {{4, 4}, {4, 6}}, {{4, 8}, {4, 10}}}},
        // The ends at 2.5 and 3.5 round to the even neighbour.
        {"halves round to even", {{0, 0}, {5, 0}}, {2.5, 1}, 1, {{{0, 0}, {2, 0}}, {{4, 0}, {5, 0}}}},
        {"no dash starts beyond the last point", {{0, 0}, {5, 0}}, {4, 3}, 1, {{{0, 0}, {4, 0}}}},
        {"a zero-length figure", {{3, 3}, {3, 3}}, {4, 2}, 1, {{{3, 3}, {3, 3}}}},
        {"ends far apart on the pixel range, the dash off the canvas left out",
         {{-2000000000, 0}, {2000000000, 0}}, {1e9, 1e9}, 1, {{{0, 0}, {1000000000, 0}}}},
        {"width 0 counts as 1", {{0, 0}, {10, 0}}, {4, 2}, 0, {{{0, 0}, {4, 0}}, {{6, 0}, {10, 0}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Walk(c.points, c.pattern, c.width), c.dashes) << c.what;
}

// Dashes off the canvas are left out: what shows is what a canvas large enough for
// the whole polyline shows in the same place.
TEST(DrawPatternPolyline, DashesOffTheCanvasAreLeftOutAndTheRestKeepTheirPlace)
{
    // Both canvases stroke the same polyline with the pattern starting at its first point, so the
    // small canvas must show exactly the large one's top left corner.
    const std::vector<TPoint> points = {{2, 5}, {300, 5}, {300, 300}, {20, 300}, {20, 10}, {10, 30}};
    for (const auto& pattern : {std::vector<double>{4, 2}, std::vector<double>{3, 1, 2}}) {
        for (const int width : {1, 3}) {
            SCOPED_TRACE(testing::Message() << pattern.size() << " values, width " << width);
            RecordingCanvas small(32, 32), large(320, 320);
            DrawPatternPolyline(points, small, RGB(9, 9, 9), width, pattern, true);
            DrawPatternPolyline(points, large, RGB(9, 9, 9), width, pattern, true);
            // Comparing pixels proves that dropping the dashes off the canvas does not shift the
            // phase of those kept.
            EXPECT_EQ(small.Picture(), large.Picture().copy(0, 0, 32, 32));
            const TDashes shown = Dashes(small), all = Dashes(large);
            // Fewer than a quarter of the large canvas's dashes must be logged, so dashes off the
            // canvas are really left out, not only invisible.
            EXPECT_LT(shown.size(), all.size() / 4);
            auto at = all.begin();
            for (const auto& dash : shown) {
                // The search resumes after the last match, so each shown dash must occur in the
                // full list after the one before it.
                at = std::find(at, all.end(), dash);
                ASSERT_NE(at, all.end()); // in the same order, with the same points
            }
        }
    }
}

TEST(DrawPatternPolyline, APolylineAcrossThePixelRangeCostsItsVisibleDashes)
{
    // Some 10^9 dashes long, eleven a row on the canvas.
    const std::vector<TPoint> points = {{-2000000000, 10}, {2000000000, 10}, {2000000000, 20}, {-2000000000, 20}};
    const TDashes dashes = Walk(points, {4, 2});
    EXPECT_GE(dashes.size(), 20u);
    EXPECT_LE(dashes.size(), 26u);
    for (const auto& dash : dashes)
        for (const TPoint& p : dash)
            EXPECT_TRUE(p.X > -10 && p.X < 80) << p.X;
}

TEST(DrawPatternPolyline, StrokesEachDashAsAPathWithAGeometricPen)
{
    RecordingCanvas canvas(32, 32);
    // An XOR pen on the canvas beforehand shows that the dash pen replaces it for the drawing and
    // is put back afterwards.
    canvas.Pen = TPen{RGB(1, 1, 1), 1, psSolid, pmXor};
    const TPen before = canvas.Pen;
    const std::vector<TPoint> points = {{0, 5}, {10, 5}};
    DrawPatternPolyline(points, canvas, RGB(200, 0, 0), 3, std::vector<double>{1, 1}, true);
    std::vector<std::string> names;
    for (const TCanvasCall& c : canvas.Calls())
        names.push_back(c.Name);
    const std::vector<std::string> oneDash = {"BeginPath", "Polyline", "EndPath", "StrokePath"};
    // At width 3, {1, 1} becomes on 3, off 3, so the 10-pixel line gets two dashes of four calls
    // each.
    ASSERT_EQ(names.size(), 8u); // dashes 0 - 3 and 6 - 9
    EXPECT_TRUE(std::equal(oneDash.begin(), oneDash.end(), names.begin()));
    const TPen dashPen = canvas.Named("Polyline").front().Pen;
    EXPECT_TRUE(dashPen.Geometric);
    EXPECT_EQ(dashPen.Width, 3);
    EXPECT_EQ(dashPen.Color, RGB(200, 0, 0));
    EXPECT_EQ(dashPen.EndCap, pecFlat);
    EXPECT_EQ(dashPen.Mode, pmCopy);
    EXPECT_EQ(canvas.Pen, before);
}

TEST(DrawPatternPolyline, RoundCapsWhenAskedFor)
{
    RecordingCanvas canvas(32, 32);
    const std::vector<TPoint> points = {{0, 5}, {10, 5}};
    DrawPatternPolyline(points, canvas, RGB(200, 0, 0), 3, std::vector<double>{2, 2}, false);
    EXPECT_EQ(canvas.Named("Polyline").front().Pen.EndCap, pecRound);
}

TEST(DrawPatternPolyline, RefusesPatternsWithoutLengthBeforeDrawing)
{
    // Each refused pattern lacks a drawable length at width 1: empty, all zero, NaN, a negative
    // value, or values adding to half a pixel. The throw comes before any canvas call or change of
    // pen.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<double>> refused = {
        {}, {0, 0}, {nan, 1}, {4, -1}, {0.25, 0.25}};
    for (const auto& pattern : refused) {
        RecordingCanvas canvas(16, 16);
        const TPen before = canvas.Pen;
        const std::vector<TPoint> points = {{0, 0}, {10, 0}};
        EXPECT_THROW(DrawPatternPolyline(points, canvas, clBlack, 1, pattern, true), EPathError);
        EXPECT_TRUE(canvas.Calls().empty());
        EXPECT_EQ(canvas.Pen, before);
    }
}

TEST(IsDrawablePattern, NeedsFiniteNonNegativeValuesAndAPixelPerPass)
{
    // The values scaled by the width must be finite, not negative and add to at least one pixel:
    // {0.25, 0.25} adds to 0.5 at width 1 but 1 at width 2.
    EXPECT_TRUE(IsDrawablePattern(std::vector<double>{4, 2}, 1));
    EXPECT_TRUE(IsDrawablePattern(std::vector<double>{0.5, 0.5}, 1));
    EXPECT_TRUE(IsDrawablePattern(std::vector<double>{0.25, 0.25}, 2));
    EXPECT_FALSE(IsDrawablePattern(std::vector<double>{0.25, 0.25}, 1));
    EXPECT_FALSE(IsDrawablePattern(std::vector<double>{0.25, 0.25}, 0));
    EXPECT_FALSE(IsDrawablePattern(std::vector<double>{}, 5));
    EXPECT_FALSE(IsDrawablePattern(std::vector<double>{std::numeric_limits<double>::infinity()}, 1));
}

TEST(DrawPatternPolyline, FlatCapsEndAtTheComputedPointsRoundCapsBeyond)
{
    // The dash of 2 at width 5 runs 10 pixels, x 10 to 20; flat caps stop there, so x 21 and 8
    // stay white, while round caps of radius about 2.5 reach both.
    const TColor red = RGB(255, 0, 0);
    const std::vector<TPoint> points = {{10, 10}, {30, 10}};
    RecordingCanvas flat(40, 20, clWhite);
    DrawPatternPolyline(points, flat, red, 5, std::vector<double>{2, 10}, true);
    EXPECT_EQ(flat.Pixel(15, 10), red);
    EXPECT_EQ(flat.Pixel(19, 10), red);
    EXPECT_EQ(flat.Pixel(21, 10), clWhite);
    EXPECT_EQ(flat.Pixel(8, 10), clWhite);
    RecordingCanvas round(40, 20, clWhite);
    DrawPatternPolyline(points, round, red, 5, std::vector<double>{2, 10}, false);
    EXPECT_EQ(round.Pixel(21, 10), red);
    EXPECT_EQ(round.Pixel(8, 10), red);
}

// Builds a TPath straight from points and their PT_ flags with Count set to match, so a test needs
// no canvas to record one.
TPath MakePath(std::vector<TPoint> points, std::vector<unsigned char> types)
{
    TPath path;
    path.Info.Count = static_cast<int32_t>(points.size());
    path.Info.Points = std::move(points);
    path.Info.Types = std::move(types);
    return path;
}

TEST(TPath, DrawPatternDashesAClosedFigureAlongItsClosingSegment)
{
    // The close flag on the last point adds the side (0, 10) to (0, 0). Each side is 10 and {6, 4}
    // adds up to 10, so every side starts with a dash of 6 from its first corner.
    const TPath square = MakePath({{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                                  {PT_MOVETO, PT_LINETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE});
    RecordingCanvas canvas(32, 32);
    square.DrawPattern(canvas, clBlack, 1, std::vector<double>{6, 4}, true);
    const TDashes expected = {{{0, 0}, {6, 0}},
                              {{10, 0}, {10, 6}},
                              {{10, 10}, {4, 10}},
                              {{0, 10}, {0, 4}}};
    EXPECT_EQ(Dashes(canvas), expected);
}

TEST(TPath, DrawPatternRestartsThePatternAtEveryFigure)
{
    // Each PT_MOVETO starts a new figure with the pattern from its start, so both 5-long lines get
    // dashes 0 to 3 and 4 to 5.
    const TPath two = MakePath({{0, 0}, {5, 0}, {0, 3}, {5, 3}, {9, 9}},
                               {PT_MOVETO, PT_LINETO, PT_MOVETO, PT_LINETO, PT_MOVETO});
    RecordingCanvas canvas(16, 16);
    two.DrawPattern(canvas, clBlack, 1, std::vector<double>{3, 1}, true);
    // The last figure, a single move-to, draws nothing.
    const TDashes expected = {{{0, 0}, {3, 0}}, {{4, 0}, {5, 0}}, {{0, 3}, {3, 3}}, {{4, 3}, {5, 3}}};
    EXPECT_EQ(Dashes(canvas), expected);
}

TEST(TPath, LoadFromCanvasCapturesTheClosedPath)
{
    // The points recorded between BeginPath and EndPath are read back with kind 0 for the move and
    // 1 for the line, and no close flag.
    RecordingCanvas canvas(32, 32);
    canvas.BeginPath();
    canvas.MoveTo(2, 3);
    canvas.LineTo(20, 3);
    canvas.EndPath();
    TPath path;
    path.LoadFromCanvas(canvas);
    ASSERT_EQ(path.GetCount(), 2);
    TPathPoint pt;
    path.GetPoint(0, pt);
    EXPECT_EQ(pt.X, 2);
    EXPECT_EQ(pt.Kind, 0);
    path.GetPoint(1, pt);
    EXPECT_EQ(pt.X, 20);
    EXPECT_EQ(pt.Y, 3);
    EXPECT_EQ(pt.Kind, 1);
    EXPECT_FALSE(pt.Close);
}

TEST(TPath, WithoutAPathNothingIsCapturedOrDrawn)
{
    RecordingCanvas canvas(16, 16);
    TPath path;
    path.LoadFromCanvas(canvas);
    // With no path the count may be zero or negative, so only an upper bound is checked.
    EXPECT_LE(path.GetCount(), 0);
    canvas.ClearCalls();
    path.DrawPattern(canvas, clBlack, 1, std::vector<double>{1, 1}, true);
    EXPECT_TRUE(canvas.Calls().empty());
}

TEST(TPath, GetPointKindsAndRange)
{
    // PT_MOVETO reads as kind 0, PT_LINETO as 1 and PT_BEZIERTO as 2, with PT_CLOSEFIGURE setting
    // Close. Index 4, equal to Count, and -1 both throw EPathError.
    const TPath path = MakePath({{1, 2}, {3, 4}, {5, 6}, {7, 8}},
                                {PT_MOVETO, PT_BEZIERTO, PT_LINETO | PT_CLOSEFIGURE, 0});
    TPathPoint pt;
    path.GetPoint(1, pt);
    EXPECT_EQ(pt.Kind, 2);
    path.GetPoint(2, pt);
    EXPECT_EQ(pt.Kind, 1);
    EXPECT_TRUE(pt.Close);
    path.GetPoint(3, pt); // no kind bits: the kind stays
    EXPECT_EQ(pt.Kind, 1);
    EXPECT_EQ(pt.X, 7);
    try {
        path.GetPoint(4, pt);
        FAIL() << "no error";
    } catch (const EPathError& e) {
        EXPECT_STREQ(e.what(), "TPath.GetPoint: Index is Out of Range");
    }
    EXPECT_THROW(path.GetPoint(-1, pt), EPathError);
}

} // namespace
