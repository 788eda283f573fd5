/*
 * Tests how TCanvas draws onto a TestSurface image by reading back exact pixels. The rules checked
 * are: a line leaves out its end point, a figure leaves out its right and bottom edges, XOR
 * drawing touches each pixel once, arcs run between rays in the arc direction, clips confine
 * drawing, and bitmaps copy regardless of pen mode. Each test builds its own surface and sets pen
 * and brush through the helpers below before drawing. A pixel the drawing never touches reads
 * kBlack on a surface made without a background colour.
 */
#include "platform/canvas/Canvas.h"
#include "platform/canvas/QtCanvas.h"
#include "tests/support/ImageCompare.h"
#include "tests/support/TestSurface.h"

#include <cmath>
#include <functional>
#include <limits>
#include <gtest/gtest.h>

using testsupport::CountPixels;
using testsupport::InkBounds;
using testsupport::SameImage;
using testsupport::TestSurface;

namespace {

// Colours are compared as 24-bit RGB values without alpha, which is why other checks mask qRgb
// results with 0xFFFFFF.
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr TColor kGrey = RGB(128, 128, 128);

// Assigning a fresh TPen first means no style or width set by earlier drawing carries over. Width
// 0 gives the one-pixel line, the same as width 1, as WidthZeroAndOneAreOnePixel checks.
void ThinPen(TCanvas& c, TColor color = clWhite, TPenMode mode = pmCopy)
{
    c.Pen = TPen{};
    c.Pen.Color = color;
    c.Pen.Mode = mode;
    c.Pen.Width = 0;
}

void ClearBrush(TCanvas& c)
{
    // Only the style changes, so the brush colour is kept for a later switch back to bsSolid.
    c.Brush.Style = bsClear;
}

void SolidBrush(TCanvas& c, TColor color)
{
    c.Brush = TBrush{color, bsSolid};
}

// A background where every pixel differs, so that a lost or doubled XOR shows.
QImage Pattern(int w, int h)
{
    // Format_RGB32 has no alpha channel. The channels are x*7, y*13 and x*y modulo 256, so (1, 1)
    // gives (7, 13, 1) and (2, 1) gives (14, 13, 2), and neighbours differ.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
    return img;
}

} // namespace

// ---- one-pixel lines -------------------------------------------------------

struct LineCase {
    // From is the MoveTo point and To is the LineTo point.
    TPoint From, To;
};

class LineEnds : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineEnds, StartIsDrawnAndEndIsLeftOut)
{
    // The ink count is the larger axis distance. For example, (2, 10) to (20, 10) inks x = 2..19,
    // which is 18 pixels, and leaves (20, 10) black; PenPos still moves to the end point.
    const auto [a, b] = GetParam();
    TestSurface s(24, 24);
    ThinPen(*s.Canvas);
    s.Canvas->MoveTo(a.X, a.Y);
    s.Canvas->LineTo(b.X, b.Y);
    EXPECT_EQ(s.At(a.X, a.Y), kWhite);
    EXPECT_EQ(s.At(b.X, b.Y), kBlack);
    EXPECT_EQ(CountPixels(s.Image, kWhite), std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y)));
    EXPECT_EQ(s.Canvas->PenPos(), b);
}

// The name generator builds a test name from the coordinates, such as from_2_10_to_20_10. All
// coordinates here are non-negative, so the name holds only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EightDirections, LineEnds,
                         ::testing::Values(LineCase{{2, 10}, {20, 10}}, LineCase{{20, 10}, {2, 10}},
                                           LineCase{{10, 2}, {10, 20}}, LineCase{{10, 20}, {10, 2}},
                                           LineCase{{2, 2}, {20, 20}}, LineCase{{20, 20}, {2, 2}},
                                           LineCase{{3, 20}, {21, 5}}, LineCase{{21, 5}, {3, 20}}),
                         [](const auto& info) {
                             const LineCase& c = info.param;
                             return "from_" + std::to_string(c.From.X) + "_" + std::to_string(c.From.Y) + "_to_"
                                 + std::to_string(c.To.X) + "_" + std::to_string(c.To.Y);
                         });

// When start and end coincide, the start pixel is not drawn either, so the surface stays all
// black.
TEST(CanvasLine, FromAPointToItselfDrawsNothing)
{
    TestSurface s(8, 8);
    ThinPen(*s.Canvas);
    s.Canvas->MoveTo(3, 3);
    s.Canvas->LineTo(3, 3);
    EXPECT_TRUE(InkBounds(s.Image, kBlack).isNull());
}

