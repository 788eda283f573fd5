/*
 * Tests the clipping helpers against the rectangle x -10 to 10, y -5 to 5. Outcodes count a point
 * on an edge, or within 1e-13 inside it, as outside the edge, while 1e-11 inside counts as inside.
 * PointOutside and RectDisjoint reject points and rectangles, ClipSegment moves the outside ends
 * of a segment along its own line, and ExtendLineToRect and ExtendLineToRectPx stretch a line
 * through two points to a rectangle's edges, on paper and in rounded pixels.
 */
#include "engine/UnitClip.h"

#include <gtest/gtest.h>

namespace {

// The rectangle of most cases: x -10 .. 10, y -5 .. 5.
constexpr double kXMin = -10, kYMin = -5, kXMax = 10, kYMax = 5;

int32_t Outcode(double x, double y)
{
    return ClipOutcode(x, y, kXMin, kYMin, kXMax, kYMax);
}

TEST(ClipOutcode, EdgesAndPointsJustInsideThemCountAsOutside)
{
    // The corner (10, 5) lies on two edges and gets both bits, and (-11, 6) beyond two edges gets
    // both too.
    const struct {
        double x, y;
        int32_t code;
    } cases[] = {
        {0, 0, 0},
        {-10, 0, kClipLeft},
        {10, 0, kClipRight},
        {0, -5, kClipBelow},
        {0, 5, kClipAbove},
        {0, 5 - 1e-13, kClipAbove},
        {-10 + 1e-13, 0, kClipLeft},
        {0, 5 - 1e-11, 0},
        {-11, 6, kClipLeft | kClipAbove},
        {11, -6, kClipRight | kClipBelow},
        {10, 5, kClipRight | kClipAbove},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Outcode(c.x, c.y), c.code) << c.x << ", " << c.y;
}

TEST(PointOutside, GivesTwoForEveryNonZeroOutcode)
{
    // The corner (-10, -5) counts as outside because its outcode has bits, even though it lies on
    // the rectangle.
    EXPECT_EQ(PointOutside(0, 0, kXMin, kYMin, kXMax, kYMax), 0);
    EXPECT_EQ(PointOutside(-10, -5, kXMin, kYMin, kXMax, kYMax), 2);
    EXPECT_EQ(PointOutside(3, 7, kXMin, kYMin, kXMax, kYMax), 2);
}

TEST(RectDisjoint, TouchingRectanglesOverlap)
{
    // Only a gap beyond an edge gives 2; sharing an edge or a single corner, lying inside or
    // enclosing the rectangle gives 0.
    const struct {
        double ax1, ay1, ax2, ay2;
        int32_t result;
    } cases[] = {
        {10, -5, 20, 5, 0},    // shares the right edge
        {-20, 5, -10, 8, 0},   // shares only the top left corner
        {10.001, 0, 20, 1, 2}, // right of it
        {-30, 0, -10.5, 1, 2}, // left of it
        {0, 5.5, 1, 9, 2},     // above
        {0, -9, 1, -5.5, 2},   // below
        {-1, -1, 1, 1, 0},     // inside
        {-50, -50, 50, 50, 0}, // around it
    };
    for (const auto& c : cases)
        EXPECT_EQ(RectDisjoint(c.ax1, c.ay1, c.ax2, c.ay2, kXMin, kYMin, kXMax, kYMax), c.result)
            << c.ax1 << ", " << c.ay1 << ", " << c.ax2 << ", " << c.ay2;
}

struct SegmentCase {
    const char* what;
    double x1, y1, x2, y2;
    int32_t result;
    double ex1, ey1, ex2, ey2;
};

TEST(ClipSegment, MovesEachEndOncePerOutsideBitAlongTheGivenLine)
{
    // A result of 0 leaves both inside ends as they are, 2 refuses the segment with its ends
    // untouched, and 1 means ends were moved. From (0, 0) to (20, 2) the right bit moves the far
    // end to x 10, at y 1 on the line. A segment along the top edge line has the above bit at both
    // ends, so it is refused.
    const SegmentCase cases[] = {
        {"inside", -1, -1, 2, 3, 0, -1, -1, 2, 3},
        {"on the top edge line", -3, 5, 4, 5, 2, -3, 5, 4, 5},
        {"beyond the left edge", -20, 0, -11, 3, 2, -20, 0, -11, 3},
        {"centre to beyond the right edge", 0, 0, 20, 2, 1, 0, 0, 10, 1},
        {"vertical, below to above", 3, -8, 3, 9, 1, 3, -5, 3, 5},
        {"horizontal, left to right", -30, 1, 30, 1, 1, -10, 1, 10, 1},
        {"from beyond the right edge inwards", 20, 4, 0, 0, 1, 10, 2, 0, 0},
        // Left of the rectangle to below it, through the bottom left corner.
        {"through a corner", -12, -3, -8, -7, 1, -10, -5, -10, -5},
        {"diagonal through two corners", -20, -10, 20, 10, 1, -10, -5, 10, 5},
    };
    for (const auto& c : cases) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        EXPECT_EQ(ClipSegment(x1, y1, x2, y2, kXMin, kYMin, kXMax, kYMax), c.result) << c.what;
        EXPECT_DOUBLE_EQ(x1, c.ex1) << c.what;
        EXPECT_DOUBLE_EQ(y1, c.ey1) << c.what;
        EXPECT_DOUBLE_EQ(x2, c.ex2) << c.what;
        EXPECT_DOUBLE_EQ(y2, c.ey2) << c.what;
    }
}

