/*
 * Tests WalkLine, which calls back once for each pixel of the line from one point toward another
 * that lies within the given inclusive bounds, and RasterizableLine. Walk gathers those pixels
 * into a set and fails if any pixel comes twice.
 */
#include "platform/canvas/LineRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using platform::WalkLine;

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels Walk(TPoint a, TPoint b, int l = -1000, int t = -1000, int r = 1000, int bottom = 1000)
{
    Pixels p;
    WalkLine(a, b, l, t, r, bottom, [&](int x, int y) { EXPECT_TRUE(p.insert({x, y}).second); });
    return p;
}

} // namespace

TEST(LineRaster, BothDirectionsCoverTheSamePixelsButForTheirEnds)
{
    const TPoint cases[][2] = {{{0, 0}, {7, 3}}, {{0, 0}, {3, 7}}, {{-5, 2}, {6, -9}}, {{0, 0}, {4, 2}}, {{2, 9}, {2, -4}}};
    for (const auto& c : cases) {
        // Each walk is given the other's start point, so the two sets match only if the walks
        // differ at their two ends and nowhere else.
        Pixels ab = Walk(c[0], c[1]), ba = Walk(c[1], c[0]);
        ab.insert({c[1].X, c[1].Y});
        ba.insert({c[0].X, c[0].Y});
        EXPECT_EQ(ab, ba);
    }
}

TEST(LineRaster, OnePixelPerStepOfTheLongerAxis)
{
    const Pixels p = Walk({0, 0}, {10, 4});
    // Ten pixels for ten steps in x, so the end (10, 4) is not walked.
    EXPECT_EQ(p.size(), 10u);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(p.count({x, int(std::floor(x * 0.4 + 0.5))}), 1u) << x;
}

TEST(LineRaster, BoundsCutWithoutMovingPixels)
{
    const TPoint a{-50, -20}, b{70, 33};
    const Pixels all = Walk(a, b);
    Pixels inside;
    for (auto [x, y] : all)
        if (x >= 0 && x <= 30 && y >= 0 && y <= 10)
            inside.insert({x, y});
    EXPECT_EQ(Walk(a, b, 0, 0, 30, 10), inside);
}

TEST(LineRaster, FarEndsOnlyWalkTheVisibleSteps)
{
    int n = 0;
    WalkLine({-400000000, 5}, {400000000, 5}, 0, 0, 99, 99, [&](int, int y) {
        ++n;
        EXPECT_EQ(y, 5);
    });
    // The bounds are inclusive, so x runs from 0 to 99: 100 pixels.
    EXPECT_EQ(n, 100);
    EXPECT_FALSE(platform::RasterizableLine({0, 0}, {platform::kMaxRasterCoord, 0}));
}
