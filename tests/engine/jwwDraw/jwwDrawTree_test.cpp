/*
 * Tests for MakeBlockTree and BlockNameOf. Block definitions go into the JwwBlockList global and
 * the main references into BlockArr. MakeBlockTree then fills a TMemTreeView whose single top node
 * has one child per reference, each holding a TBlockNodeData with that reference's placement. A
 * definition's own references appear as children of the node. The fixture resets the shared model
 * before and after every test because the tree is built only from that global state.
 */
#include "engine/jwwDraw/jwwDrawTree.h"

#include "tests/support/JwwModel.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ResetJwwModel;

// Reference to blockNo placed at (x, y) with unit scales; Angle keeps its default.
CDataBlock Ref(uint32_t blockNo, double x = 0, double y = 0)
{
    CDataBlock b;
    b.BlockNo = blockNo;
    b.X = x, b.Y = y, b.ScaleX = 1, b.ScaleY = 1;
    return b;
}

// Definition blockNo named name holding the references refs, in this order.
void Define(uint32_t blockNo, const std::string& name, const std::vector<CDataBlock>& refs)
{
    CDataList def;
    def.BlockNo = blockNo;
    def.Name = name;
    // Count is taken from refs so the definition claims exactly the members added right after it;
    // the definition must be added before its members, which follow it in the block list.
    def.Count = static_cast<uint32_t>(refs.size());
    JwwBlockList->AddBlockDef(def);
    for (const CDataBlock& r : refs)
        JwwBlockList->AddBlock(r);
}

// Captions of the direct children, in the order the tree holds them.
std::vector<std::string> Captions(const TTreeNode& node)
{
    std::vector<std::string> out;
    for (int i = 0; i < node.Count(); ++i)
        out.push_back(node.Item(i)->Text());
    return out;
}

const TBlockNodeData& DataOf(const TTreeNode& node)
{
    // Throws instead of returning a null reference so a node missing its data fails the test at
    // once.
    const auto* data = dynamic_cast<const TBlockNodeData*>(node.Data());
    if (!data)
        throw std::logic_error("node without block data");
    return *data;
}

int Depth(const TTreeNode& node)
{
    // Follows first children only: a leaf counts 0, so a node with a single chain of n nodes below
    // it counts n.
    return node.Count() == 0 ? 0 : 1 + Depth(*node.Item(0));
}

class jwwDrawTree : public ::testing::Test {
protected:
    void SetUp() override { ResetJwwModel(); }
    void TearDown() override { ResetJwwModel(); }

    // Rebuilds into the same tree_ each time, checks there is exactly one top node and that the
    // tree is not left updating, and returns that top node.
    const TTreeNode& Build()
    {
        MakeBlockTree(tree_);
        EXPECT_EQ(tree_.TopCount(), 1);
        EXPECT_FALSE(tree_.Updating());
        return *tree_.TopItem(0);
    }

    TMemTreeView tree_;
};

