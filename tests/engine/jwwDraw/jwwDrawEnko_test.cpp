/*
 * Draws arcs, ellipses, circle solids and four-cornered solids through DrawEnko and DrawSolid onto
 * a recording canvas, and checks the resulting calls and pixels. Outlines are checked for the
 * canvas call used (Ellipse, Arc or Bezier pieces), their direction, dashes and pen. Circle solids
 * are checked for the figure that each pen style and Y4 select and for the colour they fill.
 * Culling is checked against the cut-out, against the bitmap in the base pass, and for figures
 * that reach beyond their ellipse's box. Non-finite or degenerate input must draw nothing, and
 * figures far larger than the bitmap must stay cheap to draw.
 */
#include "engine/jwwDraw/jwwDrawEnko.h"

#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawLayout.h"
#include "tests/support/ImageCompare.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/RenderFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace testsupport;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr TColor kSolidColour = RGB(0, 200, 0);
constexpr TColor kPaper = clWhite;

using TPts = std::vector<TPoint>;

// Paper (x, y) as a pixel of the fixture.
TPoint Px(double x, double y)
{
    // Rounds each coordinate to the nearest pixel, with halves rounded away from zero; y is
    // flipped because pixel rows grow downward.
    return {static_cast<int32_t>(std::lround(150 + x)), static_cast<int32_t>(std::lround(75 - y))};
}

// Keeps the names of the calls in order, so a sequence of calls can be compared without their
// points.
std::vector<std::string> Names(const std::vector<TCanvasCall>& calls)
{
    std::vector<std::string> names;
    for (const TCanvasCall& c : calls)
        names.push_back(c.Name);
    return names;
}

// Arcs drawn in view 1, whose cut-out (-100, -60) .. (100, 60) has no offset, at
// one pixel per millimetre: paper (x, y) is pixel (150 + x, 75 - y).
class jwwDrawEnko : public TRenderTest {
protected:
    void SetUp() override
    {
        TRenderTest::SetUp();
        CurView = AddRectView(Lays[0], {-100, -60, 100, 60}, {});
        CurViewRect = {-100, -60, 100, 60};
    }

    // Filled compares a pixel with the solid colour, Blank with the paper.
    bool Filled(TPoint p) const { return canvas.Pixel(p.X, p.Y) == kSolidColour; }
    bool Blank(TPoint p) const { return canvas.Pixel(p.X, p.Y) == kPaper; }
    // Bounds of every pixel that differs from white, the paper colour.
    QRect Ink() const { return InkBounds(canvas.Picture(), qRgb(255, 255, 255)); }
    // Names of the calls that canvas.Drawing() returns; MoveTo is not among them, which is why the
    // Bezier tests count it on its own.
    std::vector<std::string> DrawingNames() const { return Names(canvas.Drawing()); }

    RecordingCanvas canvas{kBmpWidth, kBmpHeight, kPaper};
};

// ---- outlines ----

TEST_F(jwwDrawEnko, AWholeCircleIsOneEllipseWithoutFill)
{
    // Radius 20 round the origin gives the box (130, 95) .. (170, 55), and with a clear brush the
    // centre stays paper.
    DrawEnko(canvas, JwwCircle(0, 0, 20, JwwEntityHead(3)), false);
    const auto calls = canvas.Drawing();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Name, "Ellipse");
    EXPECT_EQ(calls[0].Points, (TPts{{130, 95}, {170, 55}}));
    EXPECT_EQ(calls[0].Pen.Color, ScreenPen(3));
    EXPECT_EQ(calls[0].Brush.Style, bsClear);
    EXPECT_EQ(Ink(), QRect(130, 55, 40, 40));
    EXPECT_TRUE(Blank(Px(0, 0)));
}

TEST_F(jwwDrawEnko, ATiltedEllipseIsSixBezierPiecesDrawnWithThePen)
{
    // Flatness 0.5 and tilt 0.3 rule out a plain Ellipse call. The whole turn comes out as one
    // MoveTo and six Bezier pieces, stroked directly with no path.
    DrawEnko(canvas, JwwEllipse(0, 0, 20, 0.5, 0.3, 0, 2 * kPi, 1, JwwEntityHead(2)), false);
    EXPECT_EQ(canvas.Named("MoveTo").size(), 1u);
    EXPECT_EQ(DrawingNames(), std::vector<std::string>(6, "PolyBezierTo"));
    EXPECT_TRUE(canvas.Named("BeginPath").empty());
    // The end of the major axis, at radius 20 along the tilt, must carry the pen colour.
    EXPECT_EQ(canvas.Pixel(Px(20 * std::cos(0.3), 20 * std::sin(0.3)).X,
                           Px(20 * std::cos(0.3), 20 * std::sin(0.3)).Y),
              ScreenPen(2));
}

