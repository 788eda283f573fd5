// A drawing whose definitions each hold a line and two references to the next
// definition, 32 deep: fully expanded it would place 2^32 members and add as many
// tree nodes. Its render and its tree must stop at their budgets.
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawLayout.h"
#include "engine/jwwDraw/jwwDrawTree.h"
#include "platform/canvas/CanvasDevice.h"
#include "platform/canvas/QtCanvas.h"
#include "tests/support/JwwModel.h"
#include "tests/support/RenderFixture.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace testsupport;

namespace {

constexpr uint32_t kLevels = 32;

JwwDrawing DoublingDrawing()
{
    JwwDrawing d = JwwDrawingOf({JwwBlockRef(1, 0, 0), JwwSen(-100, 20, 100, 20)});
    for (uint32_t i = 1; i <= kLevels; ++i)
        d.Blocks.push_back(JwwBlock(i, "level@@" + std::to_string(i),
                                    {JwwSen(0, 0, 10, 0), JwwBlockRef(i + 1, 0, 0),
                                     JwwBlockRef(i + 1, 0, 0)}));
    return d;
}

// Counts the lines drawn and keeps the last one's end, without drawing them.
class LineCounter : private QImage, public TCanvas {
public:
    LineCounter()
        : QImage(kBmpWidth, kBmpHeight, QImage::Format_RGB32),
          TCanvas(platform::CreateImageDevice(*this))
    {
    }
    void LineTo(int x, int y) override
    {
        ++lines;
        last = {x, y};
    }
    int64_t lines = 0;
    TPoint last;
};

int64_t NodeCount(const TTreeNode& node)
{
    int64_t n = 1;
    for (int i = 0; i < node.Count(); ++i)
        n += NodeCount(*node.Item(i));
    return n;
}

class jwwDrawBlockBudget : public JwwModelTest {
protected:
    void SetUp() override
    {
        JwwModelTest::SetUp();
        ResetRenderState();
        ASSERT_TRUE(Read(DoublingDrawing()));
        ASSERT_EQ(JwwBlockList->DefCount(), static_cast<int32_t>(kLevels));
        BaseShow = 1;
        Lays[0].Sen.clear(); // no construction lines after the drawing
    }
    void TearDown() override
    {
        RestoreStartState();
        JwwModelTest::TearDown();
    }
};

// The program's budget, spent without drawing.
TEST(jwwDrawBlockBudgetSize, AFreshBudgetHoldsTheProgramsPlacements)
{
    TBlockBudget budget;
    int64_t taken = 0;
    while (budget.Take())
        ++taken;
    EXPECT_EQ(taken, kBlockPlacementBudget);
    EXPECT_FALSE(budget.Take());
}

// Renders with a budget far below the program's: the same bound, in a moment.
TEST_F(jwwDrawBlockBudget, ARenderStopsPlacingAtTheBudgetAndFinishes)
{
    constexpr int64_t kPlacements = 20'000;
    LineCounter canvas;
    DrawLayout(canvas, kPlacements);
    EXPECT_GT(canvas.lines, 0);
    EXPECT_LE(canvas.lines, kPlacements);
    // The main list's own line is drawn after the blocks: the render went on.
    EXPECT_EQ(canvas.last, (TPoint{250, 55}));
    EXPECT_EQ(BaseShow, 1);

    // The next render has a budget of its own.
    LineCounter again;
    DrawLayout(again, kPlacements);
    EXPECT_EQ(again.lines, canvas.lines);

    // The budget, not the drawing, ended the first render.
    LineCounter more;
    DrawLayout(more, 2 * kPlacements);
    EXPECT_GT(more.lines, canvas.lines);
    EXPECT_LE(more.lines, 2 * kPlacements);
}

TEST_F(jwwDrawBlockBudget, TheTreeStopsAtItsNodeCap)
{
    TMemTreeView tree;
    MakeBlockTree(tree);
    ASSERT_EQ(tree.TopCount(), 1);
    EXPECT_EQ(NodeCount(*tree.TopItem(0)), kMaxBlockTreeNodes + 1); // with the root
    EXPECT_FALSE(tree.Updating());
}

} // namespace
