/*
 * Tests the arc drawing helpers in four groups. The first checks the rotation of a vector. The
 * second builds one cubic Bezier piece on a pixel ellipse and compares it with a closed-form table
 * and with points on the ellipse. The third cuts a sweep into pieces, walking forward or backward.
 * The fourth maps a tilt to a pixel rotation and a solid's corners to arc fields.
 */
#include "engine/jwwDraw/jwwDrawArc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Centre (100, 100), both radii 100, with the negative second radius turning screen y upward, and
// no rotation.
const TPxEllipse kCircle{{100, 100}, 100, -100, 0};

// The control points as the closed-form table gives them for the unit arc 0 .. θ.
std::array<TDPoint, 4> TableUnitPoints(double theta)
{
    // The formulas divide by sin θ, so the 1e-3 sweep below checks the piece where this table is
    // least well conditioned.
    const double s = std::sin(theta), c = std::cos(theta);
    const double s2 = std::sin(theta / 2), c2 = std::cos(theta / 2);
    const double a = c + 1 - 2 * c2;
    return {TDPoint{1, 0}, TDPoint{1, -4 * c * a / (3 * s) + 4 * (2 * s2 - s) / 3},
            TDPoint{(8 * c2 - 4 - c) / 3, 4 * c * a / (3 * s) + s}, TDPoint{c, s}};
}

TEST(jwwDrawArc, RotateVecTurnsCounterClockwise)
{
    const TDPoint p = RotateVec(1, 0, kPi / 2);
    EXPECT_NEAR(p.X, 0, 1e-15);
    EXPECT_NEAR(p.Y, 1, 1e-15);
    const TDPoint q = RotateVec(2, 1, kPi);
    EXPECT_NEAR(q.X, -2, 1e-15);
    EXPECT_NEAR(q.Y, -1, 1e-15);
}

TEST(jwwDrawArc, PieceOfASixthOfACircle)
{
    const TArcBezier piece = ArcBezierPoints(kCircle, 0, kPi / 3);
    // Ry < 0: the arc rises on the screen, counter-clockwise on paper.
    EXPECT_EQ(piece.P[0], (TPoint{200, 100}));
    // From the table at θ = π/3: c = 0.5, s ≈ 0.866 and a ≈ -0.232 give P1 ≈ (1, 0.357) and P2 ≈
    // (0.809, 0.687). Scaled by 100 with y flipped about 100, they round to (200, 64) and (181,
    // 31).
    EXPECT_EQ(piece.P[1], (TPoint{200, 64}));
    EXPECT_EQ(piece.P[2], (TPoint{181, 31}));
    EXPECT_EQ(piece.P[3], (TPoint{150, 13}));
    EXPECT_NEAR(piece.StartDir(), 3 * kPi / 2, 1e-12); // straight up on the screen
    EXPECT_NEAR(piece.EndDir(), kPi / 6, 1e-12);       // back along the arc's end
}

TEST(jwwDrawArc, PieceMatchesTheClosedFormTableForEverySweep)
{
    // A radius of 1e6 keeps rounding to whole pixels within 1 px, and the positive second radius
    // lets the table's y be used unflipped.
    const TPxEllipse big{{0, 0}, 1e6, 1e6, 0};
    for (double theta : {kPi / 3, 0.5, 0.01, -kPi / 3, -0.7, 1e-3}) {
        const TArcBezier piece = ArcBezierPoints(big, 0, theta);
        const auto table = TableUnitPoints(theta);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(piece.P[i].X, table[i].X * 1e6, 1.0) << theta << " point " << i;
            EXPECT_NEAR(piece.P[i].Y, table[i].Y * 1e6, 1.0) << theta << " point " << i;
        }
    }
}