TEST(CanvasLine, WidthZeroAndOneAreOnePixel)
{
    for (int width : {0, 1}) {
        TestSurface s(12, 12);
        ThinPen(*s.Canvas);
        s.Canvas->Pen.Width = width;
        s.Canvas->MoveTo(1, 5);
        s.Canvas->LineTo(11, 5);
        // The bounds are x = 1..10 on row 5, a rectangle 10 pixels wide and 1 high; the end pixel
        // at x = 11 is left out for both widths.
        EXPECT_EQ(InkBounds(s.Image, kBlack), QRect(1, 5, 10, 1)) << width;
    }
}

// A width-5 cosmetic pen stamps round caps about 2 pixels past each end, hence left <= 8 and right
// >= 31. The geometric flat-capped pen stays within x = 10..30 and is exactly 5 rows high.
TEST(CanvasLine, WideCosmeticPenHasRoundEndsAndAGeometricOneFlatEnds)
{
    TestSurface round(40, 20), flat(40, 20);
    ThinPen(*round.Canvas);
    round.Canvas->Pen.Width = 5;
    round.Canvas->MoveTo(10, 10);
    round.Canvas->LineTo(30, 10);
    flat.Canvas->Pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_ROUND, 5, clWhite);
    flat.Canvas->MoveTo(10, 10);
    flat.Canvas->LineTo(30, 10);
    const QRect r = InkBounds(round.Image, kBlack), f = InkBounds(flat.Image, kBlack);
    EXPECT_LE(r.left(), 8);
    EXPECT_GE(r.right(), 31);
    EXPECT_GE(f.left(), 10);
    EXPECT_LE(f.right(), 30);
    EXPECT_EQ(f.height(), 5);
    // Round ends: the outermost column is shorter than the pen is wide.
    int column = 0;
    for (int y = 0; y < 20; ++y)
        column += round.At(r.left(), y) == kWhite;
    EXPECT_LT(column, 5);
}

TEST(CanvasLine, PolylineCornersArePaintedOnceAndItsLastPointIsLeftOut)
{
    // The copy and XOR results match only if each shared corner, such as (10, 1), is painted once;
    // a corner painted twice would XOR back to black.
    const TPoint zig[] = {{1, 1}, {10, 1}, {10, 8}, {2, 8}, {2, 3}};
    TestSurface copy(12, 10), x(12, 10);
    ThinPen(*copy.Canvas);
    copy.Canvas->Polyline(zig, 5);
    ThinPen(*x.Canvas, clWhite, pmXor);
    x.Canvas->Polyline(zig, 5);
    EXPECT_TRUE(SameImage(copy.Image, x.Image, "polyline-xor-once"));
    EXPECT_EQ(copy.At(10, 1), kWhite);
    EXPECT_EQ(copy.At(2, 3), kBlack);
}

TEST(CanvasLine, LineToLeavesTheCurrentPositionAloneInPolyline)
{
    TestSurface s(12, 12);
    // No pen is set, so the default pen applies. The check is that Polyline neither reads nor
    // moves the current position set by MoveTo.
    s.Canvas->MoveTo(5, 5);
    const TPoint p[] = {{1, 1}, {3, 1}};
    s.Canvas->Polyline(p, 2);
    EXPECT_EQ(s.Canvas->PenPos(), (TPoint{5, 5}));
}

// ---- rectangles and ellipses ----------------------------------------------

TEST(CanvasShape, RectangleNormalisesItsCornersAndLeavesOutRightAndBottom)
{
    // The three corner orders, normal, both swapped and only y swapped, must all give the box 2..9
    // by 3..7. The right edge 10 and the bottom edge 8 are left out, (9, 7) is the outline's last
    // corner, and (5, 5) is filled grey.
    for (auto corners : {std::array{2, 3, 10, 8}, std::array{10, 8, 2, 3}, std::array{2, 8, 10, 3}}) {
        TestSurface s(14, 12);
        ThinPen(*s.Canvas);
        SolidBrush(*s.Canvas, kGrey);
        s.Canvas->Rectangle(corners[0], corners[1], corners[2], corners[3]);
        EXPECT_EQ(InkBounds(s.Image, kBlack), QRect(QPoint(2, 3), QPoint(9, 7)));
        EXPECT_EQ(s.At(9, 7), kWhite);
        EXPECT_EQ(s.At(5, 5), 0x808080u);
    }
}