// The caption is the text before the first "@@", so "a@@b@@c" gives "a"; a name without "@@", or
// starting with it, gives an empty caption.
TEST(jwwDrawTreeNames, CaptionIsTheNameBeforeTheFirstDoubleAt)
{
    const struct {
        std::string name, caption;
    } cases[] = {
        {"door@@W900", "door"},
        {"a@@b@@c", "a"},
        {"plain", ""},
        {"@@lead", ""},
        {"", ""},
        {"one@", ""},
        {"\x94\xe0@@x", "\x94\xe0"},       // a Japanese name
        {"\x81\x40@x", ""},                // the "@" ending "　" does not count
        {"\x81\x40@@z", "\x81\x40"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BlockNameOf(c.name), c.caption) << c.name;
}

TEST_F(jwwDrawTree, DrawingWithoutReferencesHasTheRootAlone)
{
    // With no references the root is captioned "BlockTree" and has neither children nor data.
    const TTreeNode& root = Build();
    EXPECT_EQ(root.Text(), "BlockTree");
    EXPECT_EQ(root.Count(), 0);
    EXPECT_EQ(root.Data(), nullptr);
}

TEST_F(jwwDrawTree, EveryReferenceOfTheMainListGetsANodeWithItsPlacement)
{
    Define(7, "desk@@1", {});
    // Every placement field is copied into the node data: the first desk at (1, 2), angle 0.5,
    // scales 2 and 3.
    CDataBlock a = Ref(7, 1, 2);
    a.Angle = 0.5, a.ScaleX = 2, a.ScaleY = 3;
    BlockArr = {a, Ref(7, 10, 20)};
    const TTreeNode& root = Build();
    ASSERT_EQ(Captions(root), (std::vector<std::string>{"desk", "desk"}));
    const TBlockNodeData& first = DataOf(*root.Item(0));
    EXPECT_EQ(first.BaseX, 1);
    EXPECT_EQ(first.BaseY, 2);
    EXPECT_EQ(first.Angle, 0.5);
    EXPECT_EQ(first.ScaleX, 2);
    EXPECT_EQ(first.ScaleY, 3);
    EXPECT_EQ(first.BlockNo, 7);
    EXPECT_EQ(DataOf(*root.Item(1)).BaseX, 10);
}

TEST_F(jwwDrawTree, NestedReferencesAreChildrenInCaptionOrder)
{
    Define(1, "chair@@", {});
    Define(2, "table@@", {});
    // room lists table at x 5, chair at 6 and table at 7; children come out sorted by caption, and
    // between the equal tables the one at 7 comes first.
    Define(3, "room@@", {Ref(2, 5, 0), Ref(1, 6, 0), Ref(2, 7, 0)});
    BlockArr = {Ref(3, 100, 0)};
    const TTreeNode& root = Build();
    ASSERT_EQ(root.Count(), 1);
    const TTreeNode& room = *root.Item(0);
    EXPECT_EQ(room.Text(), "room");
    EXPECT_EQ(Captions(room), (std::vector<std::string>{"chair", "table", "table"}));
    // The placement inside the definition; the last member was added first.
    EXPECT_EQ(DataOf(*room.Item(1)).BaseX, 7);
    EXPECT_EQ(DataOf(*room.Item(2)).BaseX, 5);
    EXPECT_EQ(room.Item(0)->Parent(), &room);
    // Both the root and the nested nodes are left expanded.
    EXPECT_TRUE(root.Expanded());
    EXPECT_TRUE(room.Expanded());
}

TEST_F(jwwDrawTree, EveryReferenceToADefinitionGetsItsWholeSubtree)
{
    Define(1, "leg@@", {});
    // table is expanded in full at every reference to it, at the top and again inside room, each
    // time with its two legs.
    Define(2, "table@@", {Ref(1, 1), Ref(1, 2)});
    Define(3, "room@@", {Ref(2), Ref(1)});
    BlockArr = {Ref(2), Ref(3)};
    const TTreeNode& root = Build();
    ASSERT_EQ(Captions(root), (std::vector<std::string>{"room", "table"}));
    EXPECT_EQ(Captions(*root.Item(1)), (std::vector<std::string>{"leg", "leg"}));
    const TTreeNode& room = *root.Item(0);
    ASSERT_EQ(Captions(room), (std::vector<std::string>{"leg", "table"}));
    EXPECT_EQ(Captions(*room.Item(1)), (std::vector<std::string>{"leg", "leg"}));
}

TEST_F(jwwDrawTree, TopLevelIsSortedByCaption)
{
    Define(1, "b@@", {});
    Define(2, "A@@", {});
    Define(3, "c@@", {});
    // Top-level order follows the captions, not the order of BlockArr.
    BlockArr = {Ref(1), Ref(3), Ref(2)};
    EXPECT_EQ(Captions(Build()), (std::vector<std::string>{"A", "b", "c"}));
}

TEST_F(jwwDrawTree, ReferenceWithoutDefinitionHasAnEmptyCaptionAndNoChildren)
{
    // An unknown block number still gets a node, and that node keeps the number.
    BlockArr = {Ref(99)};
    const TTreeNode& root = Build();
    ASSERT_EQ(root.Count(), 1);
    EXPECT_EQ(root.Item(0)->Text(), "");
    EXPECT_EQ(root.Item(0)->Count(), 0);
    EXPECT_EQ(DataOf(*root.Item(0)).BlockNo, 99);
}

TEST_F(jwwDrawTree, ADefinitionAlreadyBeingBuiltIsSkipped)
{
    // self references itself, and ping and pong reference each other; a definition already on the
    // path being built is left out.
    Define(1, "self@@", {Ref(1)});
    Define(2, "ping@@", {Ref(3)});
    Define(3, "pong@@", {Ref(2), Ref(1)});
    BlockArr = {Ref(1), Ref(2)};
    const TTreeNode& root = Build();
    ASSERT_EQ(Captions(root), (std::vector<std::string>{"ping", "self"}));
    EXPECT_EQ(root.Item(1)->Count(), 0);
    const TTreeNode& ping = *root.Item(0);
    ASSERT_EQ(Captions(ping), (std::vector<std::string>{"pong"}));
    // pong -> ping is skipped, pong -> self is not: self is not being built there.
    EXPECT_EQ(Captions(*ping.Item(0)), (std::vector<std::string>{"self"}));
    // self under pong has no children, because self would then be on its own path.
    EXPECT_EQ(ping.Item(0)->Item(0)->Count(), 0);
}

TEST_F(jwwDrawTree, NestingStopsAtThirtyTwoLevels)
{
    // Forty definitions each reference the next, yet the tree stops 32 nodes below the root.
    for (uint32_t i = 1; i <= 40; ++i)
        Define(i, "level@@", {Ref(i + 1)});
    BlockArr = {Ref(1)};
    const TTreeNode& root = Build();
    EXPECT_EQ(Depth(root), 32);
}

TEST_F(jwwDrawTree, RebuildingStartsFromNothing)
{
    Define(1, "x@@", {});
    BlockArr = {Ref(1), Ref(1)};
    Build();
    // The second build replaces the first tree, so one reference leaves one node rather than
    // three.
    BlockArr = {Ref(1)};
    const TTreeNode& root = Build();
    EXPECT_EQ(root.Count(), 1);
}

} // namespace

TEST_F(jwwDrawTree, ACountPastTheMembersTakesTheMembersThatExist)
{
    CDataList def;
    def.BlockNo = 1;
    def.Name = "one";
    // The definition claims four members but only one entry follows it; building takes that one
    // member and does not throw.
    def.Count = 4;
    JwwBlockList->AddBlockDef(def);
    JwwBlockList->AddBlock(Ref(2));
    BlockArr = {Ref(1)};
    const TTreeNode* root = nullptr;
    ASSERT_NO_THROW(root = &Build());
    ASSERT_EQ(root->Count(), 1);
    EXPECT_EQ(root->Item(0)->Count(), 1);
}
