// The drawing's extended colours and line types as the renderer's tables.
#include "editor/Unit1/Unit1.h"
#include "engine/UnitGvar.h"
#include "engine/jwwunit/jwwunit.h"
#include "tests/support/RenderFixture.h"
#include "tests/support/TempRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Each test builds a new main form and clears JwwHeader, so only the colours and line types a test
// sets are present.
class ExtTables : public testsupport::TRenderTest {
protected:
    void SetUp() override
    {
        testsupport::TRenderTest::SetUp();
        form = std::make_unique<TForm1>();
        JwwHeader = {};
    }

    // Marks extended line type i as used with the given unit and segment count. seg is copied to
    // the start of Seg, so it must fit in Seg.
    void Define(int i, uint32_t unit, uint32_t count, std::vector<double> seg)
    {
        JwwHeader.ExtLtypeDef[i].Used = 1;
        JwwHeader.ExtLtypeDef[i].Unit = unit;
        JwwHeader.ExtLtypes[i].SegCount = count;
        std::copy(seg.begin(), seg.end(), JwwHeader.ExtLtypes[i].Seg.begin());
    }

    testsupport::TempRegistry registry;
    std::unique_ptr<TForm1> form;
};

// With a white background, entry 7 (equal to it) becomes 0. Entries 0 and 256 pass through
// unchanged, and entry 1, never set, stays 0.
TEST_F(ExtTables, AColourEqualToTheBackgroundIsInverted)
{
    BackColor = 0x00FFFFFF;
    JwwHeader.ExtColorDef[0].Color = 0x00123456;
    JwwHeader.ExtColorDef[7].Color = 0x00FFFFFF;
    JwwHeader.ExtColorDef[256].Color = 0x000000FF;
    form->BuildExtTables();
    EXPECT_EQ(ExtColor[0], 0x00123456);
    EXPECT_EQ(ExtColor[7], 0);
    EXPECT_EQ(ExtColor[256], 0x000000FF);
    EXPECT_EQ(ExtColor[1], 0);
}

TEST_F(ExtTables, DashesFromTheExtendedLineTypes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Type 5 is never defined, so the pattern preset here must survive BuildExtTables.
    Dash[30 + 5] = PrDash[30 + 5] = {9, 9}; // an unused type keeps what it had
    // Only ten values are supplied; the count of twelve is what gets capped at ten.
    std::vector<double> twelve(10, 1.0);
    Define(0, 2, 2, {1, 0.5});
    Define(1, 1, 0, {3});
    Define(2, 1, 12, twelve);   // more than ten segments: ten
    Define(3, 1, 2, {1, 0});    // a zero length: solid
    Define(4, 1, 2, {1, nan});  // not a number: solid
    Define(6, 0, 2, {1, 1});    // unit 0: every length 0, solid
    Define(7, 1, 2, {1, -2});   // negative: solid
    Define(8, 1, 1, {inf});     // infinite: solid
    Define(32, 0xFFFFFFFF, 1, {1}); // the unit is unsigned
    form->BuildExtTables();

    // Extended type i lands at index 30 + i. Type 0 has unit 2 and lengths {1, 0.5}: the screen
    // uses 4 per unit (1·2·4 = 8, 0.5·2·4 = 4) and the printer uses 12 per unit (24, 12).
    EXPECT_EQ(Dash[30], (TDashPattern{8, 4}));
    EXPECT_EQ(PrDash[30], (TDashPattern{24, 12}));
    // A count of 0 gives one zero-length segment, not an empty pattern.
    EXPECT_EQ(Dash[31], (TDashPattern{0.0}));
    EXPECT_EQ(PrDash[31], (TDashPattern{0.0}));
    // Ten segments of length 1 at unit 1 give 4 on screen and 12 on the printer.
    EXPECT_EQ(Dash[32], TDashPattern(10, 4.0));
    EXPECT_EQ(PrDash[32], TDashPattern(10, 12.0));
    for (int i : {3, 4, 6, 7, 8}) {
        EXPECT_TRUE(Dash[30 + i].empty()) << i;
        EXPECT_TRUE(PrDash[30 + i].empty()) << i;
    }
    EXPECT_EQ(Dash[35], (TDashPattern{9, 9}));
    EXPECT_EQ(PrDash[35], (TDashPattern{9, 9}));
    // Type 32 sits at index 62; its unit 0xFFFFFFFF is read as 4294967295, not as -1.
    EXPECT_EQ(Dash[62], (TDashPattern{4294967295.0 * 4}));
}

} // namespace