TEST_F(jwwDrawEnko, PenStylesFromTenOnDrawNoOutline)
{
    // Each of pen styles 10, 12, 31 and 62 silences all four arc forms: circle, tilted ellipse,
    // circle arc and elliptic arc.
    for (uint8_t style : {10, 12, 31, 62}) {
        const CDataHead head = JwwEntityHead(1, 0, 0, style);
        DrawEnko(canvas, JwwCircle(0, 0, 20, head), false);
        DrawEnko(canvas, JwwEllipse(0, 0, 20, 0.5, 0.3, 0, 2 * kPi, 1, head), false);
        DrawEnko(canvas, JwwArc(0, 0, 20, 0, 1, head), false);
        DrawEnko(canvas, JwwEllipse(0, 0, 20, 0.5, 0, 0, 1, 0, head), false);
    }
    EXPECT_TRUE(canvas.Drawing().empty());
}

TEST_F(jwwDrawEnko, CircleArcRunsCounterClockwiseForAPositiveSweep)
{
    // With start 0 and a quarter sweep, the radial ends are (20, 0) and (0, 20), which is pixels
    // (170, 75) and (150, 55).
    DrawEnko(canvas, JwwArc(0, 0, 20, 0, kPi / 2), false);
    const auto dirs = canvas.Named("SetArcDirection");
    ASSERT_EQ(dirs.size(), 1u);
    EXPECT_EQ(dirs[0].Value, static_cast<unsigned>(AD_COUNTERCLOCKWISE));
    const auto arcs = canvas.Named("Arc");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].Points, (TPts{{130, 95}, {170, 55}, {170, 75}, {150, 55}}));
    const QRect ink = Ink();
    EXPECT_GE(ink.left(), 149);
    EXPECT_LE(ink.bottom(), 76); // the upper right quarter
}

TEST_F(jwwDrawEnko, CircleArcRunsClockwiseForANegativeSweep)
{
    // Same start; the end point (0, -20) is pixel (150, 95), and the direction flips to clockwise.
    DrawEnko(canvas, JwwArc(0, 0, 20, 0, -kPi / 2), false);
    EXPECT_EQ(canvas.Named("SetArcDirection").at(0).Value, static_cast<unsigned>(AD_CLOCKWISE));
    EXPECT_EQ(canvas.Named("Arc").at(0).Points, (TPts{{130, 95}, {170, 55}, {170, 75}, {150, 95}}));
    const QRect ink = Ink();
    EXPECT_GE(ink.left(), 149);
    EXPECT_GE(ink.top(), 74); // the lower right quarter
}

TEST_F(jwwDrawEnko, DashedArcIsWalkedOnItsFlattenedPath)
{
    // Dash table for pen style 2, a period of six: four on, two off.
    Dash[2] = {4, 2};
    // The half circle is built once as a path and flattened; the dashes are then cut from the
    // flattened polyline, and each dash is stroked as its own path.
    DrawEnko(canvas, JwwArc(0, 0, 20, 0, kPi, JwwEntityHead(1, 0, 0, 2)), false);
    EXPECT_EQ(canvas.Named("FlattenPath").size(), 1u);
    EXPECT_EQ(canvas.Named("Arc").size(), 1u);
    const std::vector<TPts> dashes = {
        {{169, 75}, {168, 71}}, {{168, 69}, {166, 65}}, {{165, 64}, {163, 61}, {163, 61}},
        {{161, 59}, {159, 58}, {158, 57}}, {{156, 57}, {154, 56}, {152, 55}}, {{150, 55}, {146, 56}},
        {{144, 56}, {140, 58}}, {{139, 59}, {136, 60}, {135, 61}}, {{134, 62}, {133, 63}, {132, 66}},
        {{132, 68}, {130, 71}, {130, 71}}, {{130, 73}, {130, 75}}};
    std::vector<TPts> drawn;
    for (const TCanvasCall& c : canvas.Named("Polyline"))
        drawn.push_back(c.Points);
    // Eleven dashes along the half circle of radius 20, each a Polyline of two or three points.
    EXPECT_EQ(drawn, dashes);
    EXPECT_EQ(canvas.Named("StrokePath").size(), dashes.size());
}