TEST(ClipSegment, ACornerMissKeepsResultOneWithEndsOutside)
{
    // Left of the rectangle to above it, clear of the top left corner.
    double x1 = -14, y1 = 3, x2 = -6, y2 = 11;
    EXPECT_EQ(ClipSegment(x1, y1, x2, y2, kXMin, kYMin, kXMax, kYMax), 1);
    EXPECT_NE(Outcode(x1, y1), 0);
    EXPECT_NE(Outcode(x2, y2), 0);
    EXPECT_DOUBLE_EQ(x1, -12);
    EXPECT_DOUBLE_EQ(y1, 5);
    EXPECT_DOUBLE_EQ(x2, -12);
    EXPECT_DOUBLE_EQ(y2, 5);
}

struct ExtendCase {
    const char* what;
    TDPoint a, b;
    TDPoint ea, eb;
};

TEST(ExtendLineToRect, PutsTheEndsOnOppositeEdgeLines)
{
    // Paper rectangle: left, top, right, bottom.
    const ExtendCase cases[] = {
        {"shallow", {0, 0}, {1, 0.1}, {-100, -10}, {100, 10}},
        {"shallow, drawn right to left", {1, 0.1}, {0, 0}, {-100, -10}, {100, 10}},
        {"steep", {0, 0}, {0.1, 1}, {-5, -50}, {5, 50}},
        {"vertical", {3, 7}, {3, -2}, {3, 50}, {3, -50}},
        {"horizontal", {8, 4}, {-1, 4}, {-100, 4}, {100, 4}},
        {"one point", {3, 4}, {3, 4}, {3, 50}, {3, -50}},
        {"diagonal to a corner", {0, 0}, {2, 1}, {-100, -50}, {100, 50}},
    };
    for (const auto& c : cases) {
        TDPoint a = c.a, b = c.b;
        ExtendLineToRect(a, b, -100, 50, 100, -50);
        EXPECT_NEAR(a.X, c.ea.X, 1e-9) << c.what;
        EXPECT_NEAR(a.Y, c.ea.Y, 1e-9) << c.what;
        EXPECT_NEAR(b.X, c.eb.X, 1e-9) << c.what;
        EXPECT_NEAR(b.Y, c.eb.Y, 1e-9) << c.what;
    }
}

TEST(ExtendLineToRectPx, RoundsAndLeavesASinglePointAlone)
{
    // Pixels: left, bottom, right, top of a 300 x 200 paint box.
    struct PxCase {
        const char* what;
        TPoint a, b, ea, eb;
    } cases[] = {
        {"one point", {30, 40}, {30, 40}, {30, 40}, {30, 40}},
        {"horizontal", {30, 40}, {50, 40}, {0, 40}, {300, 40}},
        {"vertical", {30, 40}, {30, 90}, {30, 200}, {30, 0}},
        // y = 100 + (x - 150) / 3: 50 at the left edge, 150 at the right.
        {"shallow", {150, 100}, {153, 101}, {0, 50}, {300, 150}},
        // x = 150 + (y - 100) / 3: 116.67 rounds up, 183.33 down.
        {"steep", {150, 100}, {151, 103}, {117, 0}, {183, 200}},
    };
    for (const auto& c : cases) {
        TPoint a = c.a, b = c.b;
        ExtendLineToRectPx(a, b, 0, 200, 300, 0);
        EXPECT_EQ(a, c.ea) << c.what << ": " << a.X << ", " << a.Y;
        EXPECT_EQ(b, c.eb) << c.what << ": " << b.X << ", " << b.Y;
    }
}

} // namespace
