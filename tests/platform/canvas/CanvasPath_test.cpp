/*
 * Tests of path recording on the canvas. Figures drawn between BeginPath and EndPath are captured
 * as points and types rather than painted, and GetPath reports them. FlattenPath turns curves into
 * lines, while StrokePath, FillPath and PathToRegion each use up the path. The regions of figures
 * far larger than the surface are cut to the surface's rim and must still match the whole figure
 * there. Capture reads a path as a count and then the points, and Rebuilt turns a capture back
 * into a CanvasPath for comparison.
 */
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasPath.h"
#include "platform/canvas/PolygonRegion.h"
#include "platform/canvas/Region.h"
#include "tests/support/ImageCompare.h"
#include "tests/support/TestSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using testsupport::CountPixels;
using testsupport::InkBounds;
using testsupport::TestSurface;

namespace {

// The points and point types of a captured path, paired by index.
struct Captured {
    std::vector<TPoint> Points;
    std::vector<unsigned char> Types;
};

// What a dash routine sees: the count first, then the points.
Captured Capture(TCanvas& c)
{
    Captured p;
    // With null buffers GetPath gives only the count; -1 (no ended path) or 0 gives an empty
    // capture.
    const int n = c.GetPath(nullptr, nullptr, 0);
    if (n <= 0)
        return p;
    p.Points.resize(n);
    p.Types.resize(n);
    // The second call fills the buffers and must report the same count.
    EXPECT_EQ(c.GetPath(p.Points.data(), p.Types.data(), n), n);
    return p;
}

std::vector<unsigned char> Types(std::initializer_list<int> t)
{
    return std::vector<unsigned char>(t.begin(), t.end());
}

} // namespace

TEST(CanvasPath, ALineIsAMoveAndALineAndDrawsNothingWhileRecorded)
{
    TestSurface s(20, 20);
    TCanvas& c = *s.Canvas;
    c.Pen.Color = clWhite;
    c.BeginPath();
    c.MoveTo(1, 2);
    c.LineTo(15, 2);
    EXPECT_EQ(c.GetPath(nullptr, nullptr, 0), -1); // not ended yet
    c.EndPath();
    const Captured p = Capture(c);
    EXPECT_EQ(p.Types, Types({PT_MOVETO, PT_LINETO}));
    EXPECT_EQ(p.Points, (std::vector<TPoint>{{1, 2}, {15, 2}}));
    EXPECT_EQ(c.PenPos(), (TPoint{15, 2}));
    // Null ink bounds show that the recorded line painted no pixel.
    EXPECT_TRUE(InkBounds(s.Image, 0).isNull());
}

TEST(CanvasPath, WithoutAPathThereIsNone)
{
    TestSurface s(4, 4);
    EXPECT_EQ(s.Canvas->GetPath(nullptr, nullptr, 0), -1);
    s.Canvas->BeginPath();
    // AbortPath drops the open path, so the EndPath after it has nothing to end.
    s.Canvas->AbortPath();
    s.Canvas->EndPath();
    EXPECT_EQ(s.Canvas->GetPath(nullptr, nullptr, 0), -1);
}

TEST(CanvasPath, BeginPathDiscardsTheEarlierPath)
{
    TestSurface s(20, 20);
    TCanvas& c = *s.Canvas;
    c.BeginPath();
    c.MoveTo(0, 0);
    c.LineTo(5, 5);
    c.EndPath();
    c.BeginPath();
    c.MoveTo(1, 1);
    c.LineTo(2, 2);
    c.LineTo(3, 1);
    c.EndPath();
    // Only the three points of the second path remain.
    EXPECT_EQ(Capture(c).Types, Types({PT_MOVETO, PT_LINETO, PT_LINETO}));
}

// One case: a test name, a call that draws into an open path, and the point types it must record.
struct FigureCase {
    const char* Name;
    void (*Draw)(TCanvas&);
    std::vector<unsigned char> Types;
};

class PathFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(PathFigures, CaptureTheExactPointTypes)
{
    TestSurface s(50, 50);
    s.Canvas->BeginPath();
    GetParam().Draw(*s.Canvas);
    s.Canvas->EndPath();
    EXPECT_EQ(Capture(*s.Canvas).Types, GetParam().Types);
}

// Short names for the point types; C is OR-ed onto the last point of a closed figure.
constexpr int B = PT_BEZIERTO, L = PT_LINETO, M = PT_MOVETO, C = PT_CLOSEFIGURE;