TEST(jwwDrawArc, PieceIsTurnedStretchedAndRotated)
{
    // An ellipse 40 x 20 px turned by a quarter: its first axis points down the screen.
    const TPxEllipse e{{50, 50}, 40, -20, kPi / 2};
    const TArcBezier piece = ArcBezierPoints(e, kPi / 2, kPi / 2 + kPi / 3);
    EXPECT_EQ(piece.P[0], EllipsePointPx(e, kPi / 2));
    EXPECT_EQ(piece.P[3], EllipsePointPx(e, kPi / 2 + kPi / 3));
    // Parameter 0 lies along the first axis, which this rotation turns down the screen: 50 + 40
    // gives y 90. A quarter turn on gives x 50 + 20 = 70.
    EXPECT_EQ(EllipsePointPx(e, 0), (TPoint{50, 90}));
    EXPECT_EQ(EllipsePointPx(e, kPi / 2), (TPoint{70, 50}));
}

TEST(jwwDrawArc, PieceMeetsTheArcAtItsMiddle)
{
    const TPxEllipse e{{0, 0}, 1e5, -1e5, 0};
    const TArcBezier piece = ArcBezierPoints(e, 0.2, 0.2 + kPi / 3);
    const auto& p = piece.P;
    // The cubic's point at t = 1/2.
    const double mx = (p[0].X + 3.0 * p[1].X + 3.0 * p[2].X + p[3].X) / 8;
    const double my = (p[0].Y + 3.0 * p[1].Y + 3.0 * p[2].Y + p[3].Y) / 8;
    // The parameter halfway through the sweep, 0.2 + π/6, is where the piece should touch the
    // ellipse.
    const TPoint mid = EllipsePointPx(e, 0.2 + kPi / 6);
    EXPECT_NEAR(mx, mid.X, 1.0);
    EXPECT_NEAR(my, mid.Y, 1.0);
}

TEST(jwwDrawArc, ForwardWalkCutsTheSweepIntoSixths)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double start, end;
        size_t pieces;
    } cases[] = {
        {0, 2 * kPi, 6},                    // a whole ellipse
        {1, 1 + kArcPieceStep, 1},          // exactly one step, no remainder
        {0, kArcPieceStep + 0.0009, 1},     // a remainder of 0.001 or less is dropped
        {0, kArcPieceStep + 0.002, 2},
        {0, 0.002, 1},
        {0, 0.001, 0},
        {0.5, 0.4, 0},                      // negative sweeps draw nothing
        {0, nan, 0},
    };
    // Each case's sweep is end minus start, and the walk cuts it into pieces of kArcPieceStep. The
    // test expects six such steps for a full turn.
    for (const auto& c : cases)
        EXPECT_EQ(ArcPiecesCCW(c.start, c.end).size(), c.pieces) << c.start << " .. " << c.end;
}

TEST(jwwDrawArc, ForwardWalkStepsFromTheStartAndEndsOnTheEnd)
{
    // A sweep of 2.5 is two whole steps plus a remainder, so the third piece runs from the second
    // step to the exact end.
    const auto pieces = ArcPiecesCCW(0.5, 0.5 + 2.5);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_DOUBLE_EQ(pieces[0].T0, 0.5);
    EXPECT_DOUBLE_EQ(pieces[0].T1, 0.5 + kArcPieceStep);
    EXPECT_DOUBLE_EQ(pieces[1].T1, 0.5 + 2 * kArcPieceStep);
    EXPECT_DOUBLE_EQ(pieces[2].T0, 0.5 + 2 * kArcPieceStep);
    EXPECT_DOUBLE_EQ(pieces[2].T1, 3.0);
}

TEST(jwwDrawArc, BackwardWalkStepsFromTheEndDownToTheStart)
{
    // The backward walk begins at the end parameter, so the first piece runs from π/2 down by one
    // step.
    const auto pieces = ArcPiecesCW(0, kPi / 2);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_DOUBLE_EQ(pieces[0].T0, kPi / 2);
    EXPECT_DOUBLE_EQ(pieces[0].T1, kPi / 2 - kArcPieceStep);
    EXPECT_DOUBLE_EQ(pieces[1].T0, kPi / 2 - kArcPieceStep);
    EXPECT_DOUBLE_EQ(pieces[1].T1, 0);
    EXPECT_EQ(ArcPiecesCW(0, 2 * kPi).size(), 6u);
    EXPECT_TRUE(ArcPiecesCW(1, 0.5).empty());
}

