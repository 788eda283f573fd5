/*
 * Checks the placement arithmetic that a block reference applies to each kind of member record:
 * point, line, arc, text and solid. Each record is scaled by ScaleX and ScaleY, turned
 * counter-clockwise by Angle in radians, then moved to the insertion point. The tests fix the
 * order of those steps and which fields each record kind scales or turns. They also check that
 * nested placements compose by applying the innermost placement first.
 */
#include "engine/jwwDraw/jwwDrawBlockXform.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(jwwDrawBlockXform, RotateAboutTurnsCounterClockwiseAboutTheCentre)
{
    double x = 0, y = 0;
    // The point (12, 1) lies (2, 1) from the centre (10, 0), and a quarter turn makes that (-1,
    // 2), so the result written into x and y is (9, 2).
    RotateAbout(x, y, 12, 1, 10, 0, kPi / 2);
    EXPECT_NEAR(x, 9, 1e-14);
    EXPECT_NEAR(y, 2, 1e-14);
}

TEST(jwwDrawBlockXform, PointIsScaledBeforeItIsTurned)
{
    CDataTen p;
    p.X = 1, p.Y = 1;
    // Scaling (1, 1) by (2, 1) gives (2, 1), the quarter turn gives (-1, 2) and the move gives (9,
    // 2); turning before scaling would end at (8, 1) instead.
    BlockXformTen(p, {10, 0, 2, 1, kPi / 2});
    EXPECT_NEAR(p.X, 9, 1e-14);
    EXPECT_NEAR(p.Y, 2, 1e-14);
}

TEST(jwwDrawBlockXform, NoTurnLeavesTheScaledPointExact)
{
    CDataSen s;
    s.X1 = 0.1, s.Y1 = 0.2, s.X2 = -3, s.Y2 = 4;
    // With Angle 0 no cosine or sine rounding enters, so exact equality holds: (-3, 4) scales to
    // (-9, 2) and moves to (-4, 8).
    BlockXformSen(s, {5, 6, 3, 0.5, 0});
    EXPECT_EQ(s.X1, 0.1 * 3 + 5);
    EXPECT_EQ(s.Y1, 0.2 * 0.5 + 6);
    EXPECT_EQ(s.X2, -4);
    EXPECT_EQ(s.Y2, 8);
}

TEST(jwwDrawBlockXform, ArcTakesScaleXOnlyAndTheTurnInItsTilt)
{
    CDataEnko e;
    e.CX = 1, e.CY = 0, e.Radius = 5, e.Radius2 = 2, e.Flatness = 0.5, e.TiltAngle = 0.1;
    e.StartAngle = 0.2, e.ArcAngle = 0.3;
    // The centre (1, 0) scales to (3, 0) and turns to (0, 3); Radius takes ScaleX alone, 5 times
    // 3; Flatness, the angles and Radius2 keep their values, and only TiltAngle takes the turn.
    BlockXformEnko(e, {0, 0, 3, 0.5, kPi / 2});
    EXPECT_NEAR(e.CX, 0, 1e-14);
    EXPECT_NEAR(e.CY, 3, 1e-14);
    EXPECT_EQ(e.Radius, 15);
    EXPECT_EQ(e.Flatness, 0.5);
    EXPECT_EQ(e.TiltAngle, 0.1 + kPi / 2);
    EXPECT_EQ(e.StartAngle, 0.2);
    EXPECT_EQ(e.ArcAngle, 0.3);
    EXPECT_EQ(e.Radius2, 2);
}

TEST(jwwDrawBlockXform, TextTakesTheTurnInDegreesAndItsScales)
{
    CDataMoji m;
    m.Angle = 10, m.SizeX = 2, m.SizeY = 3, m.Spacing = 0.5;
    m.X2 = 4;
    // Angle is in degrees, so a sixth of a turn adds 30 to give 40; SizeX and Spacing take ScaleX,
    // SizeY takes ScaleY, and the end point (4, 0) scales to (8, 0) before it is turned.
    BlockXformMoji(m, {0, 0, 2, 3, kPi / 6});
    EXPECT_NEAR(m.Angle, 40, 1e-12);
    EXPECT_EQ(m.SizeX, 4);
    EXPECT_EQ(m.Spacing, 1);
    EXPECT_EQ(m.SizeY, 9);
    EXPECT_NEAR(m.X2, 8 * std::cos(kPi / 6), 1e-14);
    EXPECT_NEAR(m.Y2, 8 * std::sin(kPi / 6), 1e-14);
}