TEST_F(jwwDrawEnko, DashedFiguresFarLargerThanTheBitmapCostTheirVisibleDashes)
{
    // Outlines some 10^10 pixels long, about 10^9 dashes, of which only a few cross the bitmap.
    Dash[2] = {4, 2};
    const CDataHead dashed = JwwEntityHead(1, 0, 0, 2);
    const struct {
        const char* what;
        CDataEnko arc;
    } cases[] = {
        {"an ellipse flattened beyond the pixel range", JwwEllipse(0, 0, 20, -3.1e231, 0.3, 0, 2 * kPi, 1, dashed)},
        {"a circle through the bitmap", JwwCircle(0, -1e8, 1e8, dashed)},
        {"an arc through the bitmap", JwwArc(0, -1e8, 1e8, 0, kPi, dashed)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingCanvas one{kBmpWidth, kBmpHeight, kPaper};
        DrawEnko(one, c.arc, false);
        // However long the outline, it is flattened once and yields at most two bitmap widths'
        // worth of six-pixel dash periods.
        EXPECT_EQ(one.Named("FlattenPath").size(), 1u);
        EXPECT_LE(one.Named("StrokePath").size(), 2u * kBmpWidth / 6);
    }
    // The circle's top runs along the bitmap's middle row, dashed.
    RecordingCanvas one{kBmpWidth, kBmpHeight, kPaper};
    // A circle of radius 1e8 centred 1e8 below the origin touches y = 0 at its top, so its visible
    // stretch crosses the bitmap and must yield at least one dash per six pixels of width.
    DrawEnko(one, cases[1].arc, false);
    EXPECT_GE(one.Named("StrokePath").size(), kBmpWidth / 6u);
}

TEST_F(jwwDrawEnko, PenStyleZeroAndTypesWithoutATableAreSolid)
{
    // Style 0, and style 3, which has no dash table here, each draw one plain Arc with no path.
    for (uint8_t style : {0, 3}) {
        canvas.ClearCalls();
        DrawEnko(canvas, JwwArc(0, 0, 20, 0, kPi, JwwEntityHead(1, 0, 0, style)), false);
        EXPECT_EQ(DrawingNames(), (std::vector<std::string>{"Arc"})) << int(style);
        EXPECT_TRUE(canvas.Named("BeginPath").empty());
    }
}

TEST_F(jwwDrawEnko, NegativeTiltKeepsTheRadiusAxisAlongTheTilt)
{
    const double tilt = -kPi / 5;
    // An ellipse of 30 x 15 tilted by -π/5, from start 0 over a quarter: it begins at the end of
    // the radius axis along the tilt and ends at the end of the short axis, a quarter turn on.
    DrawEnko(canvas, JwwEllipse(0, 0, 30, 0.5, tilt, 0, kPi / 2), false);
    const auto moves = canvas.Named("MoveTo");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Points.back(), Px(30 * std::cos(tilt), 30 * std::sin(tilt)));
    const auto pieces = canvas.Named("PolyBezierTo");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces.back().Points.back(), Px(15 * std::cos(tilt + kPi / 2), 15 * std::sin(tilt + kPi / 2)));
}

TEST_F(jwwDrawEnko, NegativeEllipticalSweepDrawsTheArcFromItsEnd)
{
    // Start 1 with sweep -1.5 covers the same parameters as start -0.5 with sweep 1.5, so the two
    // pictures must match pixel for pixel.
    DrawEnko(canvas, JwwEllipse(0, 0, 30, 0.5, 0.2, 1, -1.5), false);
    RecordingCanvas forward{kBmpWidth, kBmpHeight, kPaper};
    DrawEnko(forward, JwwEllipse(0, 0, 30, 0.5, 0.2, -0.5, 1.5), false);
    EXPECT_FALSE(canvas.Named("PolyBezierTo").empty());
    EXPECT_TRUE(SameImage(forward.Picture(), canvas.Picture(), "negative-elliptic-sweep"));
}

TEST_F(jwwDrawEnko, SweepsBeyondAWholeTurnAreClamped)
{
    // A sweep of 100, or of -100, comes out as one whole turn: the six pieces of a full ellipse.
    DrawEnko(canvas, JwwEllipse(0, 0, 30, 0.5, 0.2, 1, 100), false);
    EXPECT_EQ(canvas.Named("PolyBezierTo").size(), 6u);
    canvas.ClearCalls();
    DrawEnko(canvas, JwwEllipse(0, 0, 30, 0.5, 0.2, 1, -100), false);
    EXPECT_EQ(canvas.Named("PolyBezierTo").size(), 6u);
}

TEST_F(jwwDrawEnko, NonFiniteArcsAreNotDrawn)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    DrawEnko(canvas, JwwCircle(inf, 0, 20), false);
    DrawEnko(canvas, JwwCircle(0, 0, nan), false);
    DrawEnko(canvas, JwwArc(0, 0, 20, 0, nan), false);
    DrawEnko(canvas, JwwEllipse(0, 0, 20, nan, 0, 0, 1), false);
    DrawEnko(canvas, JwwEllipse(0, 0, 20, 0.5, inf, 0, 1), false);
    // A record whose only non-finite value is Radius2, set with ArcKind 5 and drawn with the flag
    // true, must also draw nothing.
    CDataEnko ring = JwwArc(0, 0, 20, 0, 1);
    ring.ArcKind = 5;
    ring.Radius2 = nan;
    DrawEnko(canvas, ring, true);
    EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(jwwDrawEnko, AnEllipseWiderThanThePixelRangeKeepsItsSize)
{
    // Its box runs from the least to the greatest pixel: the outline lies far outside.
    DrawEnko(canvas, JwwEllipse(0, 0, 1e30, 0.5, 0.3, 0, 2 * kPi, 1), false);
    const auto pieces = canvas.Named("PolyBezierTo");
    EXPECT_EQ(pieces.size(), 6u);
    // Every Bezier control and end point lies over a million pixels from the centre: the pieces
    // are not pulled in towards the bitmap, and no ink shows.
    for (const TCanvasCall& c : pieces)
        for (const TPoint& p : c.Points)
            EXPECT_GT(std::hypot(p.X - 150.0, p.Y - 75.0), 1e6) << p.X << ", " << p.Y;
    EXPECT_TRUE(Ink().isEmpty());
}

