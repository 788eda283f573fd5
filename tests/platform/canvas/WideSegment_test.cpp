/*
 * Checks that WideSegment::Stroke fills the pixels Qt fills for round-capped lines of the oracle's
 * cases, and that it refuses segments it cannot follow.
 */
#include "platform/canvas/WideSegment.h"

#include "tests/support/LineOracle.h"

#include <gtest/gtest.h>

using platform::RasterBox;
using platform::WideSegment;

namespace {

// In the whole picture and in a box that cuts the lines.
TEST(WideSegment, FillsWhatQtFills)
{
    testsupport::ExpectLinesAsQtDraws(testsupport::OracleLines(), Qt::RoundCap,
                                      [](const testsupport::TLineCase& c, RasterBox box) {
                                          WideSegment segment;
                                          // Each case is stroked into the given box, and its spans
                                          // are compared with Qt's drawing.
                                          EXPECT_TRUE(segment.Stroke(c.From, c.To, c.Width, box));
                                          return segment.Spans();
                                      });
}

TEST(WideSegment, LeavesWhatItCannotFollow)
{
    const RasterBox box{0, 0, 99, 99};
    const int far = platform::kWideSegmentCoordLimit + 1;
    WideSegment segment;
    // A segment without length, or with an end past kWideSegmentCoordLimit, returns false.
    EXPECT_FALSE(segment.Stroke({10, 10}, {10, 10}, 3, box));
    EXPECT_FALSE(segment.Stroke({far, 10}, {10, 10}, 3, box));
    EXPECT_FALSE(segment.Stroke({10, 10}, {10, -far}, 3, box));
    // Within the limit but wholly outside the box, a segment is accepted and yields no spans.
    EXPECT_TRUE(segment.Stroke({-5000, 10}, {-4000, 10}, 3, box));
    EXPECT_TRUE(segment.Spans().empty());
}

} // namespace