// For example, an ellipse is four Bézier quarters: a move, then twelve curve points with the last
// one closing. A quarter arc is a move and one curve of three points, and a pie adds one line
// before closing.
INSTANTIATE_TEST_SUITE_P(
    Calls, PathFigures,
    ::testing::Values(
        FigureCase{"polyline", [](TCanvas& c) { const TPoint p[] = {{1, 1}, {9, 1}, {9, 9}}; c.Polyline(p, 3); },
                   {M, L, L}},
        FigureCase{"polygon", [](TCanvas& c) { const TPoint p[] = {{1, 1}, {9, 1}, {9, 9}}; c.Polygon(p, 3); },
                   {M, L, L | C}},
        FigureCase{"rectangle", [](TCanvas& c) { c.Rectangle(1, 1, 9, 9); }, {M, L, L, L | C}},
        FigureCase{"ellipse", [](TCanvas& c) { c.Ellipse(0, 0, 41, 31); },
                   {M, B, B, B, B, B, B, B, B, B, B, B, B | C}},
        FigureCase{"arc-quarter", [](TCanvas& c) { c.Arc(0, 0, 41, 41, 40, 20, 20, 0); }, {M, B, B, B}},
        FigureCase{"arc-then-line-starts-anew", [](TCanvas& c) {
                       c.MoveTo(5, 5);
                       // Arc records its own move and leaves the position where it was, so the
                       // line after it starts a new figure with a move.
                       c.Arc(0, 0, 41, 41, 40, 20, 20, 0);
                       c.LineTo(30, 30);
                   },
                   {M, B, B, B, M, L}},
        FigureCase{"arcto-continues", [](TCanvas& c) {
                       c.MoveTo(40, 20);
                       // ArcTo first records a line to the arc's start, even though the position
                       // is already there. It then moves the position to the arc's end, so the
                       // next line continues the figure.
                       c.ArcTo(0, 0, 41, 41, 40, 20, 20, 0);
                       c.LineTo(20, 10);
                   },
                   {M, L, B, B, B, L}},
        FigureCase{"chord", [](TCanvas& c) { c.Chord(0, 0, 41, 41, 40, 20, 20, 0); }, {M, B, B, B | C}},
        FigureCase{"pie", [](TCanvas& c) { c.Pie(0, 0, 41, 41, 40, 20, 20, 0); }, {M, B, B, B, L | C}},
        FigureCase{"polybezier", [](TCanvas& c) {
                       const TPoint p[] = {{0, 0}, {5, 0}, {10, 5}, {10, 10}};
                       c.PolyBezier(p, 4);
                   },
                   {M, B, B, B}},
        FigureCase{"polybezierto", [](TCanvas& c) {
                       const TPoint p[] = {{5, 0}, {10, 5}, {10, 10}};
                       c.MoveTo(0, 0);
                       c.PolyBezierTo(p, 3);
                       c.LineTo(0, 10);
                   },
                   {M, B, B, B, L}},
        FigureCase{"closefigure-then-line", [](TCanvas& c) {
                       c.MoveTo(0, 0);
                       c.LineTo(10, 0);
                       c.LineTo(10, 10);
                       // CloseFigure flags the last point, and the LineTo after it starts a new
                       // figure with a move.
                       c.CloseFigure();
                       c.LineTo(20, 20);
                   },
                   {M, L, L | C, M, L}},
        FigureCase{"text-adds-nothing", [](TCanvas& c) { c.MoveTo(0, 0); c.LineTo(4, 0); c.TextOut(0, 0, "A"); },
                   {M, L}}),
    [](const auto& info) {
        // Test names may not contain '-', so each one becomes '_'.
        std::string n = info.param.Name;
        std::replace(n.begin(), n.end(), '-', '_');
        return n;
    });

TEST(CanvasPath, ArcToLeavesThePositionAtTheArcsEnd)
{
    TestSurface s(50, 50);
    TCanvas& c = *s.Canvas;
    c.BeginPath();
    c.MoveTo(2, 2);
    c.ArcTo(0, 0, 41, 41, 40, 20, 20, 0);
    c.EndPath();
    const Captured p = Capture(c);
    EXPECT_EQ(p.Points[0], (TPoint{2, 2}));
    EXPECT_EQ(p.Points[1], (TPoint{40, 20})); // the line to the arc's start
    EXPECT_EQ(p.Points.back(), (TPoint{20, 0}));
    // Unlike Arc, ArcTo leaves the position at the arc's end.
    EXPECT_EQ(c.PenPos(), (TPoint{20, 0}));
}

