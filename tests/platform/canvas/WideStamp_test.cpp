#include "platform/canvas/WideStamp.h"

#include <gtest/gtest.h>

namespace {

// What the stamps paint is checked against Qt with the image device's strokes.
TEST(WideStamps, AreLearntOncePerShape)
{
    platform::WideStamps stamps;
    const platform::Stamp* first = stamps.Find(7, -3, 2, false);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->empty());
    EXPECT_EQ(stamps.Find(7, -3, 2, false), first);
    EXPECT_NE(stamps.Find(7, -3, 2, true), first);
    EXPECT_EQ(stamps.Find(platform::kStampReach + 1, 0, 2, false), nullptr);
    EXPECT_EQ(stamps.Find(0, 0, platform::kStampMaxWidth + 1, false), nullptr);
    EXPECT_TRUE(stamps.Find(0, 0, 2, false)->empty());
}

} // namespace
