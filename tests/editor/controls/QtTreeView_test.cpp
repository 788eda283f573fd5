// The engine's tree interface over the editor's tree control.
#include "editor/controls/QtTreeView.h"

#include "platform/Cp932.h"

#include <QTreeWidget>

#include "tests/support/CountedData.h"

#include <gtest/gtest.h>

namespace {

using testsupport::TCountedData;

// Tests TQtTreeView, the engine's tree interface over a QTreeWidget. Nodes map to the control's
// items, and captions are held in CP932 and shown in the control converted to Unicode. Each node
// owns its data object and destroys it on ReleaseData or Clear. AlphaSort orders each level
// without regard to case and keeps equal captions in their order. TCountedData changes 'alive' as
// objects are made and destroyed, which shows when data is freed.
TEST(QtTreeView, NodesCarryCaptionsAndOwnTheirData)
{
    QTreeWidget control;
    TQtTreeView tree(control);
    int alive = 0;
    TTreeNode* root = tree.Add("BlockTree");
    const std::string kanji = platform::Utf8ToCp932("扉");
    TTreeNode* door = tree.AddChildObject(*root, kanji, std::make_unique<TCountedData>(alive));
    tree.AddChildObject(*door, "knob", std::make_unique<TCountedData>(alive));
    EXPECT_EQ(alive, 2);
    ASSERT_EQ(tree.TopCount(), 1);
    EXPECT_EQ(tree.TopItem(0), root);
    EXPECT_EQ(root->Item(0), door);
    EXPECT_EQ(door->Parent(), root);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(door->Text(), kanji);
    EXPECT_EQ(control.topLevelItem(0)->child(0)->text(0), "扉");
    EXPECT_NE(door->Data(), nullptr);
    // Indexes out of range throw std::out_of_range instead of returning null.
    EXPECT_THROW(root->Item(5), std::out_of_range);
    EXPECT_THROW(tree.TopItem(1), std::out_of_range);

    // AsTreeNode turns the control's item back into its node, so data can be released from the
    // control's side.
    AsTreeNode(control.topLevelItem(0)->child(0))->ReleaseData();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(door->Data(), nullptr);
    tree.Clear();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(control.topLevelItemCount(), 0);
}

TEST(QtTreeView, SortsEveryLevelOnceStablyAndExpandsWhatHasChildren)
{
    QTreeWidget control;
    TQtTreeView tree(control);
    TTreeNode* root = tree.Add("root");
    tree.Add("A-top");
    for (const char* c : {"b", "A", "a", "B2"})
        tree.AddChildObject(*root, c, nullptr);
    TTreeNode* inner = root->Item(3); // "B2"
    tree.AddChildObject(*inner, "z", nullptr);
    tree.AddChildObject(*inner, "y", nullptr);
    {
        // While the scope lives, the control's updates are off; they come back on when it ends.
        const TTreeUpdateScope update(tree);
        EXPECT_FALSE(control.updatesEnabled());
        tree.AlphaSort();
        tree.FullExpand();
    }
    EXPECT_TRUE(control.updatesEnabled());
    EXPECT_EQ(tree.TopItem(0)->Text(), "A-top");
    TTreeNode* sorted = tree.TopItem(1);
    std::vector<std::string> captions;
    for (int i = 0; i < sorted->Count(); ++i)
        captions.push_back(sorted->Item(i)->Text());
    // Case is ignored, equal captions keep their order.
    EXPECT_EQ(captions, (std::vector<std::string>{"A", "a", "b", "B2"}));
    EXPECT_EQ(inner->Item(0)->Text(), "y");
    EXPECT_TRUE(sorted->Expanded());
    EXPECT_TRUE(inner->Expanded());
    // y has no children, so FullExpand leaves it collapsed.
    EXPECT_FALSE(inner->Item(0)->Expanded());
    // Nodes added later stay where they are put.
    tree.AddChildObject(*sorted, "0", nullptr);
    // A node added after the sort goes to the end, at index 4, and is not sorted in.
    EXPECT_EQ(sorted->Item(4)->Text(), "0");
}

} // namespace