TEST_F(jwwDrawEnko, ArcsAreCulledByTheirBoxInMillimetres)
{
    DrawEnko(canvas, JwwCircle(125, 0, 20), false); // beyond the cut-out's edge at 100
    DrawEnko(canvas, JwwEllipse(0, 80, 30, 0.5, 0, 0, kPi), false); // its box lies above the cut-out
    EXPECT_TRUE(canvas.Calls().empty());
    // Radius 20 round x = 115 gives a box that starts at x = 95, overlapping the cut-out, so this
    // circle is drawn.
    DrawEnko(canvas, JwwCircle(115, 0, 20), false);
    EXPECT_EQ(canvas.Named("Ellipse").size(), 1u);
}

TEST_F(jwwDrawEnko, TheBasePassCullsAgainstTheBitmapAndDrawsGrey)
{
    // BaseShow 1 with view 0 is the base pass, culled against the bitmap. From (0, 100) the
    // circle's lowest point, y = 80, is pixel row -5, above the bitmap. From (0, 90) it reaches
    // row 5.
    BaseShow = 1;
    CurView = 0;
    DrawEnko(canvas, JwwCircle(0, 100, 20), false);
    EXPECT_TRUE(canvas.Calls().empty());
    DrawEnko(canvas, JwwCircle(0, 90, 20, JwwEntityHead(4)), false);
    ASSERT_EQ(canvas.Named("Ellipse").size(), 1u);
    // The base pass draws in grey whatever the colour number, here 4.
    EXPECT_EQ(canvas.Named("Ellipse")[0].Pen.Color, kGrey);
}

TEST_F(jwwDrawEnko, HiddenLayersAreNotDrawn)
{
    // Layer 2 of group 1 is hidden, which is the layer and group given in the circle's head.
    Lays[0].Views[CurView].Groups[1].Layers[2].LayState = 0;
    DrawEnko(canvas, JwwCircle(0, 0, 20, JwwEntityHead(1, 2, 1)), false);
    EXPECT_TRUE(canvas.Calls().empty());
}

// ---- circle solids ----

struct TFillCase {
    const char* name;
    uint8_t penStyle;
    double flatness;
    // For style 101 the cases pair Y4 100 with the disc, 5 with the chord, 0 with the pie and -1
    // with the segment; the ring cases use it as an inner radius of 10 or 15.
    double y4;
    double sweep;
    const char* figure; // the call that makes the figure
    // Paper points that must take the solid colour; the next field lists points that must stay
    // paper.
    std::vector<TDPoint> filled;
    std::vector<TDPoint> blank;
};

// A circle of radius 20 or an ellipse of 20 x 10 round the origin, from angle 0.
const TFillCase kFillCases[] = {
    {"disc", 101, 1, 100, 2 * kPi, "FillPath", {{0, 0}, {17, 0}, {0, -17}}, {{23, 0}}},
    {"chord", 101, 1, 5, kPi / 2, "Chord", {{13, 13}}, {{3, 3}, {-5, 5}}},
    {"pie", 101, 1, 0, kPi / 2, "Pie", {{3, 3}, {13, 13}}, {{-5, 5}, {3, -3}}},
    {"segment", 101, 1, -1, kPi / 2, "FillPath", {{17, 17}}, {{10, 10}, {22, 22}}},
    {"ring", 105, 1, 10, kPi / 2, "StrokeAndFillPath", {{10.6, 10.6}}, {{3, 3}, {16, 16}}},
    {"even ring", 106, 1, 10, kPi / 2, "StrokeAndFillPath", {{10.6, 10.6}}, {{3, 3}, {16, 16}}},
    {"filled ellipse", 101, 0.5, 100, 2 * kPi, "FillPath", {{0, 0}, {17, 0}}, {{0, 14}}},
    {"elliptic chord kind under π", 101, 0.5, 5, kPi / 2, "StrokeAndFillPath", {{3, 2}, {14, 5}}, {{-3, 2}}},
    {"elliptic pie under π", 101, 0.5, 0, kPi / 2, "StrokeAndFillPath", {{3, 2}, {14, 5}}, {{-3, 2}}},
    {"elliptic chord from π on", 101, 0.5, 0, 1.5 * kPi, "StrokeAndFillPath", {{-10, 3}, {3, -6}},
     {{12, -6}}},
    {"elliptic segment", 101, 0.5, -1, kPi / 2, "PaintRgn", {{18, 8}}, {{5, 3}, {22, 12}}},
    {"elliptic ring", 105, 0.5, 15, kPi / 2, "StrokeAndFillPath", {{17, 1}}, {{3, 6}, {3, 1}}},
    {"elliptic even ring", 106, 0.5, 15, kPi / 2, "StrokeAndFillPath", {{17, 1}, {3, 6}}, {{3, 1}}},
};

