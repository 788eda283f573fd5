/*
 * Checks the start state of the global drawing settings: the numbering of the colour, width and
 * dash tables, Find on numbers outside a table, the empty or zero start values, and how
 * WheelReversed reads MouseWheel.
 */
#include "engine/UnitGvar.h"

#include <gtest/gtest.h>

namespace {

// Low and High are the first and last valid numbers. The printer colour table ends at 8 where the
// screen table ends at 9, and ExtColor starts at 0.
TEST(UnitGvar, TablesCoverTheirNumbers)
{
    EXPECT_EQ(PenColor.Low, 1);
    EXPECT_EQ(PenColor.High, 9);
    EXPECT_EQ(PenWidth.High, 9);
    EXPECT_EQ(PrPenColor.Low, 1);
    EXPECT_EQ(PrPenColor.High, 8);
    EXPECT_EQ(PrPenWidth.High, 8);
    EXPECT_EQ(ExtColor.Low, 0);
    EXPECT_EQ(ExtColor.High, 256);
    EXPECT_EQ(Dash.Low, 1);
    EXPECT_EQ(Dash.High, 64);
    EXPECT_EQ(PrDash.High, 64);
}

// Find returns an entry only for numbers from Low to High, and null below or above them.
TEST(UnitGvar, ColourNumbersWithoutAnEntryFindNothing)
{
    EXPECT_EQ(PenColor.Find(0), nullptr);
    EXPECT_EQ(PenColor.Find(10), nullptr);
    EXPECT_NE(PenColor.Find(9), nullptr);
    EXPECT_EQ(PrPenColor.Find(9), nullptr);
    EXPECT_EQ(ExtColor.Find(257), nullptr);
    EXPECT_NE(ExtColor.Find(256), nullptr);
    EXPECT_EQ(Dash.Find(0), nullptr);
    EXPECT_EQ(Dash.Find(65), nullptr);
}

TEST(UnitGvar, EveryDashPatternStartsEmpty)
{
    for (const auto& pattern : Dash)
        EXPECT_TRUE(pattern.empty());
    for (const auto& pattern : PrDash)
        EXPECT_TRUE(pattern.empty());
}

TEST(UnitGvar, SettingsAndViewStateStartZero)
{
    for (const int32_t c : PenColor)
        EXPECT_EQ(c, 0);
    for (const int32_t c : ExtColor)
        EXPECT_EQ(c, 0);
    EXPECT_EQ(LayColor, 0);
    EXPECT_EQ(TransColor, 0);
    EXPECT_EQ(MouseWheel, 0);
    EXPECT_EQ(Zoom, 0.0); // 0 makes the first ResizeView fit the paper
    EXPECT_EQ(ViewWin, TDRect{});
    EXPECT_EQ(PaperSize[kSizeHeight], 0.0);
    EXPECT_EQ(PaperSize[kSizeWidth], 0.0);
    EXPECT_EQ(BmpSize[kSizeWidth], 0);
    EXPECT_EQ(PrintBairitu, 0.0);
    EXPECT_EQ(BaseShow, 0);
    EXPECT_FALSE(Printing);
    EXPECT_FALSE(PrintPreview);
    EXPECT_FALSE(ViewReady);
    EXPECT_FALSE(DocLoaded);
    EXPECT_FALSE(Gesture);
    EXPECT_EQ(OrgPx, TPoint{});
}

// Only the value 1 reverses the wheel. Zero, 2 and negative values do not.
TEST(UnitGvar, OnlyOneReversesTheWheel)
{
    const struct {
        int32_t value;
        bool reversed;
    } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    // MouseWheel is global, so it is saved and restored for the tests that run after this one.
    const int32_t saved = MouseWheel;
    for (const auto& c : cases) {
        MouseWheel = c.value;
        EXPECT_EQ(WheelReversed(), c.reversed) << c.value;
    }
    MouseWheel = saved;
}

} // namespace