TEST(CanvasPath, AClockwiseArcGoesTheOtherWay)
{
    TestSurface s(50, 50);
    TCanvas& c = *s.Canvas;
    c.SetArcDirection(AD_CLOCKWISE);
    c.BeginPath();
    c.Arc(0, 0, 41, 41, 40, 20, 20, 0);
    c.EndPath();
    const Captured p = Capture(c);
    ASSERT_EQ(p.Points.size(), 10u); // three quarters
    // Going counter-clockwise, (40, 20) to (20, 0) is one quarter of the circle with centre (20,
    // 20) and radius 20. Going clockwise, the arc passes the bottom (20, 40) and the left (0, 20),
    // which end the first and second of three pieces, so a move plus 3 × 3 points gives 10.
    EXPECT_EQ(p.Points[3], (TPoint{20, 40}));
    EXPECT_EQ(p.Points[6], (TPoint{0, 20}));
}

TEST(CanvasPath, FlattenedEllipseIsLinesOnTheCurveAndStaysClosed)
{
    TestSurface s(50, 50);
    TCanvas& c = *s.Canvas;
    c.BeginPath();
    c.Ellipse(0, 0, 41, 31); // centre (20, 15), radii 20 and 15
    c.EndPath();
    c.FlattenPath();
    const Captured p = Capture(c);
    ASSERT_GT(p.Points.size(), 20u);
    EXPECT_EQ(p.Types.front(), PT_MOVETO);
    for (size_t i = 1; i + 1 < p.Types.size(); ++i)
        EXPECT_EQ(p.Types[i], PT_LINETO) << i;
    EXPECT_EQ(p.Types.back(), PT_LINETO | PT_CLOSEFIGURE);
    for (const TPoint& q : p.Points) {
        // e is exactly 1 on the ellipse, and each flattened point may stray from it by 6 percent.
        const double e = std::hypot((q.X - 20) / 20.0, (q.Y - 15) / 15.0);
        EXPECT_NEAR(e, 1.0, 0.06) << q.X << "," << q.Y;
    }
    for (size_t i = 1; i < p.Points.size(); ++i)
        EXPECT_FALSE(p.Points[i] == p.Points[i - 1]);
}

TEST(CanvasPath, StrokePathUsesThePathUpWithThePen)
{
    TestSurface s(20, 20);
    TCanvas& c = *s.Canvas;
    // A geometric pen of width 1 with flat ends, so the stroke covers exactly the pixels x 0 to 3
    // and no cap lengthens it.
    c.Pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_ROUND, 1, clWhite);
    c.BeginPath();
    const TPoint dash[] = {{0, 5}, {4, 5}};
    c.Polyline(dash, 2);
    c.EndPath();
    c.StrokePath();
    EXPECT_EQ(InkBounds(s.Image, 0), QRect(0, 5, 4, 1));
    // StrokePath used the path up, so none is left and the second stroke adds nothing: still 4
    // white pixels.
    EXPECT_EQ(c.GetPath(nullptr, nullptr, 0), -1);
    c.StrokePath(); // nothing left to stroke
    EXPECT_EQ(CountPixels(s.Image, 0xFFFFFF), 4);
}

TEST(CanvasPath, RingOfTwoEllipsesKeepsItsHole)
{
    TestSurface s(44, 44);
    TCanvas& c = *s.Canvas;
    c.Pen.Style = psClear;
    c.Brush = TBrush{clWhite, bsSolid};
    c.BeginPath();
    c.Ellipse(0, 0, 41, 41);
    // The inner ellipse lies within the outer, and their overlap is left unfilled, so the centre
    // stays black.
    c.Ellipse(10, 10, 31, 31);
    c.EndPath();
    c.FillPath();
    EXPECT_EQ(s.At(20, 20), 0u);
    EXPECT_EQ(s.At(5, 20), 0xFFFFFFu);
    EXPECT_EQ(s.At(35, 20), 0xFFFFFFu);
    EXPECT_EQ(c.GetPath(nullptr, nullptr, 0), -1);
}

