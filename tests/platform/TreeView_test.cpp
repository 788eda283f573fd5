/*
 * Tests of the in-memory tree view. Caption order compares bytes unsigned and folds only the case
 * of ASCII letters. Added nodes keep their parent and data links, Clear frees every node's data,
 * and AlphaSort sorts each level once and stably. The tests also cover FullExpand, the scope guard
 * that ends updates on any exit, and the refusal of a parent node the tree did not make.
 */
#include "platform/TreeView.h"

#include "tests/support/CountedData.h"

#include <gtest/gtest.h>

namespace {

using testsupport::TCountedData;

// The captions of a node's direct children, in their current order.
std::vector<std::string> Captions(const TTreeNode& node)
{
    std::vector<std::string> out;
    for (int i = 0; i < node.Count(); ++i)
        out.push_back(node.Item(i)->Text());
    return out;
}

TEST(TreeView, CaptionOrderIgnoresTheCaseOfAsciiLettersOnly)
{
    EXPECT_TRUE(TreeCaptionLess("apple", "Banana"));
    EXPECT_TRUE(TreeCaptionLess("Apple", "banana"));
    // Neither is less than the other, so "ABC" and "abc" are equal in this order and a stable sort
    // keeps them in the order they were added.
    EXPECT_FALSE(TreeCaptionLess("ABC", "abc"));
    EXPECT_FALSE(TreeCaptionLess("abc", "ABC"));
    EXPECT_TRUE(TreeCaptionLess("ab", "abc"));
    // A prefix sorts before the longer caption, and the empty caption sorts first.
    EXPECT_TRUE(TreeCaptionLess("", "a"));
    EXPECT_TRUE(TreeCaptionLess("Z", "\x82\xa0")); // bytes compare unsigned: "あ" after Latin
    EXPECT_TRUE(TreeCaptionLess("\x82\xa0", "\x82\xa2")); // あ before い
}

TEST(TreeView, NodesKeepTheirParentsCaptionsAndData)
{
    int alive = 0; // outlives the tree, whose nodes' data count it down
    TMemTreeView tree;
    TTreeNode* root = tree.Add("root");
    // The tree takes ownership of the data; alive counts the live TCountedData objects and is 1
    // after this call.
    TTreeNode* a = tree.AddChildObject(*root, "a", std::make_unique<TCountedData>(alive));
    TTreeNode* b = tree.AddChildObject(*a, "b", nullptr);
    EXPECT_EQ(tree.TopCount(), 1);
    EXPECT_EQ(tree.TopItem(0), root);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(a->Parent(), root);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_NE(a->Data(), nullptr);
    EXPECT_EQ(b->Data(), nullptr);
    EXPECT_EQ(alive, 1);
    // An index out of range throws out_of_range instead of returning null.
    EXPECT_THROW(root->Item(1), std::out_of_range);
    EXPECT_THROW(tree.TopItem(-1), std::out_of_range);
}

TEST(TreeView, ClearFreesTheNodesData)
{
    TMemTreeView tree;
    int alive = 0;
    TTreeNode* root = tree.Add("root");
    for (int i = 0; i < 3; ++i)
        tree.AddChildObject(*root, "n", std::make_unique<TCountedData>(alive));
    EXPECT_EQ(alive, 3);
    tree.Clear();
    // Clear destroys each node's data, bringing the count from 3 back to 0.
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(tree.TopCount(), 0);
}

TEST(TreeView, AlphaSortOrdersEveryLevelOnceAndStably)
{
    int alive = 0; // outlives the tree, whose nodes' data count it down
    TMemTreeView tree;
    TTreeNode* root = tree.Add("root");
    TTreeNode* c = tree.AddChildObject(*root, "c", nullptr);
    TTreeNode* b1 = tree.AddChildObject(*root, "B", std::make_unique<TCountedData>(alive));
    tree.AddChildObject(*root, "a", nullptr);
    TTreeNode* b2 = tree.AddChildObject(*root, "b", nullptr);
    tree.AddChildObject(*c, "z", nullptr);
    tree.AddChildObject(*c, "y", nullptr);
    // "B" and "b" compare equal, so the stable sort keeps B, added first, before b; c's own
    // children are sorted as well.
    tree.AlphaSort();
    EXPECT_EQ(Captions(*root), (std::vector<std::string>{"a", "B", "b", "c"}));
    EXPECT_EQ(root->Item(1), b1);
    EXPECT_EQ(root->Item(2), b2);
    EXPECT_EQ(Captions(*c), (std::vector<std::string>{"y", "z"}));
    // Nodes added after the sort stay where they are put.
    tree.AddChildObject(*root, "0", nullptr);
    // The new child stays fifth even though "0" would sort first, so the order is not kept up
    // after the sort.
    EXPECT_EQ(root->Item(4)->Text(), "0");
}

TEST(TreeView, FullExpandOpensEveryNodeWithChildren)
{
    TMemTreeView tree;
    TTreeNode* root = tree.Add("root");
    TTreeNode* a = tree.AddChildObject(*root, "a", nullptr);
    TTreeNode* leaf = tree.AddChildObject(*a, "leaf", nullptr);
    EXPECT_FALSE(root->Expanded());
    tree.FullExpand();
    EXPECT_TRUE(root->Expanded());
    EXPECT_TRUE(a->Expanded());
    // A node without children is left collapsed.
    EXPECT_FALSE(leaf->Expanded());
}

TEST(TreeView, UpdateScopeEndsTheUpdateOnEveryWayOut)
{
    TMemTreeView tree;
    try {
        const TTreeUpdateScope outer(tree);
        // Two nested scopes; both destructors run while the exception unwinds, ending both
        // updates.
        const TTreeUpdateScope inner(tree);
        EXPECT_TRUE(tree.Updating());
        throw std::runtime_error("boom");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(tree.Updating());
    // An EndUpdate with no update open must not leave the tree in an updating state.
    tree.EndUpdate(); // one too many changes nothing
    EXPECT_FALSE(tree.Updating());
}

TEST(TreeView, ANodeOfAnotherKindOfTreeIsRefusedAsParent)
{
    // A node of the base type that the tree did not create; AddChildObject must refuse it rather
    // than treat it as one of its own nodes.
    class TForeign : public TTreeNode {
    public:
        const std::string& Text() const override { return text_; }
        TTreeNode* Parent() const override { return nullptr; }
        int Count() const override { return 0; }
        TTreeNode* Item(int) const override { return nullptr; }
        TTreeNodeData* Data() const override { return nullptr; }
        bool Expanded() const override { return false; }

    private:
        std::string text_;
    } foreign;
    TMemTreeView tree;
    EXPECT_THROW(tree.AddChildObject(foreign, "x", nullptr), std::invalid_argument);
}

} // namespace
