#include "engine/UnitSnap.h"

#include "engine/UnitGvar.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RenderFixture.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class SnapPointTest : public TRenderTest {
protected:
    void SetUp() override
    {
        TRenderTest::SetUp();
        Zoom = 2; // a tolerance of 2.5 mm
    }
    CLayMain& Lay() { return Lays[0]; }
};

struct SnapCase {
    double x, y;
    bool found;
    double ex, ey;
};

void ExpectSnaps(const SnapCase& c)
{
    double x = c.x, y = c.y;
    EXPECT_EQ(SnapPoint(x, y), c.found) << c.x << ", " << c.y;
    EXPECT_DOUBLE_EQ(x, c.ex) << c.x << ", " << c.y;
    EXPECT_DOUBLE_EQ(y, c.ey) << c.x << ", " << c.y;
}

TEST_F(SnapPointTest, PaperCornersWithinASquareOfFivePixels)
{
    const SnapCase cases[] = {
        {419, 296, true, 420.5, 297},
        {417, 297, false, 417, 297},   // 3.5 mm off in X
        {418, 299.5, true, 420.5, 297}, // 2.5 mm in each direction still matches
        {-419, -298, true, -420.5, -297},
        {0, 0, false, 0, 0},
    };
    for (const auto& c : cases)
        ExpectSnaps(c);
}

TEST_F(SnapPointTest, ZeroZoomFindsNothing)
{
    Zoom = 0;
    ExpectSnaps({420.5, 297, false, 420.5, 297});
}

TEST_F(SnapPointTest, PaperCornerWinsOverAViewCorner)
{
    AddRectView(Lay(), {400, 280, 421, 298}, {});
    ExpectSnaps({420, 297.5, true, 420.5, 297});
}

TEST_F(SnapPointTest, CornersOfHiddenViewsCountAndTakeTheOffset)
{
    AddRectView(Lay(), {0, 0, 50, 30}, {10, 5}, false);
    const SnapCase cases[] = {
        {10.5, -4, true, 10, -5},   // (XMin, YMin)
        {59, 26, true, 60, 25},     // (XMax, YMax)
        {0, 0, false, 0, 0},        // the unshifted corner is no candidate
    };
    for (const auto& c : cases)
        ExpectSnaps(c);
}

TEST_F(SnapPointTest, CrossingOfALineWithAShownViewsEdge)
{
    AddRectView(Lay(), {0, 0, 100, 50}, {20, 0});
    // A line from inside the view out through its right edge, x = 120 on paper.
    SenArr.push_back(JwwSen(50, 10, 200, 40));
    ExpectSnaps({119, 21, true, 120, 20});
    Lay().ViewShow[1] = false;
    ExpectSnaps({119, 21, false, 119, 21});
}

TEST_F(SnapPointTest, PointsOfViewZeroOnlyWhileItIsShown)
{
    TenArr.push_back(JwwTen(5, 5));
    Lay().ViewShow[0] = false;
    ExpectSnaps({6, 6, false, 6, 6});
    Lay().ViewShow[0] = true;
    ExpectSnaps({6, 6, true, 5, 5});
}

TEST_F(SnapPointTest, PointsOfAViewOnlyWhileTheClickIsInsideIt)
{
    AddRectView(Lay(), {0, 0, 20, 20}, {100, 0});
    TenArr.push_back(JwwTen(1, 10));
    // The point shows at (101, 10), near the view's left edge x = 100.
    ExpectSnaps({101.5, 10.5, true, 101, 10});
    // As near, but left of the edge: the view is skipped.
    ExpectSnaps({99, 10, false, 99, 10});
}

TEST_F(SnapPointTest, FirstMatchInArrayOrderWins)
{
    Lay().ViewShow[0] = true;
    TenArr.push_back(JwwTen(5, 5));
    TenArr.push_back(JwwTen(5.5, 5.5));
    ExpectSnaps({5.6, 5.6, true, 5, 5});
}

} // namespace