TEST(jwwDrawBlockXform, SolidCornersArePlacedAsPoints)
{
    CDataSolid s;
    s.Head.PenStyle = 1;
    s.X1 = 1, s.Y1 = 0, s.X2 = 0, s.Y2 = 1, s.X3 = -1, s.Y3 = 0, s.X4 = 0, s.Y4 = -1;
    // Scale 2 doubles each corner about the origin before the move to (10, 20), so (1, 0) becomes
    // (12, 20) and (0, -1) becomes (10, 18).
    BlockXformSolid(s, {10, 20, 2, 2, 0});
    EXPECT_EQ((std::array{s.X1, s.Y1, s.X2, s.Y2, s.X3, s.Y3, s.X4, s.Y4}),
              (std::array{12.0, 20.0, 10.0, 22.0, 8.0, 20.0, 10.0, 18.0}));
}

// Builds a solid whose corner fields carry arc values, so its pen style alone decides whether they
// are placed as points or as an arc.
CDataSolid CircleSolid(uint8_t penStyle)
{
    CDataSolid s;
    s.Head.PenStyle = penStyle;
    // centre (1, 0), radius 4, flatness 0.5, tilt 0.1, start 0.2, sweep 0.3, Y4 2
    s.X1 = 1, s.Y1 = 0, s.X2 = 4, s.Y2 = 0.5, s.X3 = 0.1, s.Y3 = 0.2, s.X4 = 0.3, s.Y4 = 2;
    return s;
}

TEST(jwwDrawBlockXform, CircleSolidIsPlacedAsAnArc)
{
    const struct {
        uint8_t penStyle;
        double y4;
    } cases[] = {{105, 6}, {106, 6}, {101, 2}, {111, 2}};
    for (const auto& c : cases) {
        CDataSolid s = CircleSolid(c.penStyle);
        // The centre (1, 0) lands on (10, 3) and the radius 4 becomes 12; Y4 is scaled by ScaleX,
        // 2 to 6, for pen styles 105 and 106 only, and stays 2 for 101 and 111.
        BlockXformSolid(s, {10, 0, 3, 0.25, kPi / 2});
        SCOPED_TRACE(int(c.penStyle));
        EXPECT_NEAR(s.X1, 10, 1e-14);
        EXPECT_NEAR(s.Y1, 3, 1e-14);
        EXPECT_EQ(s.X2, 12);       // radius
        EXPECT_EQ(s.Y2, 0.5);      // flatness
        EXPECT_EQ(s.X3, 0.1 + kPi / 2); // tilt
        EXPECT_EQ(s.Y3, 0.2);
        EXPECT_EQ(s.X4, 0.3);
        EXPECT_EQ(s.Y4, c.y4);     // the inner radius of 105 and 106 only
    }
}

TEST(jwwDrawBlockXform, PlacementsAppliedInnermostFirstNest)
{
    // Block B at (100, 0) holds a reference to C at (5, 0); C's member at (1, 0).
    CDataTen p;
    p.X = 1;
    // The member at x = 1 goes through C's placement to 6 and then through B's to 106.
    BlockXformTen(p, {5, 0, 1, 1, 0});
    BlockXformTen(p, {100, 0, 1, 1, 0});
    EXPECT_EQ(p.X, 106);
    EXPECT_EQ(p.Y, 0);
}

TEST(jwwDrawBlockXform, PlacementOfAReference)
{
    CDataBlock b;
    b.X = 1, b.Y = 2, b.ScaleX = 3, b.ScaleY = 4, b.Angle = 5;
    // PlacementOf copies the reference's X, Y, ScaleX, ScaleY and Angle unchanged into the
    // placement.
    const TBlockPlacement p = PlacementOf(b);
    EXPECT_EQ((std::array{p.X, p.Y, p.ScaleX, p.ScaleY, p.Angle}),
              (std::array{1.0, 2.0, 3.0, 4.0, 5.0}));
}

} // namespace
