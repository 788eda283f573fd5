/*
 * Draws block references through DrawBlock onto a recording canvas and checks what reaches it. A
 * reference places its members, each shown by its own layer and drawn last first, and nested
 * references follow their enclosing placement. A shared TBlockBudget caps how many members are
 * placed across calls. Define registers a definition and then its members, in file order, in
 * JwwBlockList, where DrawBlock finds them by block number. The tests also cover self-reference,
 * the depth limit, culling against the view's cut-out by each member's extent, and non-finite or
 * inconsistent records.
 */
#include "engine/jwwDraw/jwwDrawBlock.h"

#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawLayout.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/RenderFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <variant>

using namespace testsupport;

namespace {

constexpr double kPi = std::numbers::pi;

using TPts = std::vector<TPoint>;

// Builds a reference to blockNo at (x, y) with the given scales and turn in radians, on top of the
// writer's default reference record.
CDataBlock Ref(uint32_t blockNo, double x, double y, double scaleX = 1, double scaleY = 1,
               double angle = 0, const CDataHead& head = JwwEntityHead())
{
    CDataBlock b = JwwBlockRef(blockNo, x, y, head);
    b.ScaleX = scaleX;
    b.ScaleY = scaleY;
    b.Angle = angle;
    return b;
}

// Definition blockNo with its members, in file order.
void Define(uint32_t blockNo, const std::vector<JwwItem>& members)
{
    CDataList def;
    def.BlockNo = blockNo;
    def.Name = "block@@" + std::to_string(blockNo);
    // Count is set to the number of members added below.
    def.Count = static_cast<uint32_t>(members.size());
    JwwBlockList->AddBlockDef(def);
    for (const JwwItem& m : members) {
        // Each variant alternative goes to its own Add call; an alternative with no branch here is
        // not added at all.
        std::visit(
            [](const auto& rec) {
                using T = std::decay_t<decltype(rec)>;
                if constexpr (std::is_same_v<T, CDataSen>)
                    JwwBlockList->AddSen(rec);
                else if constexpr (std::is_same_v<T, CDataEnko>)
                    JwwBlockList->AddEnko(rec);
                else if constexpr (std::is_same_v<T, CDataTen>)
                    JwwBlockList->AddTen(rec);
                else if constexpr (std::is_same_v<T, CDataMoji>)
                    JwwBlockList->AddMoji(rec);
                else if constexpr (std::is_same_v<T, CDataSunpou>)
                    JwwBlockList->AddSunpou(rec);
                else if constexpr (std::is_same_v<T, CDataSolid>)
                    JwwBlockList->AddSolid(rec);
                else if constexpr (std::is_same_v<T, CDataBlock>)
                    JwwBlockList->AddBlock(rec);
            },
            m);
    }
}

// References drawn in view 1, whose cut-out (-100, -60) .. (100, 60) has no offset,
// at one pixel per millimetre: paper (x, y) is pixel (150 + x, 75 - y).
class jwwDrawBlock : public TRenderTest {
protected:
    void SetUp() override
    {
        TRenderTest::SetUp();
        CurView = AddRectView(Lays[0], {-100, -60, 100, 60}, {});
        CurViewRect = {-100, -60, 100, 60};
    }

    std::vector<TPts> Lines() const
    {
        std::vector<TPts> lines;
        // Keeps the points of each recorded LineTo call in call order, so tests can compare whole
        // lines and the order in which they were drawn.
        for (const TCanvasCall& c : canvas.Named("LineTo"))
            lines.push_back(c.Points);
        return lines;
    }

