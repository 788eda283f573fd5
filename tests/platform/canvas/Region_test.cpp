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

// The rule tested point by point: the winding of the edges that span row y (upper
// end in, lower end out) and pass through or left of (x, y).
bool PolygonHolds(const std::vector<TPoint>& corners, TPolyFillMode mode, int x, int y)
{
    int winding = 0, crossings = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const TPoint a = corners[i], b = corners[(i + 1) % corners.size()];
        const bool down = a.Y < b.Y;
        const TPoint top = down ? a : b, bottom = down ? b : a;
        if (!(top.Y <= y && y < bottom.Y))
            continue;
        // The edge lies at or left of x when x is not left of it, going down.
        const long long side = (long long)(bottom.X - top.X) * (y - top.Y) - (long long)(x - top.X) * (bottom.Y - top.Y);
        if (side <= 0) {
            winding += down ? 1 : -1;
            ++crossings;
        }
    }
    return mode == WINDING ? winding != 0 : crossings % 2 != 0;
}

// Polygons of every shape, spikes, level edges and repeated corners among them, near
// and far beyond the rectangle: within it, the pixels the rule names.
TEST(Region, APolygonWithinARectangleHoldsThePixelsOfTheRule)
{
    std::mt19937 random(20240611);
    const auto coordinate = [&](int span) { return int(random() % span) - span / 4; };
    for (int n = 0; n < 1000; ++n) {
        const int span = n % 4 == 0 ? 3000 : 60;
        std::vector<TPoint> corners;
        for (int i = 0, count = 3 + int(random() % 10); i < count; ++i) {
            TPoint p{coordinate(span), coordinate(span)};
            if (i > 0 && random() % 4 == 0)
                p.Y = corners.back().Y; // a level edge
            corners.push_back(p);
        }
        const int left = coordinate(span), top = coordinate(span);
        const TRect within{left, top, left + int(random() % 70), top + int(random() % 70)};
        for (const TPolyFillMode mode : {WINDING, ALTERNATE}) {
            const TRegion region = CreatePolygonRgn(corners.data(), int(corners.size()), mode, within);
            int differing = 0;
            for (int y = within.Top - 1; y <= within.Bottom; ++y)
                for (int x = within.Left - 1; x <= within.Right; ++x) {
                    const bool inside = x >= within.Left && x < within.Right && y >= within.Top && y < within.Bottom;
                    differing += region.Contains(x, y) != (inside && PolygonHolds(corners, mode, x, y));
                }
            EXPECT_EQ(differing, 0) << "polygon " << n << " mode " << mode;
        }
    }
}

// A triangle over the whole pixel range, without a rectangle: its pixels within the
// reach that the region keeps, far beyond any surface, instead of billions of rows.
TEST(Region, AHugePolygonIsKeptWithinTheReachOfSurfaces)
{
    constexpr int kFar = std::numeric_limits<int>::max();
    const TPoint triangle[] = {{-kFar, -kFar}, {kFar, 0}, {-kFar, kFar}};
    const TRegion r = CreatePolygonRgn(triangle, 3, ALTERNATE);
    constexpr int reach = kPolygonRgnReach;
    EXPECT_EQ(r.BoundingBox(), (TRect{-reach, -reach, reach, reach}));
    EXPECT_LE(platform::ToQRegion(r).rectCount(), 2 * reach);
    EXPECT_FALSE(r.Contains(reach, 0));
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