TEST_F(jwwDrawEnko, EachCircleSolidKindFillsItsFigure)
{
    for (const TFillCase& c : kFillCases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas one{kBmpWidth, kBmpHeight, kPaper};
        // Each case draws on its own canvas, so one case's pixels can't satisfy another case's
        // checks.
        DrawSolid(one, JwwCircleSolid(c.penStyle, 0, 0, 20, c.flatness, 0, 0, c.sweep, c.y4, kSolidColour));
        EXPECT_FALSE(one.Named(c.figure).empty());
        for (const TDPoint& p : c.filled)
            EXPECT_EQ(one.Pixel(Px(p.X, p.Y).X, Px(p.X, p.Y).Y), kSolidColour) << p.X << ", " << p.Y;
        for (const TDPoint& p : c.blank)
            EXPECT_EQ(one.Pixel(Px(p.X, p.Y).X, Px(p.X, p.Y).Y), kPaper) << p.X << ", " << p.Y;
    }
}

TEST_F(jwwDrawEnko, CircleSolidsAreFilledInTheirOwnColour)
{
    // A circle solid fills with its own Color for both pen and brush.
    DrawSolid(canvas, JwwCircleSolid(101, 0, 0, 20, 1, 0, 0, kPi / 2, 0, kSolidColour));
    const auto pies = canvas.Named("Pie");
    ASSERT_EQ(pies.size(), 1u);
    EXPECT_EQ(pies[0].Pen.Color, kSolidColour);
    EXPECT_EQ(pies[0].Brush, (TBrush{kSolidColour, bsSolid}));
}

TEST_F(jwwDrawEnko, ArcOnlyCircleSolidsStrokeWithTheEntitysPen)
{
    // Style 111 is arc only: the circle comes out as one Arc call and the 30 x 15 ellipse as two
    // Bezier pieces, each stroked with a solid pen in the solid's colour.
    DrawSolid(canvas, JwwCircleSolid(111, 0, 0, 20, 1, 0, 0, kPi / 2, 0, kSolidColour));
    DrawSolid(canvas, JwwCircleSolid(111, 0, 0, 30, 0.5, 0, 0, kPi / 2, 0, kSolidColour));
    ASSERT_EQ(canvas.Named("Arc").size(), 1u);
    const auto pieces = canvas.Named("PolyBezierTo");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].Pen.Style, psSolid);
    EXPECT_EQ(pieces[0].Pen.Color, kSolidColour);
}

TEST_F(jwwDrawEnko, EllipticalFillsHaveNoOutline)
{
    // An elliptic pie is stroked and filled as a path but with a clear pen, so only the fill
    // shows.
    DrawSolid(canvas, JwwCircleSolid(101, 0, 0, 20, 0.5, 0, 0, kPi / 2, 0, kSolidColour));
    EXPECT_EQ(canvas.Named("StrokeAndFillPath").at(0).Pen.Style, psClear);
}

TEST_F(jwwDrawEnko, CircleSolidCodesWithoutAFigureDrawNothing)
{
    // Styles 102, 104, 107, 110 and 112, and style 101 with Y4 3, select no figure.
    for (uint8_t style : {102, 104, 107, 110, 112})
        DrawSolid(canvas, JwwCircleSolid(style, 0, 0, 20, 1, 0, 0, kPi / 2, 0, kSolidColour));
    DrawSolid(canvas, JwwCircleSolid(101, 0, 0, 20, 1, 0, 0, kPi / 2, 3, kSolidColour));
    EXPECT_TRUE(canvas.Drawing().empty());
}

TEST_F(jwwDrawEnko, RingsWithANegativeSweepAreTheSameRingFromTheirEnd)
{
    for (uint8_t style : {105, 106}) {
        for (double flatness : {1.0, 0.5}) {
            RecordingCanvas back{kBmpWidth, kBmpHeight, kPaper}, forward{kBmpWidth, kBmpHeight, kPaper};
            // Starting at a quarter turn and sweeping back a quarter covers 0 .. π/2, the same as
            // the forward ring, so both styles at both flatnesses must give identical pictures.
            DrawSolid(back, JwwCircleSolid(style, 0, 0, 20, flatness, 0, kPi / 2, -kPi / 2, 12, kSolidColour));
            DrawSolid(forward, JwwCircleSolid(style, 0, 0, 20, flatness, 0, 0, kPi / 2, 12, kSolidColour));
            EXPECT_TRUE(SameImage(forward.Picture(), back.Picture(), "negative-ring"))
                << int(style) << " / " << flatness;
        }
    }
}