TEST(jwwDrawArc, NegativeTiltSwapsTheBoxAxesAndShiftsTheParameters)
{
    // A positive tilt is only negated, while a negative one becomes π/2 plus its size.
    EXPECT_DOUBLE_EQ(PixelRotation(0.3), -0.3);
    EXPECT_DOUBLE_EQ(PixelRotation(0), 0);
    EXPECT_DOUBLE_EQ(PixelRotation(-0.3), kPi / 2 + 0.3);
}

// The head fields and the eight corner values are all distinct, so any field copied into the wrong
// place fails an equality.
CDataSolid CircleSolid(uint8_t penStyle, double y4)
{
    CDataSolid s;
    s.Head.PenStyle = penStyle;
    s.Head.ColorNo = 10;
    s.Head.Layer = 3;
    s.Head.Group = 4;
    s.Head.Flags = 7;
    s.X1 = 1, s.Y1 = 2, s.X2 = 3, s.Y2 = 0.5, s.X3 = 0.25, s.Y3 = 0.75, s.X4 = 1.5, s.Y4 = y4;
    return s;
}

TEST(jwwDrawArc, CircleSolidParametersComeFromTheCorners)
{
    // Pen style 105 maps to arc kind 5. The corners fill centre, radius, flatness, tilt, start and
    // sweep in order, and Y4 becomes Radius2.
    const CDataSolid solid = CircleSolid(105, 1.25);
    const auto arc = CircleSolidArc(solid);
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->Head, solid.Head);
    EXPECT_EQ(arc->CX, 1);
    EXPECT_EQ(arc->CY, 2);
    EXPECT_EQ(arc->Radius, 3);
    EXPECT_EQ(arc->Flatness, 0.5);
    EXPECT_EQ(arc->TiltAngle, 0.25);
    EXPECT_EQ(arc->StartAngle, 0.75);
    EXPECT_EQ(arc->ArcAngle, 1.5);
    EXPECT_EQ(arc->Radius2, 1.25);
    EXPECT_EQ(arc->ArcKind, 5u);
}

TEST(jwwDrawArc, CircleSolidKindFromPenStyleAndY4)
{
    // With pen style 101, the kind comes from Y4: 100 gives 1, 5 gives 2, 0 gives 3 and -1 gives
    // 4, while any other Y4 gives no arc. Pen styles 105 and 106 take Radius2 from Y4, 111 gives
    // kind 7, and the other styles listed give no arc.
    const struct {
        uint8_t penStyle;
        double y4;
        int kind; // -1: not drawn
        double radius2;
    } cases[] = {
        {101, 100.0, 1, 0}, {101, 5.0, 2, 0},  {101, 0.0, 3, 0},   {101, -1.0, 4, 0},
        {101, 4.999, -1, 0}, {101, 2.0, -1, 0}, {105, 2.0, 5, 2.0}, {106, 2.5, 6, 2.5},
        {111, 7.0, 7, 0},   {102, 0.0, -1, 0}, {104, 0.0, -1, 0},  {107, 0.0, -1, 0},
        {110, 0.0, -1, 0},  {112, 0.0, -1, 0}, {255, 0.0, -1, 0},  {100, 0.0, -1, 0},
    };
    for (const auto& c : cases) {
        const auto arc = CircleSolidArc(CircleSolid(c.penStyle, c.y4));
        SCOPED_TRACE(testing::Message() << int(c.penStyle) << " / " << c.y4);
        if (c.kind < 0) {
            EXPECT_FALSE(arc);
            continue;
        }
        ASSERT_TRUE(arc);
        EXPECT_EQ(arc->ArcKind, static_cast<uint32_t>(c.kind));
        EXPECT_EQ(arc->Radius2, c.radius2);
    }
}

} // namespace