TEST(CanvasPath, FillsCloseOpenFigures)
{
    TestSurface s(20, 20);
    TCanvas& c = *s.Canvas;
    c.Pen.Style = psClear;
    c.Brush = TBrush{clWhite, bsSolid};
    c.BeginPath();
    c.MoveTo(2, 2);
    c.LineTo(18, 2);
    c.LineTo(18, 18);
    c.EndPath();
    // Filling closes the open figure with the diagonal from (18, 18) back to (2, 2); (15, 5) is
    // above it and filled, while (5, 15) is below it and not.
    c.FillPath();
    EXPECT_EQ(s.At(15, 5), 0xFFFFFFu);
    EXPECT_EQ(s.At(5, 15), 0u);
}

TEST(CanvasPath, StrokeAndFillPathOutlinesTheClosedFigure)
{
    TestSurface s(24, 24);
    TCanvas& c = *s.Canvas;
    c.Pen.Color = clWhite;
    c.Brush = TBrush{RGB(128, 128, 128), bsSolid};
    c.BeginPath();
    c.MoveTo(2, 2);
    c.LineTo(20, 2);
    c.LineTo(20, 20);
    c.EndPath();
    c.StrokeAndFillPath();
    EXPECT_EQ(s.At(11, 11), 0xFFFFFFu); // on the closing diagonal
    EXPECT_EQ(s.At(16, 6), 0x808080u);
}

TEST(CanvasPath, PathToRegionTakesThePathsArea)
{
    TestSurface s(20, 20);
    TCanvas& c = *s.Canvas;
    c.BeginPath();
    c.Rectangle(0, 0, 20, 20);
    c.Rectangle(5, 5, 15, 15);
    c.EndPath();
    // The inner rectangle is a hole, as with the ellipses; PathToRegion also uses up the path, so
    // a second call gives an empty region.
    const TRegion r = c.PathToRegion();
    EXPECT_TRUE(r.Contains(2, 2));
    EXPECT_FALSE(r.Contains(10, 10));
    EXPECT_EQ(c.GetPath(nullptr, nullptr, 0), -1);
    EXPECT_TRUE(c.PathToRegion().IsEmpty());
}

// A quarter of a circle of a billion pixels' radius through the surface: only the
// rows of the surface and its rim become the region, each as the whole figure has it.
TEST(CanvasPath, PathToRegionHoldsOnlyTheSurface)
{
    TestSurface s(300, 150);
    TCanvas& c = *s.Canvas;
    constexpr int kR = 1000000000;
    constexpr int kK = 552284750; // the quarter's control arm, 0.5523 of the radius
    // The curve starts far up and right at (kR + 150, 75 - kR) and ends heading left at (150, 75),
    // the middle of the 300 by 150 surface.
    const TPoint quarter[] = {{kR + 150, 75 - kR}, {kR + 150, 75 - kR + kK}, {150 + kK, 75}, {150, 75}};
    c.BeginPath();
    c.PolyBezier(quarter, 4);
    c.EndPath();
    const TRegion r = c.PathToRegion();
    const TRect box = c.RegionBox();
    // The region box is the surface grown by a rim of 2 pixels on every side.
    EXPECT_EQ(box, (TRect{-2, -2, 302, 152}));
    const TRect inked = r.BoundingBox();
    // Near the surface the figure is a wedge above row 75, between the almost upright curve and
    // its closing chord. It therefore reaches the box's top and right edges but not its left or
    // bottom.
    EXPECT_EQ(inked.Top, box.Top);
    EXPECT_EQ(inked.Right, box.Right);
    EXPECT_GT(inked.Left, box.Left);
    EXPECT_LT(inked.Bottom, box.Bottom);
    // The region keeps at most one rectangle for each row of the box.
    EXPECT_LE(platform::ToQRegion(r).rectCount(), box.Height());
}

// A path reaching past every side of the surface: within the rim, what the whole path's region holds.
TEST(CanvasPath, PathToRegionIsTheWholeRegionCutToTheSurface)
{
    TestSurface s(60, 40);
    TCanvas& c = *s.Canvas;
    // A closed curve of two Bézier pieces, ending where it starts, that reaches past all four
    // sides of the 60 by 40 surface.
    const TPoint curve[] = {{-50, 20}, {30, -90}, {140, 100}, {20, 130}, {-40, 60}, {90, -30}, {-50, 20}};
    c.BeginPath();
    c.PolyBezier(curve, 7);
    c.EndPath();
    platform::CanvasPath whole;
    whole.Begin();
    whole.StartFigure(curve[0]);
    whole.AddBezier(curve[1], curve[2], curve[3]);
    whole.AddBezier(curve[4], curve[5], curve[6]);
    whole.End();
    // Expected: the whole path's polygon with odd-even fill, cut to the rim of 2 pixels; the
    // canvas region must differ from it by no pixel.
    const QRegion expected = QRegion(whole.Polygons().at(0), Qt::OddEvenFill) & QRegion(-2, -2, 64, 44);
    EXPECT_TRUE(platform::ToQRegion(c.PathToRegion()).xored(expected).isEmpty());
}