TEST(CanvasShape, EllipseStaysInsideItsBoxWithoutRightAndBottom)
{
    TestSurface s(20, 20);
    ThinPen(*s.Canvas);
    SolidBrush(*s.Canvas, kGrey);
    // Corners given as (12, 14, 2, 3) are normalised to x 2..11 and y 3..13. The box corner (2, 3)
    // lies outside the ellipse curve, so it stays black.
    s.Canvas->Ellipse(12, 14, 2, 3);
    EXPECT_EQ(InkBounds(s.Image, kBlack), QRect(QPoint(2, 3), QPoint(11, 13)));
    EXPECT_EQ(s.At(7, 8), 0x808080u);
    EXPECT_EQ(s.At(2, 3), kBlack);
}

TEST(CanvasShape, AFigureWithinOnePixelIsThatPixel)
{
    TestSurface s(10, 10);
    ThinPen(*s.Canvas);
    // Each box is one pixel wide, so Ellipse(2, 2, 3, 3) inks only (2, 2) and Rectangle(6, 6, 7,
    // 7) inks only (6, 6), two white pixels in total.
    s.Canvas->Ellipse(2, 2, 3, 3);
    s.Canvas->Rectangle(6, 6, 7, 7);
    EXPECT_EQ(CountPixels(s.Image, kWhite), 2);
    EXPECT_EQ(s.At(2, 2), kWhite);
    EXPECT_EQ(s.At(6, 6), kWhite);
}

// Areas whose edges run hundreds of thousands of pixels beyond the surface, filled with
// and without an outline: near the surface they keep their course, as Qt's rasterizer
// alone did not (it led such edges a few pixels astray).
TEST(CanvasShape, AnAreaReachingFarBeyondTheSurfaceKeepsItsEdgesInPlace)
{
    // Each case pairs a drawing with a signed distance, so every pixel can be judged without a
    // reference image.
    struct TFarAreaCase {
        const char* Name;
        std::function<void(TCanvas&)> Draw;
        // How far inside the area the centre of pixel (x, y) lies; negative outside.
        std::function<double(double, double)> Depth;
    };
    // A slanted band ten pixels wide, x = 196 + 0.4 (240 - y), running far up.
    const auto band = [](int reach) {
        return TFarAreaCase{"band", [reach](TCanvas& c) {
                                // With n steps of (2, -5), the top edge for reach 260000 gives n =
                                // 52048, lying at y = -260000 and x = 104292. The slope of 0.4
                                // matches Depth's left edge.
                                const int n = (240 + reach) / 5;
                                const TPoint p[] = {{196, 240}, {206, 240}, {206 + 2 * n, 240 - 5 * n}, {196 + 2 * n, 240 - 5 * n}};
                                c.Polygon(p, 4);
                            },
                            [](double x, double y) {
                                const double left = 196 + 0.4 * (240 - y);
                                return std::min(x - left, left + 10 - x);
                            }};
    };
    // A circle whose top runs across the surface at y = 120.
    const auto circle = [](int r) {
        // The box spans 160 ± r horizontally and 120..120 + 2r vertically, so the centre is (160,
        // 120 + r). For r = 3000000 the bottom corner reaches 6000120, which is still within int.
        return TFarAreaCase{"circle", [r](TCanvas& c) { c.Ellipse(160 - r, 120, 160 + r, 120 + 2 * r); },
                            [r](double x, double y) { return r - std::hypot(x - 160, y - (120.0 + r)); }};
    };
    const TFarAreaCase cases[] = {band(260000), band(1000000), band(4000000), circle(300000), circle(3000000)};
    for (const TFarAreaCase& c : cases) {
        for (const bool outlined : {false, true}) {
            TestSurface s(320, 240);
            // Each case is drawn fill-only with psClear and again with the outline pen, so both
            // the fill path and the stroke path are exercised at these coordinates.
            s.Canvas->Pen.Style = outlined ? psSolid : psClear;
            s.Canvas->Pen.Color = clWhite;
            s.Canvas->Brush = TBrush{clWhite, bsSolid};
            c.Draw(*s.Canvas);
            int wrong = 0, painted = 0;
            for (int y = 0; y < 240; ++y)
                for (int x = 0; x < 320; ++x) {
                    const double depth = c.Depth(x + 0.5, y + 0.5);
                    const bool shows = s.At(x, y) != 0;
                    painted += shows;
                    // Pixels within 1.5 of an edge are not judged, which allows rounding.
                    // Elsewhere any non-black pixel must lie inside the area, and every inside
                    // pixel must be painted.
                    wrong += std::abs(depth) > 1.5 && shows != (depth > 0);
                }
            EXPECT_EQ(wrong, 0) << c.Name << (outlined ? ", outlined" : "");
            // Requiring more than 1000 painted pixels keeps an empty surface from passing with
            // zero wrong pixels.
            EXPECT_GT(painted, 1000) << c.Name << (outlined ? ", outlined" : "");
        }
    }
}