    RecordingCanvas canvas{kBmpWidth, kBmpHeight, clWhite};
    // Default budget shared by all DrawBlock calls within one test.
    TBlockBudget budget;
};

TEST_F(jwwDrawBlock, MembersAreScaledThenTurnedAboutTheInsertionPoint)
{
    Define(1, {JwwSen(0, 0, 1, 1)});
    // The line's start (0, 0) lands on the insertion point (10, 0), which is pixel (160, 75).
    DrawBlock(canvas, Ref(1, 10, 0, 2, 1, kPi / 2), budget);
    EXPECT_EQ(Lines(), (std::vector<TPts>{{{160, 75}, {159, 73}}})); // (1, 1) lands on (9, 2)
}

TEST_F(jwwDrawBlock, AnArcMemberTakesScaleXAlone)
{
    Define(1, {JwwCircle(0, 0, 5)});
    // ScaleY 0.5 leaves the circle round: its radius 5 times ScaleX 3 is 15, so its box runs from
    // (-15, -15) to (15, 15), which is pixels (135, 90) to (165, 60).
    DrawBlock(canvas, Ref(1, 0, 0, 3, 0.5), budget);
    const auto ellipses = canvas.Named("Ellipse");
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].Points, (TPts{{135, 90}, {165, 60}}));
}

TEST_F(jwwDrawBlock, TheLastMemberIsDrawnFirst)
{
    CDataSolid first = JwwSolid(0, 0, 20, 0, 20, 10, 0, 10, JwwEntityHead(3));
    CDataSolid second = JwwSolid(5, 0, 25, 0, 25, 10, 5, 10, JwwEntityHead(4));
    Define(1, {first, second});
    // The two polygons overlap on x = 5 .. 20; the first recorded polygon is the second member, so
    // the first member is painted over it at paper (10, 5).
    DrawBlock(canvas, Ref(1, 0, 0), budget);
    const auto polys = canvas.Named("Polygon");
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_EQ(polys[0].Brush.Color, ScreenPen(4));
    EXPECT_EQ(canvas.Pixel(160, 70), ScreenPen(3)); // the earlier one lies on top
    // After drawing, the canvas's brush is left clear.
    EXPECT_EQ(canvas.Brush.Style, bsClear);
}

TEST_F(jwwDrawBlock, MembersAreShownByTheirOwnLayers)
{
    // Layer 2 of group 0 is hidden. The reference itself lies on that layer, yet only its member
    // on layer 2 is dropped, while the member on layer 3 at y = 5 is drawn.
    Lays[0].Views[CurView].Groups[0].Layers[2].LayState = 0;
    Define(1, {JwwSen(0, 0, 10, 0, JwwEntityHead(1, 2)), JwwSen(0, 5, 10, 5, JwwEntityHead(1, 3))});
    DrawBlock(canvas, Ref(1, 0, 0, 1, 1, 0, JwwEntityHead(1, 2)), budget);
    EXPECT_EQ(Lines(), (std::vector<TPts>{{{150, 70}, {160, 70}}}));
}

