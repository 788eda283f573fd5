/*
 * Tests WideStamps, a cache of the rows a wide segment paints, looked up by its offset (dx, dy),
 * width and cap. Find returns the same stamp for the same shape and null beyond kStampReach or
 * kStampMaxWidth. Each stamp holds rows relative to the start point; adding the start to its DY,
 * X0 and X1 must give exactly the spans that WideSpans computes for the segment at that start.
 */
#include "platform/canvas/WideStamp.h"

#include "platform/canvas/WideRaster.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(WideStamps, AreLearntOncePerShape)
{
    platform::WideStamps stamps;
    const platform::Stamp* first = stamps.Find(7, -3, 2, false);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->empty());
    // A second lookup of the same shape returns the same pointer, and only a change of cap gives
    // another stamp.
    EXPECT_EQ(stamps.Find(7, -3, 2, false), first);
    EXPECT_NE(stamps.Find(7, -3, 2, true), first);
    EXPECT_EQ(stamps.Find(platform::kStampReach + 1, 0, 2, false), nullptr);
    EXPECT_EQ(stamps.Find(0, 0, platform::kStampMaxWidth + 1, false), nullptr);
    // A zero offset is a segment without length: its stamp exists but is empty.
    EXPECT_TRUE(stamps.Find(0, 0, 2, false)->empty());
}

// A stamp replayed at any start point is the segment's rows there, on a grid of shapes
// of every width and cap, and at starts of both signs.
TEST(WideStamps, AreTheSegmentsRowsWhereverTheyLie)
{
    platform::WideStamps stamps;
    // Starts of both signs and far from the origin show that stamps depend only on the offset.
    const TPoint starts[] = {{0, 0}, {-37, 1000}, {123456, -654321}};
    for (int width = 2; width <= platform::kStampMaxWidth; ++width)
        for (const bool flatCap : {false, true})
            for (int dy = -platform::kStampReach; dy <= platform::kStampReach; dy += 9)
                for (int dx = -platform::kStampReach; dx <= platform::kStampReach; dx += 7)
                    for (const TPoint at : starts) {
                        const TPoint to{at.X + dx, at.Y + dy};
                        std::vector<platform::SpanRow> spans;
                        // The box of ±99 around the start holds the whole segment, because
                        // kStampReach bounds dx and dy.
                        ASSERT_TRUE(platform::WideSpans(at, to, width, flatCap,
                                                        {at.X - 99, at.Y - 99, at.X + 99, at.Y + 99}, spans));
                        const platform::Stamp& stamp = *stamps.Find(dx, dy, width, flatCap);
                        ASSERT_EQ(stamp.size(), spans.size());
                        for (size_t i = 0; i < spans.size(); ++i)
                            ASSERT_TRUE(at.Y + stamp[i].DY == spans[i].Y && at.X + stamp[i].X0 == spans[i].X0
                                        && at.X + stamp[i].X1 == spans[i].X1)
                                << "width " << width << (flatCap ? " flat" : " round") << " (" << dx << "," << dy
                                << ") from (" << at.X << "," << at.Y << ")";
                    }
}

} // namespace
