/*
 * Tests MakeLtypeDash, which turns a string of '1' and '0' into dash and gap lengths in Dash, or
 * in PrDash while Printing is set. The string is rotated until it starts with '1' and ends with
 * '0', then each run's length is multiplied by the pitch rounded half to even.
 */
#include "engine/TABPGDLG.h"
#include "engine/UnitGvar.h"
#include "tests/support/RenderFixture.h"

#include <gtest/gtest.h>

// The tables filled here are emptied again after each test.
class MakeLtypeDashTest : public testsupport::TRenderTest {};

struct DashCase {
    const char* pattern;
    double pitch;
    TDashPattern expected;
};

TEST_F(MakeLtypeDashTest, RotatesThePatternAndCountsRunsInRoundedPitches)
{
    // For example "0011100" at pitch 2 becomes 1110000, runs of 3 and 4, giving {6, 8}; pitch 2.5
    // rounds to 2, so "110" gives {4, 2}.
    const DashCase cases[] = {
        {"110", 2.5, {4, 2}},
        {"011", 3, {6, 3}},      // rotates to 101, then 110
        {"001", 1, {1, 2}},      // rotates to 100
        {"10", 4, {4, 4}},
        {"10", 1.5, {2, 2}},     // a half rounds to the even neighbour
        {"10", 2.5, {2, 2}},
        {"101", 2, {4, 2}},      // rotates to 110
        {"1010", 1, {1, 1, 1, 1}},
        {"11110000111000", 1, {4, 4, 3, 3}},
        {"0011100", 2, {6, 8}},  // leading zeros move to the end
    };
    for (const auto& c : cases) {
        MakeLtypeDash(5, c.pattern, c.pitch);
        EXPECT_EQ(Dash[5], c.expected) << c.pattern << " pitch " << c.pitch;
    }
}

TEST_F(MakeLtypeDashTest, PatternsWithoutDashAndGapLeaveNoTable)
{
    // Dashes only, gaps only, an empty string, or a character other than '1' and '0' clear the
    // entry; it is set to {1, 1} first so the clearing shows.
    for (const char* p : {"", "1", "1111", "0", "0000", "10x0"}) {
        Dash[7] = {1, 1};
        MakeLtypeDash(7, p, 2);
        EXPECT_TRUE(Dash[7].empty()) << '"' << p << '"';
    }
}

TEST_F(MakeLtypeDashTest, PrintingFillsThePrinterTable)
{
    Dash[3].clear();
    Printing = true;
    MakeLtypeDash(3, "1100", 3);
    Printing = false;
    EXPECT_EQ(PrDash[3], (TDashPattern{6, 6}));
    EXPECT_TRUE(Dash[3].empty());
}

TEST_F(MakeLtypeDashTest, LongPatternsKeepEveryRun)
{
    std::string p;
    for (int i = 0; i < 40; ++i)
        p += "10";
    // Forty copies of "10" give 80 runs of one, so no cap on the number of runs cuts them short.
    MakeLtypeDash(19, p, 1);
    EXPECT_EQ(Dash[19].size(), 80u);
}