TEST_F(jwwDrawBlock, AReferenceWithoutDefinitionDrawsNothing)
{
    Define(1, {JwwSen(0, 0, 10, 0)});
    DrawBlock(canvas, Ref(2, 0, 0), budget);
    // When the block number has no definition, no call at all reaches the canvas, not even pen or
    // brush setup.
    EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(jwwDrawBlock, NestedBlocksAreDrawnWhereTheEnclosingReferencePutsThem)
{
    Define(3, {JwwSen(0, 0, 1, 0)});
    Define(2, {Ref(3, 5, 0)});
    // The line (0, 0) .. (1, 0) goes through C's (5, 0) and B's (50, 0) to (55, 0) .. (56, 0),
    // which is pixels 205 and 206.
    DrawBlock(canvas, Ref(2, 50, 0), budget);
    EXPECT_EQ(Lines(), (std::vector<TPts>{{{205, 75}, {206, 75}}}));
}

TEST_F(jwwDrawBlock, NestedPlacementsApplyInnermostFirst)
{
    Define(3, {JwwSen(1, 0, 2, 0)});
    Define(2, {Ref(3, 10, 0, 2, 2)});
    // The inner placement scales by 2 and moves by (10, 0), giving (12, 0) .. (14, 0); the outer
    // quarter turn sends them to (0, 12) .. (0, 14), which is pixels (150, 63) .. (150, 61).
    DrawBlock(canvas, Ref(2, 0, 0, 1, 1, kPi / 2), budget);
    EXPECT_EQ(Lines(), (std::vector<TPts>{{{150, 63}, {150, 61}}})); // (12, 0) .. (14, 0) turned
}

TEST_F(jwwDrawBlock, ADefinitionBeingDrawnHigherUpIsSkipped)
{
    Define(1, {JwwSen(0, 0, 10, 0), Ref(1, 20, 0), Ref(2, 0, 10)});
    Define(2, {JwwSen(0, 0, 5, 0), Ref(1, 0, 20)});
    DrawBlock(canvas, Ref(1, 0, 0), budget);
    EXPECT_EQ(Lines(), (std::vector<TPts>{{{150, 65}, {155, 65}}, {{150, 75}, {160, 75}}}));
}

TEST_F(jwwDrawBlock, NestingStopsAtThirtyTwoLevels)
{
    for (uint32_t i = 1; i <= 40; ++i)
        Define(i, {JwwSen(0, 0, 1, 0), Ref(i + 1, 0, 1)});
    DrawBlock(canvas, Ref(1, 0, -50), budget);
    EXPECT_EQ(Lines().size(), 32u);
}

// Definitions 1 .. 10, each a line and two references to the next: 1023 lines
// from 3069 placed members.
TEST_F(jwwDrawBlock, ABudgetPlacesExactlyItsMembers)
{
    for (uint32_t i = 1; i <= 10; ++i)
        Define(i, {JwwSen(0, 0, 1, 0), Ref(i + 1, 0, 0), Ref(i + 1, 0, 0)});
    const struct {
        int64_t budget;
        size_t lines;
    } cases[] = {{kBlockPlacementBudget, 1023}, {3069, 1023}, {3068, 1022}, {0, 0}};
    for (const auto& c : cases) {
        canvas.ClearCalls();
        // A fresh budget for each case, so earlier cases spend none of it.
        TBlockBudget limited(c.budget);
        DrawBlock(canvas, Ref(1, 0, 0), limited);
        EXPECT_EQ(Lines().size(), c.lines) << c.budget;
    }
}

TEST_F(jwwDrawBlock, ASpentBudgetSkipsEveryLaterReference)
{
    Define(1, {JwwSen(0, 0, 1, 0), JwwSen(0, 5, 1, 5)});
    TBlockBudget limited(3);
    // The first reference places both of its members; the second has one member left and draws one
    // line; the third finds the budget spent.
    DrawBlock(canvas, Ref(1, 0, 0), limited);
    DrawBlock(canvas, Ref(1, 0, 10), limited);
    DrawBlock(canvas, Ref(1, 0, 20), limited);
    EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(jwwDrawBlock, AReferenceThatCannotReachTheCutOutIsSkippedWhole)
{
    Define(1, {JwwSen(0, 0, 10, 0), JwwSen(0, 5, 10, 5)});
    TBlockBudget two(2);
    DrawBlock(canvas, Ref(1, 150, 0), two); // beyond the cut-out: places nothing
    // The skipped reference spent none of the budget, so both lines here are drawn.
    DrawBlock(canvas, Ref(1, 0, 0), two);
    EXPECT_EQ(Lines().size(), 2u);
}

// Members that reach the cut-out only by their radius or height, not by their
// anchor points, after placements that scale x and y apart.
TEST_F(jwwDrawBlock, AReferenceReachingTheCutOutOnlyByItsMembersExtentIsDrawn)
{
    Define(1, {JwwCircle(0, 0, 50)});   // placed at (0, 100), ScaleY 0.1: reaches y = 50
    Define(2, {JwwMoji(0, 0, "A", 30)}); // placed at (0, -80): its top at y = -50
    Define(3, {Ref(1, 0, 0, 2, 1)});     // the circle of radius 100, placed at (0, 150)
    Define(4, {JwwCircle(0, 0, 50)});
    // The circle takes ScaleX 1 alone, so its radius stays 50 and from y = 100 it reaches y = 50,
    // inside the cut-out's top at 60.
    DrawBlock(canvas, Ref(1, 0, 100, 1, 0.1), budget);
    DrawBlock(canvas, Ref(2, 0, -80), budget);
    // The outer ScaleY 0.1 does not shrink the radius of 100 that ScaleX 2 gave, so from y = 150
    // the circle still reaches y = 50.
    DrawBlock(canvas, Ref(3, 0, 150, 1, 0.1), budget);
    EXPECT_EQ(canvas.Named("Ellipse").size(), 2u);
    EXPECT_EQ(canvas.Named("TextOut").size(), 1u);
    canvas.ClearCalls();
    DrawBlock(canvas, Ref(4, 0, 111), budget); // 1 mm beyond the cut-out
    EXPECT_TRUE(canvas.Calls().empty());
}

// A member whose ellipse's box, placed, lies beyond the cut-out's edges at x = 100
// and y = 60 but that reaches into it.
struct TReachCase {
    const char* name;
    JwwItem member;
    TDPoint at; // the reference's insertion point
    // A pixel the member must paint, in the colour given next.
    TPoint inked;
    TColor colour;
    // A pixel just beyond the member's reach, which must keep the layout's background kBack.
    TPoint blank;
};

constexpr TColor kFill = RGB(0, 200, 0);

// Each pixel pair straddles the end of the member's reach: paper x = 95 against 85 for the
// segment, x = 98 against 96 for the wide pen, and y = 58 against 54 for the ring.
const TReachCase kReachCases[] = {
    // Placed at (130, 0): the tangents cross at (90, 0).
    {"segment", JwwCircleSolid(101, 30, 0, 20, 1, 0, 2 * kPi / 3, 2 * kPi / 3, -1, kFill), {100, 0}, {245, 75},
     kFill, {235, 75}},
    // Placed round (122, 40): half the pen of nine pixels reaches x = 97.5.
    {"wide pen", JwwCircle(22, 40, 20, JwwEntityHead(2)), {100, 0}, {248, 35}, ScreenPen(2), {246, 35}},
    // Outer 10 x 5 of a negative radius round (0, 91); the inner ellipse 30 x 35 reaches y = 56.
    {"constant-width ring", JwwCircleSolid(106, 0, 0, -10, 0.5, 0, kPi, kPi, 30, kFill), {0, 91}, {150, 17},
     kFill, {150, 21}},
};

TEST_F(jwwDrawBlock, MembersReachingTheCutOutBeyondTheirEllipsesBoxAreRendered)
{
    // Width 9 for pen 2 gives the wide-pen case a reach of half the pen, 4.5 pixels, past the
    // circle's edge at x = 102.
    PenWidth[2] = 9;
    for (const TReachCase& c : kReachCases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so only this case's definition 1 exists.
        JwwBlockList->Clear();
        Define(1, {c.member});
        // The reference is drawn through DrawLayout from BlockArr rather than by calling DrawBlock
        // directly.
        BlockArr = {Ref(1, c.at.X, c.at.Y)};
        RecordingCanvas render{kBmpWidth, kBmpHeight};
        DrawLayout(render);
        EXPECT_EQ(render.Pixel(c.inked.X, c.inked.Y), c.colour);
        EXPECT_EQ(render.Pixel(c.blank.X, c.blank.Y), kBack);
    }
}

TEST_F(jwwDrawBlock, ANewContentOfTheBlockListIsMeasuredAgain)
{
    const struct {
        double x;
        size_t lines;
    } contents[] = {{0, 1}, {1000, 0}, {0, 1}};
    for (const auto& c : contents) {
        JwwBlockList->Clear();
        Define(1, {JwwSen(c.x, 0, c.x + 10, 0)});
        canvas.ClearCalls();
        DrawBlock(canvas, Ref(1, 0, 0), budget);
        EXPECT_EQ(Lines().size(), c.lines) << c.x;
    }
}

TEST_F(jwwDrawBlock, ACircleSolidMemberIsPlacedAsAnArc)
{
    Define(1, {JwwCircleSolid(105, 0, 0, 10, 1, 0, 0, kPi / 2, 5, RGB(0, 200, 0))});
    // The centre (0, 0) goes to (20, 0); radius 10 and inner radius 5 take ScaleX 2, ScaleY 0.5 is
    // ignored, and the quarter turn moves the start from angle 0 to a quarter turn.
    DrawBlock(canvas, Ref(1, 20, 0, 2, 0.5, kPi / 2), budget);
    const auto arcs = canvas.Named("ArcTo");
    ASSERT_EQ(arcs.size(), 2u);
    // Centre (20, 0), radius 20, inner radius 10, from a quarter turn on.
    EXPECT_EQ(arcs[0].Points, (TPts{{150, 95}, {190, 55}, {170, 55}, {150, 75}}));
    // The inner arc's box (10, -10) .. (30, 10) gives pixels (160, 85) .. (180, 65).
    EXPECT_EQ(arcs[1].Points, (TPts{{160, 85}, {180, 65}, {160, 75}, {170, 65}}));
    // Paper (15, 14) lies about 14.9 from the centre (20, 0), between the two radii and within the
    // quarter from 90 to 180 degrees, so it is filled.
    EXPECT_EQ(canvas.Pixel(165, 61), RGB(0, 200, 0));
}

TEST_F(jwwDrawBlock, ATextMemberTakesTheTurnAndBothScales)
{
    CDataMoji text = JwwMoji(0, 0, "AB", 5);
    text.Angle = 10;
    Define(1, {text});
    DrawBlock(canvas, Ref(1, 0, 0, 2, 3, kPi / 6), budget);
    const auto chars = canvas.Named("TextOut");
    ASSERT_EQ(chars.size(), 2u);
    for (const TCanvasCall& c : chars) {
        const TLogFont& lf = c.Font.Handle.LogFont();
        // lfEscapement is in tenths of a degree: the text's 10 degrees plus the turn's 30 gives
        // 400.
        EXPECT_EQ(lf.lfEscapement, 400);
        EXPECT_EQ(lf.lfHeight, 15); // SizeY 5 times ScaleY
        EXPECT_EQ(lf.lfWidth, 5);   // half of SizeX 5 times ScaleX
    }
}

TEST_F(jwwDrawBlock, ADimensionMemberIsItsPlainLineAndText)
{
    Define(1, {JwwSunpou(0, 0, 20, 0, "20")});
    // The line (0, 0) .. (20, 0) moves to (10, 5) .. (30, 5), which is pixels (160, 70) .. (180,
    // 70), and the text comes out as one TextOut per character.
    DrawBlock(canvas, Ref(1, 10, 5), budget);
    EXPECT_EQ(Lines(), (std::vector<TPts>{{{160, 70}, {180, 70}}}));
    const auto chars = canvas.Named("TextOut");
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].Text + chars[1].Text, "20");
}

TEST_F(jwwDrawBlock, APlacementThatIsNotFiniteDrawsNothing)
{
    Define(1, {JwwSen(0, 0, 10, 0)});
    // A NaN insertion point, or an infinite scale, makes the placement not finite, and nothing
    // reaches the canvas.
    DrawBlock(canvas, Ref(1, std::numeric_limits<double>::quiet_NaN(), 0), budget);
    DrawBlock(canvas, Ref(1, 0, 0, std::numeric_limits<double>::infinity()), budget);
    EXPECT_TRUE(canvas.Calls().empty());
}

} // namespace

TEST_F(jwwDrawBlock, ACountPastTheMembersDrawsTheMembersThatExist)
{
    CDataList def;
    def.BlockNo = 1;
    // Count claims three members but only one line follows; DrawBlock must stop at the records
    // that exist, drawing that line without throwing.
    def.Count = 3;
    JwwBlockList->AddBlockDef(def);
    JwwBlockList->AddSen(JwwSen(0, 0, 10, 0));
    EXPECT_NO_THROW(DrawBlock(canvas, Ref(1, 0, 0), budget));
    EXPECT_EQ(Lines(), (std::vector<TPts>{{{150, 75}, {160, 75}}}));
}