TEST_F(jwwDrawEnko, RingsWhoseEndsShareAPixelAreWholeRings)
{
    for (uint8_t style : {105, 106}) {
        RecordingCanvas one{kBmpWidth, kBmpHeight, kPaper};
        // A sweep of 1e-4 at radius 20 moves the end by 0.002 pixels, so both ends fall in one
        // pixel and the ring is drawn whole as two ellipses, filled at radius 15 and paper at the
        // centre.
        DrawSolid(one, JwwCircleSolid(style, 0, 0, 20, 1, 0, 0, 1e-4, 10, kSolidColour));
        EXPECT_EQ(one.Named("Ellipse").size(), 2u) << int(style);
        EXPECT_EQ(one.Pixel(Px(-15, 0).X, Px(-15, 0).Y), kSolidColour) << int(style);
        EXPECT_EQ(one.Pixel(Px(0, 0).X, Px(0, 0).Y), kPaper) << int(style);
    }
    // Any other kind whose ends share a pixel draws nothing.
    DrawSolid(canvas, JwwCircleSolid(101, 0, 0, 20, 1, 0, 0, 1e-4, 0, kSolidColour));
    EXPECT_TRUE(canvas.Drawing().empty());
}

TEST_F(jwwDrawEnko, SegmentsOfHalfATurnOrMoreDrawNothing)
{
    // Whether circle or ellipse, sweeps of π, 4 and -π are each at least half a turn, and none
    // gives a segment.
    for (double flatness : {1.0, 0.5})
        for (double sweep : {kPi, 4.0, -kPi})
            DrawSolid(canvas, JwwCircleSolid(101, 0, 0, 20, flatness, 0, 0, sweep, -1, kSolidColour));
    EXPECT_TRUE(canvas.Drawing().empty());
}

TEST_F(jwwDrawEnko, ShortEllipticalRingContinuesItsFigureBackward)
{
    // Outer 40 x 20, inner 20 x 10, sweep 0.5: the figure runs along the outer arc, a line across
    // to the inner arc, then back along the inner arc, and is stroked and filled once.
    DrawSolid(canvas, JwwCircleSolid(105, 0, 0, 40, 0.5, 0, 0, 0.5, 20, kSolidColour));
    EXPECT_EQ(canvas.Named("MoveTo").size(), 1u);
    EXPECT_EQ(DrawingNames(),
              (std::vector<std::string>{"PolyBezierTo", "LineTo", "PolyBezierTo", "StrokeAndFillPath"}));
    // The point halfway between the radii (30 x 15), at parameter 0.25 in the middle of the sweep,
    // must lie inside the ring.
    EXPECT_EQ(canvas.Pixel(Px(30 * std::cos(0.25), 15 * std::sin(0.25)).X,
                           Px(30 * std::cos(0.25), 15 * std::sin(0.25)).Y),
              kSolidColour);
}

TEST_F(jwwDrawEnko, EllipticalSegmentIsBoundedByTheTangentsAtTheArcsEnds)
{
    // Ellipse 40 x 20, parameters 0 .. 2.5: the tangents cross near (40, 60.2).
    DrawSolid(canvas, JwwCircleSolid(101, 0, 0, 40, 0.5, 0, 0, 2.5, -1, kSolidColour));
    // (38, 50) and (30, 48) lie between the arc and the tangents; (38, 63) lies beyond the
    // tangents' crossing at height 60.2.
    EXPECT_TRUE(Filled(Px(38, 50)));
    EXPECT_TRUE(Filled(Px(30, 48)));
    EXPECT_TRUE(Blank(Px(38, 63)));
    EXPECT_TRUE(Blank(Px(0, 10))); // inside the ellipse
}

// FNV-1a over the picture's pixels: a fingerprint to hold a render to the one it had.
uint64_t Fingerprint(const QImage& image)
{
    // Each pixel is XORed into the hash and the result is multiplied by the prime, row by row, so
    // both the pixel values and their positions count.
    uint64_t h = 14695981039346656037ull;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            h = (h ^ image.pixel(x, y)) * 1099511628211ull;
    return h;
}

struct TSegmentCase {
    const char* name;
    CDataSolid solid;
    uint64_t fingerprint; // of the segment on the fixture's bitmap, as it always painted
};