namespace {

// The captured path again, its curves whole.
platform::CanvasPath Rebuilt(const Captured& p)
{
    platform::CanvasPath path;
    path.Begin();
    for (size_t i = 0; i < p.Points.size(); ++i) {
        const unsigned char kind = p.Types[i] & ~PT_CLOSEFIGURE;
        if (kind == PT_MOVETO) {
            path.StartFigure(p.Points[i]);
        } else if (kind == PT_BEZIERTO) {
            // A curve takes its three points at once and the index skips both control points, so
            // the close flag is read from the curve's end point.
            path.AddBezier(p.Points[i], p.Points[i + 1], p.Points[i + 2]);
            i += 2;
        } else {
            path.AddLine(p.Points[i]);
        }
        if (p.Types[i] & PT_CLOSEFIGURE)
            path.CloseFigure();
    }
    path.End();
    return path;
}

struct HugeFigure {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
    bool Empty; // nothing of it reaches the surface's rim
    bool Walkable = true; // so large that a path walked along keeps few of its steps too
};

constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();

// Figures with coordinates at or near the int limits. The ellipse beside the surface starts at y
// 60, below the 40-high surface and its rim, so its region is empty.
const HugeFigure kHugeFigures[] = {
    {"ellipse round the surface", [](TCanvas& c) { c.Ellipse(kMin, kMin, kMax, kMax); }, false},
    {"ellipse across the surface", [](TCanvas& c) { c.Ellipse(-(1 << 30), 25, 1 << 30, kMax); }, false},
    {"ellipse beside the surface", [](TCanvas& c) { c.Ellipse(kMin, 60, kMax, kMax); }, true},
    {"two ellipses, a ring's edge through the surface",
     [](TCanvas& c) {
         c.Ellipse(kMin, kMin, kMax, kMax);
         c.Ellipse(-1000000000, 20, 1000000000, 2000000000);
     },
     false},
    {"pie, a radius through the surface",
     [](TCanvas& c) { c.Pie(-2000000000, -1000, 2000000000, kMax, 30, 0, -1000000000, 0); }, false},
    {"circle of the surface's size", [](TCanvas& c) { c.Ellipse(-20, -30, 80, 70); }, false},
    {"tall ellipse across the surface, in a thousand steps a quarter",
     [](TCanvas& c) { c.Ellipse(20, -10000000, 50, 10000000); }, false, false},
};

} // namespace

// Within the rim, a figure's region is what the whole figure's polygons hold, however
// large it is, from few points, and its flattened path keeps few points too.
TEST(CanvasPath, AHugeFigureRegionIsTheWholeFiguresAtTheSurface)
{
    for (const HugeFigure& f : kHugeFigures) {
        TestSurface s(60, 40);
        TCanvas& c = *s.Canvas;
        c.BeginPath();
        f.Draw(c);
        c.EndPath();
        const platform::CanvasPath whole = Rebuilt(Capture(c));
        const TRect box = c.RegionBox();
        const QRect within(box.Left, box.Top, box.Width(), box.Height());
        QRegion expected;
        for (const QPolygon& p : whole.Polygons())
            expected ^= platform::PolygonRegion(p, Qt::OddEvenFill, within);
        const QRegion region = platform::ToQRegion(c.PathToRegion());
        EXPECT_TRUE(region.xored(expected).isEmpty()) << f.Name;
        EXPECT_EQ(region.isEmpty(), f.Empty) << f.Name;
        // Given a window (the rim grown by 2 more pixels), Polygons returns only the parts near
        // it; fewer than 400 points means a huge figure was not traced along its whole length.
        const QRectF window = QRectF(within).adjusted(-2, -2, 2, 2);
        size_t points = 0;
        for (const QPolygon& p : whole.Polygons(&window))
            points += p.size();
        EXPECT_LT(points, 400u) << f.Name;
        if (!f.Walkable)
            continue;
        c.BeginPath();
        f.Draw(c);
        c.EndPath();
        // The same figure flattened again must also keep fewer than 400 points.
        c.FlattenPath();
        EXPECT_LT(c.GetPath(nullptr, nullptr, 0), 400) << f.Name;
    }
}
