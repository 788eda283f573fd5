#include "platform/canvas/Canvas.h"
#include "platform/canvas/Region.h"
#include "tests/support/ImageCompare.h"
#include "tests/support/TestSurface.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using testsupport::CountPixels;
using testsupport::InkBounds;
using testsupport::TestSurface;

TEST(Region, RectNormalisesItsCornersAndLeavesOutRightAndBottom)
{
    const TRegion r = CreateRectRgn(10, 8, 2, 3);
    EXPECT_EQ(r.BoundingBox(), (TRect{2, 3, 10, 8}));
    EXPECT_TRUE(r.Contains(2, 3));
    EXPECT_TRUE(r.Contains(9, 7));
    EXPECT_FALSE(r.Contains(10, 7));
    EXPECT_FALSE(r.Contains(9, 8));
    EXPECT_TRUE(CreateRectRgn(4, 4, 4, 9).IsEmpty());
}

// A view magnified far beyond the page spans the whole pixel range.
TEST(Region, ARectAsWideAsThePixelRangeHoldsThePixelsOfAnySurface)
{
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    const TRegion r = CreateRectRgn(kMin, kMin, kMax, kMax);
    EXPECT_FALSE(r.IsEmpty());
    EXPECT_TRUE(r.Contains(0, 0));
    EXPECT_TRUE(r.Contains(-100000, 100000));
}

TEST(Region, PolygonFillModes)
{
    // A five-pointed star: its middle is covered twice.
    const TPoint star[] = {{20, 0}, {32, 38}, {0, 14}, {40, 14}, {8, 38}};
    EXPECT_TRUE(CreatePolygonRgn(star, 5, WINDING).Contains(20, 20));
    EXPECT_FALSE(CreatePolygonRgn(star, 5, ALTERNATE).Contains(20, 20));
    EXPECT_TRUE(CreatePolygonRgn(star, 5, ALTERNATE).Contains(20, 5));
    const TPoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(CreatePolygonRgn(square, 4, WINDING).BoundingBox(), (TRect{0, 0, 10, 10}));
}

// Whether two regions hold the same pixels, however they band them.
bool SamePixels(const QRegion& a, const QRegion& b)
{
    return a.xored(b).isEmpty();
}

// Polygons of every shape, spikes and repeated corners among them, against the
// region QRegion takes of the whole polygon, cut to the rectangle: the same pixels.
TEST(Region, APolygonWithinARectangleIsTheCutOfItsWholeRegion)
{
    std::mt19937 random(20240611);
    const auto coordinate = [&](int span) { return int(random() % span) - span / 4; };
    for (int n = 0; n < 1000; ++n) {
        const int span = n % 4 == 0 ? 3000 : 60;
        std::vector<TPoint> corners;
        QPolygon polygon;
        for (int i = 0, count = 3 + int(random() % 10); i < count; ++i) {
            TPoint p{coordinate(span), coordinate(span)};
            if (i > 0 && random() % 4 == 0)
                p.Y = corners.back().Y; // a level edge
            corners.push_back(p);
            polygon << QPoint(p.X, p.Y);
        }
        const TRect within{coordinate(span), coordinate(span), coordinate(span), coordinate(span)};
        for (const TPolyFillMode mode : {WINDING, ALTERNATE}) {
            const QRegion whole(polygon, mode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
            const TRegion box = CreateRectRgn(within.Left, within.Top, within.Right, within.Bottom);
            const QRegion cut = whole & platform::ToQRegion(box);
            const TRegion mine = CreatePolygonRgn(corners.data(), int(corners.size()), mode, within);
            EXPECT_TRUE(SamePixels(platform::ToQRegion(mine), cut)) << "polygon " << n << " mode " << mode;
            if (n % 10 == 0) {
                const TRegion all = CreatePolygonRgn(corners.data(), int(corners.size()), mode);
                EXPECT_TRUE(SamePixels(platform::ToQRegion(all), whole)) << "polygon " << n << " mode " << mode;
            }
        }
    }
}

// A triangle as tall as the pixel range: whole it would be billions of rows.
TEST(Region, AHugePolygonWithinASmallRectangleStaysSmall)
{
    constexpr int kFar = std::numeric_limits<int>::max() - 1;
    const TPoint triangle[] = {{-kFar, -kFar}, {kFar, 3}, {-kFar, kFar}};
    const TRect within{-2, -2, 302, 152};
    const TRegion r = CreatePolygonRgn(triangle, 3, WINDING, within);
    EXPECT_EQ(r.BoundingBox(), within);
    EXPECT_LE(platform::ToQRegion(r).rectCount(), within.Height());
    EXPECT_TRUE(r.Contains(150, 2));
    EXPECT_TRUE(r.Contains(301, 3));
}

TEST(Region, CombineIntoAnExistingRegion)
{
    TRegion result = CreateRectRgn(0, 0, 10, 10);
    const TRegion big = CreateRectRgn(0, 0, 20, 20), hole = CreateRectRgn(5, 5, 15, 15);
    EXPECT_EQ(CombineRgn(result, big, hole, RGN_DIFF), COMPLEXREGION);
    EXPECT_TRUE(result.Contains(2, 2));
    EXPECT_FALSE(result.Contains(10, 10));
    EXPECT_TRUE(result.Contains(17, 17));
    EXPECT_EQ(CombineRgn(result, hole, big, RGN_DIFF), NULLREGION);
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(CombineRgn(result, big, hole, RGN_AND), SIMPLEREGION);
    EXPECT_EQ(result.BoundingBox(), (TRect{5, 5, 15, 15}));
    // The destination may be a source.
    EXPECT_EQ(CombineRgn(result, result, CreateRectRgn(15, 5, 25, 15), RGN_OR), SIMPLEREGION);
    EXPECT_EQ(result.BoundingBox(), (TRect{5, 5, 25, 15}));
}

TEST(Region, CopiesAreIndependentValues)
{
    TRegion a = CreateRectRgn(0, 0, 4, 4);
    TRegion b = a;
    CombineRgn(a, a, CreateRectRgn(0, 0, 2, 2), RGN_DIFF);
    EXPECT_TRUE(b.Contains(0, 0));
    EXPECT_FALSE(a.Contains(0, 0));
    TRegion c = std::move(b);
    EXPECT_TRUE(c.Contains(0, 0));
}

TEST(Region, PaintRgnFillsWithTheBrushOnly)
{
    TestSurface s(20, 20);
    s.Canvas->Pen.Color = RGB(255, 0, 0);
    s.Canvas->Brush = TBrush{clWhite, bsSolid};
    s.Canvas->PaintRgn(CreateRectRgn(2, 2, 8, 6));
    EXPECT_EQ(InkBounds(s.Image, 0), QRect(2, 2, 6, 4));
    EXPECT_EQ(CountPixels(s.Image, 0xFFFFFF), 24);
    s.Canvas->Brush.Style = bsClear;
    s.Canvas->PaintRgn(CreateRectRgn(10, 10, 18, 18));
    EXPECT_EQ(CountPixels(s.Image, 0xFFFFFF), 24);
}

TEST(Region, PaintRgnRespectsTheClip)
{
    TestSurface s(20, 20);
    s.Canvas->Brush = TBrush{clWhite, bsSolid};
    const TRegion clip = CreateRectRgn(0, 0, 5, 20);
    s.Canvas->SelectClipRgn(&clip);
    s.Canvas->PaintRgn(CreateRectRgn(2, 2, 8, 6));
    EXPECT_EQ(InkBounds(s.Image, 0), QRect(2, 2, 3, 4));
}
