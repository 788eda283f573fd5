#include "platform/canvas/FlatLine.h"

#include "tests/support/LineOracle.h"

#include <gtest/gtest.h>

using platform::RasterBox;
using platform::SpanRow;

namespace {

// Level, upright and slanted lines, inside and cut at the clip, which the engine
// cuts before it fills them; a short one with a wide pen too.
TEST(FlatLine, FillsWhatQtFills)
{
    std::vector<testsupport::TLineCase> lines = testsupport::OracleLines();
    lines.push_back({{40, 60}, {44, 61}, 8});
    testsupport::ExpectLinesAsQtDraws(lines, Qt::FlatCap, [](const testsupport::TLineCase& c, RasterBox box) {
        std::vector<SpanRow> spans;
        EXPECT_TRUE(platform::FlatLineSpans(c.From, c.To, c.Width, box, spans));
        return spans;
    });
}

TEST(FlatLine, PaintsNothingForNoLengthAndLeavesWhatItCannotFollow)
{
    const RasterBox box{0, 0, 99, 99};
    std::vector<SpanRow> spans;
    EXPECT_TRUE(platform::FlatLineSpans({10, 10}, {10, 10}, 3, box, spans));
    EXPECT_TRUE(spans.empty());
    EXPECT_FALSE(platform::FlatLineSpans({platform::kWideSegmentCoordLimit + 1, 10}, {10, 10}, 3, box, spans));
}

} // namespace