// Segments within the bitmap and reaching past each of its sides, tilted, flattened
// and stretched, one twenty bitmaps tall.
const TSegmentCase kSegmentCases[] = {
    {"within", JwwCircleSolid(101, 0, 0, 40, 0.5, 0, 0, 2.5, -1, kSolidColour),
     0xf92a5603a4f0472a},
    {"past the right", JwwCircleSolid(101, 150, 10, 60, 0.4, 0.3, 2.6, 2.5, -1, kSolidColour),
     0x8d59a1772b2851bf},
    {"past the left and the bottom", JwwCircleSolid(101, -100, 105, 70, 1.6, -0.4, 3.9, 2.3, -1, kSolidColour),
     0xd1fafe555a7a8ebf},
    {"past the bottom", JwwCircleSolid(101, 10, -110, 70, 0.6, 0.2, 0.7, 2.3, -1, kSolidColour),
     0x324e0a0b59d68467},
    {"taller than the bitmap", JwwCircleSolid(101, -1400, 0, 1500, 1.05, 0, -1.25, 2.5, -1, kSolidColour),
     0xce82e9c1a9cddfa6},
};

TEST_F(jwwDrawEnko, EllipticalSegmentsPaintTheirLongStandingPixels)
{
    for (const TSegmentCase& c : kSegmentCases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas direct{kBmpWidth, kBmpHeight, kPaper};
        DrawSolid(direct, c.solid);
        // Each segment is also recorded into a metafile and replayed; the direct picture must keep
        // its fingerprint, and the replay must match the direct picture.
        TMetafile recorded(kBmpWidth, kBmpHeight);
        {
            TMetafileCanvas mc(recorded);
            DrawSolid(mc, c.solid);
        }
        RecordingCanvas replayed{kBmpWidth, kBmpHeight, kPaper};
        replayed.Draw(0, 0, recorded);
        EXPECT_EQ(Fingerprint(direct.Picture()), c.fingerprint);
        EXPECT_TRUE(SameImage(replayed.Picture(), direct.Picture(), "segment-replayed"));
    }
}

// The top of an ellipse a billion pixels tall runs through the bitmap; its segment's
// tangents cross over a hundred million pixels higher. Only what reaches the bitmap
// becomes a region.
TEST_F(jwwDrawEnko, AHugeEllipticalSegmentFillsOnlyTheBitmap)
{
    // A centre 1e9 - 10 below the origin, with radius 5e8 and flatness 2, puts the ellipse's top
    // at y = 10. The sweep of 1 centred on a quarter turn spans that top.
    DrawSolid(canvas, JwwCircleSolid(101, 0, 10 - 1e9, 5e8, 2, 0, kPi / 2 - 0.5, 1, -1, kSolidColour));
    const auto paints = canvas.Named("PaintRgn");
    ASSERT_EQ(paints.size(), 1u);
    const TRect box = canvas.RegionBox();
    // The region is cut to the bitmap, so each corner of the PaintRgn call lies within the
    // canvas's region box.
    for (const TPoint& corner : paints[0].Points) {
        EXPECT_GE(corner.X, box.Left);
        EXPECT_LE(corner.X, box.Right);
        EXPECT_GE(corner.Y, box.Top);
        EXPECT_LE(corner.Y, box.Bottom);
    }
    // (0, 20) lies 10 above the ellipse's top, and (-140, 70) lies far out along the tangents;
    // both must be filled.
    EXPECT_TRUE(Filled(Px(0, 20)));
    EXPECT_TRUE(Filled(Px(-140, 70)));
    EXPECT_TRUE(Blank(Px(0, 0))); // inside the ellipse
}

// ---- culling ----

// A figure whose ellipse's box lies wholly outside the cut-out (which ends at x = 100
// and y = 60) but which reaches into it: by a segment's tangents, by a constant-width
// ring's inner ellipse, or by half a pen of nine pixels.
struct TReachCase {
    const char* name;
    std::vector<CDataSolid> solids;
    std::vector<CDataEnko> arcs;
    // Paper coordinates, turned into pixels with Px when checked.
    TDPoint inked;
    TColor colour;
    TDPoint blank;
};

// The wide-pen cases end at x = 102, and half of nine pixels reaches 97.5, so x = 98 is inked and
// 96 is not.
const TReachCase kReachCases[] = {
    // The tangents at 2π/3 and 4π/3 cross at (90, 0): the fill covers x = 90 .. 100.
    {"segment of a circle", {JwwCircleSolid(101, 130, 0, 20, 1, 0, 2 * kPi / 3, 2 * kPi / 3, -1, kSolidColour)},
     {}, {95, 0}, kSolidColour, {85, 0}},
    {"segment of an ellipse", {JwwCircleSolid(101, 130, 0, 20, 0.5, 0, 2 * kPi / 3, 2 * kPi / 3, -1, kSolidColour)},
     {}, {95, 0}, kSolidColour, {85, 0}},
    // Outer 10 x 5 round (0, 80); the inner ellipse 30 x 25 reaches y = 55.
    {"constant-width ring", {JwwCircleSolid(106, 0, 80, 10, 0.5, 0, kPi, kPi, 30, kSolidColour)}, {}, {0, 57},
     kSolidColour, {0, 50}},
    // Turned back a quarter: outer 20 x 10 round (0, 105), the inner one 60 x 50.
    {"constant-width ring turned back", {JwwCircleSolid(106, 0, 105, 10, 2, -kPi / 2, 0, 2 * kPi, 30, kSolidColour)},
     {}, {0, 57}, kSolidColour, {0, 50}},
    {"wide pen of a circle", {}, {JwwCircle(122, 0, 20, JwwEntityHead(2))}, {98, 0}, ScreenPen(2), {96, 0}},
    {"wide pen of a solid", {JwwSolid(102, -10, 120, -10, 120, 10, 102, 10, JwwEntityHead(2))}, {}, {98, 0},
     ScreenPen(2), {96, 0}},
};