TEST(CanvasShape, ClearBrushAndClearPen)
{
    TestSurface s(20, 20);
    ThinPen(*s.Canvas);
    ClearBrush(*s.Canvas);
    s.Canvas->Rectangle(2, 2, 12, 12);
    // With bsClear only the outline is drawn, so the interior pixel (6, 6) keeps the black
    // background.
    EXPECT_EQ(s.At(6, 6), kBlack);
    s.Canvas->Pen.Style = psClear;
    SolidBrush(*s.Canvas, kGrey);
    s.Canvas->Rectangle(14, 14, 18, 18);
    // Without an outline the brush fills x and y 14..17, which is 4 by 4 = 16 pixels; column 18 is
    // the excluded right edge.
    EXPECT_EQ(CountPixels(s.Image, 0x808080), 16);
    EXPECT_EQ(s.At(14, 14), 0x808080u);
    EXPECT_EQ(s.At(17, 17), 0x808080u);
    EXPECT_EQ(s.At(18, 17), kBlack);
}

TEST(CanvasShape, BrushTakesInThePixelsWhosePointIsInsideOrOnTheLeftOrTopEdge)
{
    TestSurface s(20, 20);
    s.Canvas->Pen.Style = psClear;
    SolidBrush(*s.Canvas, clWhite);
    const TPoint triangle[] = {{2, 2}, {12, 2}, {2, 12}};
    s.Canvas->Polygon(triangle, 3);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // The hypotenuse from (12, 2) to (2, 12) is a right or bottom edge, so points with x +
            // y = 14 are excluded. For example (11, 2) is filled while (12, 2) stays black; the
            // edges x = 2 and y = 2 are included.
            const bool inside = x >= 2 && y >= 2 && x + y < 14;
            EXPECT_EQ(s.At(x, y), inside ? kWhite : kBlack) << x << "," << y;
        }
}

// ---- XOR -------------------------------------------------------------------

struct XorCase {
    const char* Name;
    // Draw sets up any extra pen or brush state itself, on top of what the test has already set.
    std::function<void(TCanvas&)> Draw;
};

class XorDrawing : public ::testing::TestWithParam<XorCase> {};