TEST_F(jwwDrawEnko, FiguresReachingTheCutOutBeyondTheirEllipsesBoxAreRendered)
{
    PenWidth[2] = 9;
    for (const TReachCase& c : kReachCases) {
        SCOPED_TRACE(c.name);
        // SolidArr and EnkoArr are replaced whole for each case, so only this case's figures are
        // laid out.
        SolidArr = c.solids;
        EnkoArr = c.arcs;
        RecordingCanvas render{kBmpWidth, kBmpHeight};
        DrawLayout(render);
        EXPECT_EQ(render.Pixel(Px(c.inked.X, c.inked.Y).X, Px(c.inked.X, c.inked.Y).Y), c.colour);
        EXPECT_EQ(render.Pixel(Px(c.blank.X, c.blank.Y).X, Px(c.blank.X, c.blank.Y).Y), kBack);
        EXPECT_EQ(render.Pixel(Px(102, 0).X, Px(102, 0).Y), kBack); // the view's clip holds
    }
}

// ---- solids ----

TEST_F(jwwDrawEnko, ASolidIsAFilledQuadrilateralInItsOwnColour)
{
    // Setting Color makes the solid fill with it, whatever the head's colour number, 10.
    CDataSolid s = JwwSolid(0, 0, 20, 0, 20, 10, 0, 10, JwwEntityHead(10));
    s.Color = kSolidColour;
    DrawSolid(canvas, s);
    const auto polys = canvas.Named("Polygon");
    ASSERT_EQ(polys.size(), 1u);
    // The corners (0, 0), (20, 0), (20, 10) and (0, 10) map, in the order given, to these pixels.
    EXPECT_EQ(polys[0].Points, (TPts{{150, 75}, {170, 75}, {170, 65}, {150, 65}}));
    EXPECT_EQ(polys[0].Pen.Color, kSolidColour);
    EXPECT_EQ(polys[0].Brush, (TBrush{kSolidColour, bsSolid}));
    EXPECT_TRUE(Filled(Px(10, 5)));
}

TEST_F(jwwDrawEnko, SolidColoursFollowTheirColourNumberAndTheBasePass)
{
    // This solid fills in the screen colour of its number 3; in the base pass both its pen and
    // brush turn grey.
    DrawSolid(canvas, JwwSolid(0, 0, 20, 0, 20, 10, 0, 10, JwwEntityHead(3)));
    EXPECT_EQ(canvas.Named("Polygon").at(0).Brush.Color, ScreenPen(3));
    canvas.ClearCalls();
    BaseShow = 1;
    CurView = 0;
    DrawSolid(canvas, JwwSolid(0, 0, 20, 0, 20, 10, 0, 10, JwwEntityHead(3)));
    const auto poly = canvas.Named("Polygon").at(0);
    EXPECT_EQ(poly.Pen.Color, kGrey);
    EXPECT_EQ(poly.Brush.Color, kGrey);
}

TEST_F(jwwDrawEnko, AHiddenSolidSetsThePenButDrawsNothing)
{
    // Layer 5 of group 0 is hidden: the pen is chosen from colour 3 before the layer check, but no
    // drawing call follows.
    Lays[0].Views[CurView].Groups[0].Layers[5].LayState = 0;
    DrawSolid(canvas, JwwSolid(0, 0, 20, 0, 20, 10, 0, 10, JwwEntityHead(3, 5)));
    EXPECT_TRUE(canvas.Drawing().empty());
    EXPECT_EQ(canvas.Pen.Color, ScreenPen(3));
}

TEST_F(jwwDrawEnko, SolidsOutsideTheCutOutOrNotFiniteAreNotDrawn)
{
    // x = 110 .. 130 lies past the cut-out's edge at 100, and the second solid's NaN corner stops
    // it.
    DrawSolid(canvas, JwwSolid(110, 0, 130, 0, 130, 10, 110, 10));
    DrawSolid(canvas, JwwSolid(0, 0, std::numeric_limits<double>::quiet_NaN(), 0, 20, 10, 0, 10));
    EXPECT_TRUE(canvas.Drawing().empty());
}

} // namespace