// Drawn once in XOR on black it looks as drawn in copy mode (no pixel XORed
// twice); drawn twice on any picture it restores the picture exactly.
TEST_P(XorDrawing, TouchesEveryPixelOnceAndRestoresWhenDrawnTwice)
{
    const XorCase& c = GetParam();
    TestSurface copy(48, 40), once(48, 40);
    ThinPen(*copy.Canvas);
    SolidBrush(*copy.Canvas, kGrey);
    c.Draw(*copy.Canvas);
    ThinPen(*once.Canvas, clWhite, pmXor);
    SolidBrush(*once.Canvas, kGrey);
    c.Draw(*once.Canvas);
    // Without this check an empty drawing would make both image comparisons pass trivially.
    EXPECT_FALSE(InkBounds(copy.Image, kBlack).isNull());
    EXPECT_TRUE(SameImage(copy.Image, once.Image, std::string("xor-once-") + c.Name));

    // The second half draws twice in XOR over the varied pattern, so any pixel hit an odd number
    // of times would differ from the copy kept in before.
    QImage picture = Pattern(48, 40);
    const QImage before = picture.copy();
    {
        // The block ends the canvas's lifetime before picture is compared, so the comparison sees
        // the image after the canvas is finished with it.
        auto canvas = platform::CreateImageCanvas(picture);
        ThinPen(*canvas, clWhite, pmXor);
        SolidBrush(*canvas, kGrey);
        c.Draw(*canvas);
        c.Draw(*canvas);
    }
    EXPECT_TRUE(SameImage(before, picture, std::string("xor-twice-") + c.Name));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, XorDrawing,
    ::testing::Values(
        XorCase{"line", [](TCanvas& c) { c.MoveTo(3, 30); c.LineTo(44, 4); }},
        XorCase{"polyline", [](TCanvas& c) {
                    const TPoint p[] = {{2, 2}, {40, 5}, {30, 35}, {5, 20}, {2, 3}};
                    c.Polyline(p, 5);
                }},
        XorCase{"lines-around", [](TCanvas& c) {
                    c.MoveTo(4, 4); c.LineTo(40, 4); c.LineTo(40, 30); c.LineTo(4, 30); c.LineTo(4, 4);
                }},
        XorCase{"rectangle-frame", [](TCanvas& c) { c.Brush.Style = bsClear; c.Rectangle(3, 3, 40, 30); }},
        XorCase{"rectangle-filled", [](TCanvas& c) { c.Rectangle(3, 3, 40, 30); }},
        XorCase{"rectangle-to-the-int-range-edge", [](TCanvas& c) {
                    // The box's far corner sits at INT_MAX, so the surface shows only its top-left
                    // part. The XOR rule must still hold there, without any overflow in the size
                    // computation.
                    c.Rectangle(3, 3, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
                }},
        XorCase{"ellipse-outline", [](TCanvas& c) { c.Brush.Style = bsClear; c.Ellipse(2, 2, 45, 37); }},
        XorCase{"ellipse-filled", [](TCanvas& c) { c.Ellipse(2, 2, 45, 37); }},
        XorCase{"circle-small", [](TCanvas& c) { c.Brush.Style = bsClear; c.Ellipse(10, 10, 19, 19); }},
        XorCase{"polygon-filled", [](TCanvas& c) {
                    const TPoint p[] = {{2, 2}, {40, 8}, {20, 35}};
                    c.Polygon(p, 3);
                }},
        XorCase{"arc", [](TCanvas& c) { c.Arc(2, 2, 45, 37, 40, 2, 2, 30); }},
        XorCase{"pie", [](TCanvas& c) { c.Pie(2, 2, 45, 37, 40, 2, 2, 30); }},
        XorCase{"chord", [](TCanvas& c) { c.Chord(2, 2, 45, 37, 40, 2, 2, 30); }},
        XorCase{"wide-polyline", [](TCanvas& c) {
                    // Width 4 makes the segments overlap at the join, and each overlapped pixel
                    // must still be XORed only once.
                    c.Pen.Width = 4;
                    const TPoint p[] = {{5, 5}, {40, 6}, {20, 34}};
                    c.Polyline(p, 3);
                }},
        XorCase{"filled-path", [](TCanvas& c) {
                    c.BeginPath(); c.Ellipse(2, 2, 45, 37); c.Ellipse(12, 10, 30, 28); c.EndPath();
                    c.StrokeAndFillPath();
                }},
        XorCase{"paint-region", [](TCanvas& c) {
                    const TPoint p[] = {{2, 2}, {40, 8}, {20, 35}};
                    // PaintRgn fills the region with the current brush; the pen set by the test
                    // has no part in this case.
                    c.PaintRgn(CreatePolygonRgn(p, 3, WINDING));
                }}),
    [](const auto& info) {
        std::string n = info.param.Name;
        // Names use '_' instead of '-' because gtest allows only letters, digits and underscores
        // in test names.
        std::replace(n.begin(), n.end(), '-', '_');
        return n;
    });

// ---- arcs ------------------------------------------------------------------

namespace {

// Ink within two pixels of (x, y).
bool InkNear(const QImage& img, int x, int y)
{
    // The check looks at a 5 by 5 square so that arc rasterisation may be off by up to two pixels.
    // valid() skips positions outside the image near its border, and any non-zero RGB counts as
    // ink.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (img.valid(x + dx, y + dy) && (img.pixel(x + dx, y + dy) & 0xFFFFFF) != 0)
                return true;
    return false;
}

TEST(CanvasFigures, BoxesAsWideAsThePixelRangeDrawTheirPartOnTheCanvas)
{
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    TestSurface s(16, 16);
    // The outline is red and the brush blue, so the two can be told apart when read back.
    s.Canvas->Pen = TPen{RGB(255, 0, 0)};
    s.Canvas->Brush = TBrush{RGB(0, 0, 255), bsClear};
    s.Canvas->Ellipse(lo, lo, hi, hi); // the outline runs far outside
    s.Canvas->Arc(lo, lo, hi, hi, hi, 0, 0, lo);
    // The ellipse and the arc across the full int range curve far outside the 16 by 16 surface, so
    // no red pixel may appear on it.
    EXPECT_EQ(CountPixels(s.Image, qRgb(255, 0, 0)), 0);
    s.Canvas->Brush.Style = bsSolid;
    s.Canvas->Rectangle(lo, lo, hi, hi);
    // The full-range rectangle's fill covers the whole surface, so the centre reads blue.
    EXPECT_EQ(s.At(8, 8), qRgb(0, 0, 255) & 0xFFFFFF);
}

} // namespace

struct ArcCase {
    TArcDirection Dir;
    TPoint Radial1, Radial2;
    // Each Inked point must have ink within two pixels, and each Blank point must have none.
    std::vector<TPoint> Inked, Blank;
};

class ArcByRadialPoints : public ::testing::TestWithParam<ArcCase> {};

// A circle of radius 20 about (20, 20): the box (0, 0, 41, 41).
TEST_P(ArcByRadialPoints, RunsBetweenTheRaysInTheArcDirection)
{
    const ArcCase& c = GetParam();
    TestSurface s(44, 44);
    ThinPen(*s.Canvas);
    // SetArcDirection returns the previous direction, which on a fresh canvas is
    // AD_COUNTERCLOCKWISE.
    EXPECT_EQ(s.Canvas->SetArcDirection(c.Dir), AD_COUNTERCLOCKWISE);
    // The box (0, 0, 41, 41) has centre (20, 20) and radius 20. Radial1 gives the start ray and
    // Radial2 the end ray.
    s.Canvas->Arc(0, 0, 41, 41, c.Radial1.X, c.Radial1.Y, c.Radial2.X, c.Radial2.Y);
    for (TPoint p : c.Inked)
        EXPECT_TRUE(InkNear(s.Image, p.X, p.Y)) << p.X << "," << p.Y;
    for (TPoint p : c.Blank)
        EXPECT_FALSE(InkNear(s.Image, p.X, p.Y)) << p.X << "," << p.Y;
}

// The clockwise case from right to top goes down through the bottom and left, so (34, 6) in the
// upper right stays blank. The last case goes clockwise from left (0, 20) up over the top to the
// bottom (20, 40), so (6, 34) stays blank.
INSTANTIATE_TEST_SUITE_P(
    BothDirections, ArcByRadialPoints,
    ::testing::Values(
        // From the right to the top: counter-clockwise on the screen is the short way up.
        ArcCase{AD_COUNTERCLOCKWISE, {40, 20}, {20, 0}, {{40, 20}, {34, 6}, {20, 0}}, {{6, 34}, {0, 20}, {20, 40}}},
        ArcCase{AD_CLOCKWISE, {40, 20}, {20, 0}, {{40, 20}, {20, 40}, {0, 20}, {20, 0}}, {{34, 6}}},
        // The radial points only give directions: far-off points on the same rays.
        ArcCase{AD_COUNTERCLOCKWISE, {400, 20}, {20, -300}, {{34, 6}}, {{6, 34}}},
        ArcCase{AD_CLOCKWISE, {0, 20}, {20, 40}, {{6, 6}, {34, 6}, {34, 34}}, {{6, 34}}}),
    [](const auto& info) {
        const ArcCase& c = info.param;
        // The index is appended because several cases share the same direction.
        return std::string(c.Dir == AD_CLOCKWISE ? "clockwise" : "counterclockwise") + "_" + std::to_string(info.index);
    });

TEST(CanvasArc, EndsWhereTheRaysMeetAnEllipseNotAtTheSameParameter)
{
    // Ellipse about (40, 20) with radii 40 and 20; the ray through (80, 0) meets
    // it at (68.3, 5.9). Taken as a parameter, 26.6 degrees would give (75.8, 11.1).
    TestSurface s(84, 44);
    ThinPen(*s.Canvas);
    // The centre is (40, 20). The arc runs counter-clockwise from the ray towards (80, 0) over the
    // top (40, 0) to the ray towards (0, 0), which meets the ellipse at (11.7, 5.9), so (12, 6) is
    // inked while (4, 12), past the end, is not.
    s.Canvas->Arc(0, 0, 81, 41, 80, 0, 0, 0);
    EXPECT_TRUE(InkNear(s.Image, 68, 6));
    EXPECT_TRUE(InkNear(s.Image, 40, 0));
    EXPECT_FALSE(InkNear(s.Image, 77, 12));
    EXPECT_TRUE(InkNear(s.Image, 12, 6));
    EXPECT_FALSE(InkNear(s.Image, 4, 12));
}

TEST(CanvasArc, EqualRayDirectionsGiveTheWholeEllipse)
{
    TestSurface ellipse(44, 44);
    ThinPen(*ellipse.Canvas);
    ClearBrush(*ellipse.Canvas);
    ellipse.Canvas->Ellipse(0, 0, 41, 41);
    for (TArcDirection dir : {AD_COUNTERCLOCKWISE, AD_CLOCKWISE}) {
        TestSurface arc(44, 44);
        ThinPen(*arc.Canvas);
        arc.Canvas->SetArcDirection(dir);
        // From the centre (20, 20), both (40, 20) and (30, 20) lie along the same rightward ray,
        // so the arc closes into the full circle in either direction.
        arc.Canvas->Arc(0, 0, 41, 41, 40, 20, 30, 20);
        EXPECT_EQ(InkBounds(arc.Image, kBlack), InkBounds(ellipse.Image, kBlack));
        EXPECT_TRUE(InkNear(arc.Image, 0, 20) && InkNear(arc.Image, 20, 0) && InkNear(arc.Image, 20, 40));
    }
}

TEST(CanvasArc, ChordFillsTheSegmentAndPieTheSector)
{
    TestSurface chord(44, 44), pie(44, 44);
    for (auto* s : {&chord, &pie}) {
        ThinPen(*s->Canvas);
        SolidBrush(*s->Canvas, kGrey);
    }
    // From the top round the left to the bottom: the left half.
    chord.Canvas->Chord(0, 0, 41, 41, 20, 0, 20, 40);
    // Counter-clockwise from right (40, 20) to top (20, 0), the pie is the upper right quarter, so
    // (28, 12) is grey while (12, 28) and (12, 12) stay black.
    pie.Canvas->Pie(0, 0, 41, 41, 40, 20, 20, 0); // the upper right quarter
    EXPECT_EQ(chord.At(10, 20), 0x808080u);
    EXPECT_EQ(chord.At(30, 20), kBlack);
    EXPECT_EQ(pie.At(28, 12), 0x808080u);
    EXPECT_EQ(pie.At(12, 28), kBlack);
    EXPECT_EQ(pie.At(12, 12), kBlack);
    // Both radii are outlined.
    EXPECT_TRUE(InkNear(pie.Image, 20, 10) && InkNear(pie.Image, 30, 20));
}

TEST(CanvasArc, PiesOfBothDirectionsShareOnlyTheirEdges)
{
    TestSurface ccw(44, 44), cw(44, 44);
    for (auto* s : {&ccw, &cw}) {
        s->Canvas->Pen.Style = psClear;
        SolidBrush(*s->Canvas, clWhite);
    }
    cw.Canvas->SetArcDirection(AD_CLOCKWISE);
    ccw.Canvas->Pie(0, 0, 41, 41, 40, 20, 20, 0);
    cw.Canvas->Pie(0, 0, 41, 41, 40, 20, 20, 0);
    const int a = CountPixels(ccw.Image, kWhite), b = CountPixels(cw.Image, kWhite);
    // The clockwise pie takes the other three quarters, so its area is about 3a, allowed to differ
    // by a/5.
    EXPECT_NEAR(b, 3 * a, a / 5);
    int both = 0;
    for (int y = 0; y < 44; ++y)
        for (int x = 0; x < 44; ++x)
            both += ccw.At(x, y) == kWhite && cw.At(x, y) == kWhite;
    // The overlap must stay along the two shared radii, about 20 pixels each, hence fewer than 45
    // pixels.
    EXPECT_LT(both, 45);
}

TEST(CanvasArc, ArcToDrawsFromThePositionAndEndsOnTheArc)
{
    TestSurface s(44, 44);
    ThinPen(*s.Canvas);
    s.Canvas->MoveTo(2, 2);
    s.Canvas->ArcTo(0, 0, 41, 41, 40, 20, 20, 0);
    EXPECT_EQ(s.At(2, 2), kWhite);
    // The line runs from (2, 2) towards the arc start on the ray to (40, 20); (22, 10) lies near
    // that line's middle.
    EXPECT_TRUE(InkNear(s.Image, 22, 10)); // on the line towards the arc's start (40, 20)
    // The current position ends at the arc's end point, where the ray to (20, 0) meets the circle.
    EXPECT_EQ(s.Canvas->PenPos(), (TPoint{20, 0}));
}

// ---- clip ------------------------------------------------------------------

TEST(CanvasClip, DrawingStaysInTheClipUntilItIsRemoved)
{
    TestSurface s(30, 30);
    ThinPen(*s.Canvas);
    SolidBrush(*s.Canvas, kGrey);
    {
        // The reversed corners normalise to x and y 10..19.
        TRegion clip = CreateRectRgn(20, 20, 10, 10);
        s.Canvas->SelectClipRgn(&clip);
        // Reassigning clip after selection must not change the clip, since the canvas keeps its
        // own copy.
        clip = CreateRectRgn(0, 0, 30, 30); // the canvas kept its own copy
    }
    s.Canvas->MoveTo(0, 15);
    s.Canvas->LineTo(30, 15);
    s.Canvas->Rectangle(5, 5, 13, 13);
    s.Canvas->Ellipse(0, 0, 30, 30);
    // The line, the rectangle and the ellipse all reach outside the clip, yet all ink stays within
    // the 10 by 10 square at (10, 10).
    EXPECT_EQ(InkBounds(s.Image, kBlack), QRect(10, 10, 10, 10));
    // nullptr removes the clip, so the line at y = 25 reaches x = 0 again.
    s.Canvas->SelectClipRgn(nullptr);
    s.Canvas->MoveTo(0, 25);
    s.Canvas->LineTo(30, 25);
    EXPECT_EQ(s.At(0, 25), kWhite);
}

TEST(CanvasClip, ComplexRegionClipsLinesPixelForPixel)
{
    TestSurface s(30, 30);
    ThinPen(*s.Canvas);
    TRegion clip = CreateRectRgn(0, 0, 10, 30);
    // The clip is two strips, x < 10 and 20 <= x < 30, combined by RGN_OR.
    CombineRgn(clip, clip, CreateRectRgn(20, 0, 30, 30), RGN_OR);
    s.Canvas->SelectClipRgn(&clip);
    s.Canvas->MoveTo(0, 3);
    s.Canvas->LineTo(30, 27);
    TestSurface free(30, 30);
    ThinPen(*free.Canvas);
    free.Canvas->MoveTo(0, 3);
    free.Canvas->LineTo(30, 27);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            EXPECT_EQ(s.At(x, y), clip.Contains(x, y) ? free.At(x, y) : kBlack) << x << "," << y;
}

// ---- images ----------------------------------------------------------------

TEST(CanvasDraw, BitmapIsCopiedWhateverThePenMode)
{
    TBitmap bmp(4, 3);
    bmp.Canvas().Pen.Style = psClear;
    SolidBrush(bmp.Canvas(), RGB(0, 0, 255));
    // A clear pen means the rectangle fills all 4 by 3 pixels with blue.
    bmp.Canvas().Rectangle(0, 0, 4, 3);
    TestSurface s(10, 10, qRgb(0, 255, 0));
    s.Canvas->Pen.Mode = pmXor;
    s.Canvas->Draw(5, 6, bmp);
    EXPECT_EQ(InkBounds(s.Image, 0x00FF00), QRect(5, 6, 4, 3));
    // Draw ignores pmXor. An XOR of blue with green would read 0x00FFFF, but the copied pixel
    // reads plain blue.
    EXPECT_EQ(s.At(6, 7), 0x0000FFu);
}

// A bitmap whose far edge passes an int's range lies beyond any surface: nothing shows,
// and its rectangle overflows nothing.
TEST(CanvasDraw, BitmapBeyondTheIntRangeDrawsNothing)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    TBitmap bmp(4, 3);
    // Each corner puts the bitmap's far edge past INT_MAX; for example, (kMax - 3, 0) plus width 4
    // is kMax + 1, and (0, kMax - 1) plus height 3 overflows too.
    const TPoint corners[] = {{kMax - 2, 0}, {kMax - 3, 0}, {0, kMax - 1}, {kMax, kMax}, {kMax - 3, kMax - 2}};
    for (const TPoint& at : corners) {
        TestSurface s(10, 10, qRgb(0, 255, 0));
        s.Canvas->Draw(at.X, at.Y, bmp);
        EXPECT_TRUE(InkBounds(s.Image, 0x00FF00).isNull()) << at.X << "," << at.Y;
    }
}

TEST(CanvasDraw, ShapesMatchTheirGolden)
{
    // The background is white here, unlike the black of other tests, so the black outlines stand
    // out.
    TestSurface s(64, 48, qRgb(255, 255, 255));
    TCanvas& c = *s.Canvas;
    ThinPen(c, clBlack);
    SolidBrush(c, RGB(255, 200, 0));
    c.Rectangle(2, 2, 20, 14);
    c.Ellipse(24, 2, 40, 14);
    c.Pie(44, 2, 62, 20, 62, 11, 53, 2);
    c.Chord(2, 18, 22, 34, 2, 34, 22, 18);
    const TPoint tri[] = {{26, 20}, {40, 30}, {28, 34}};
    c.Polygon(tri, 3);
    c.Pen.Color = RGB(0, 0, 255);
    c.Pen.Width = 3;
    c.MoveTo(44, 28);
    c.LineTo(60, 44);
    ThinPen(c, RGB(255, 0, 0));
    c.Arc(2, 36, 40, 47, 40, 40, 2, 40);
    // The image is compared with the stored golden image named canvas_shapes; changing any drawing
    // call above changes what must match.
    EXPECT_TRUE(testsupport::MatchesGolden(s.Image, "canvas_shapes"));
}
