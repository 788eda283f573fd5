/*
 * Keeps a tree view entirely in memory. TMemTreeView owns the top-level nodes and each TNode owns
 * its children and its data through unique_ptr, so Clear, or destroying the view, frees whole
 * subtrees along with their data. Nodes are created only through Add and AddChildObject. These
 * hand out raw node pointers, and those pointers survive later additions and sorts because only
 * the unique_ptrs move inside the vectors. AlphaSort and FullExpand start at the top list and
 * recurse through every node. BeginUpdate and EndUpdate only count how deeply they are nested.
 */
#include "platform/TreeView.h"

#include <algorithm>
#include <stdexcept>

// parent_ is a non-owning back pointer that is null for top-level nodes. Each child sits at its
// parent's address, which stays fixed because the parent is itself held by a unique_ptr.
class TMemTreeView::TNode : public TTreeNode {
public:
    TNode(TNode* parent, std::string text, std::unique_ptr<TTreeNodeData> data)
        : parent_(parent), text_(std::move(text)), data_(std::move(data))
    {
    }

    const std::string& Text() const override { return text_; }
    TTreeNode* Parent() const override { return parent_; }
    int Count() const override { return static_cast<int>(children_.size()); }
    // A bad index throws std::out_of_range rather than returning null.
    TTreeNode* Item(int Index) const override { return At(children_, Index); }
    TTreeNodeData* Data() const override { return data_.get(); }
    bool Expanded() const override { return expanded_; }

    TNode* AddChild(std::string text, std::unique_ptr<TTreeNodeData> data)
    {
        children_.push_back(std::make_unique<TNode>(this, std::move(text), std::move(data)));
        return children_.back().get();
    }

    void SortAll()
    {
        Sort(children_);
        for (auto& child : children_)
            child->SortAll();
    }

    void ExpandAll()
    {
        // Only a node with children becomes expanded, and a leaf is set back to false, so Expanded
        // never reports true for a node with no children.
        expanded_ = !children_.empty();
        for (auto& child : children_)
            child->ExpandAll();
    }

    using TNodes = std::vector<std::unique_ptr<TNode>>;

    static TNode* At(const TNodes& nodes, int index)
    {
        // Rejects -1 and Count alike. TopItem shares this check with Item.
        if (index < 0 || static_cast<size_t>(index) >= nodes.size())
            throw std::out_of_range("tree node index out of range");
        return nodes[static_cast<size_t>(index)].get();
    }

    static void Sort(TNodes& nodes)
    {
        // The sort is stable so that captions comparing equal, such as "abc" and "ABC", keep the
        // order in which they were added.
        std::stable_sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) {
            return TreeCaptionLess(a->text_, b->text_);
        });
    }

private:
    TNode* parent_;
    std::string text_;
    std::unique_ptr<TTreeNodeData> data_;
    TNodes children_;
    bool expanded_ = false;
};

namespace {

unsigned char FoldAscii(char c)
{
    const auto b = static_cast<unsigned char>(c);
    // Bytes outside 'a'..'z' pass unchanged and compare as unsigned values, so bytes from 0x80
    // upward sort after ASCII.
    return b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 'a' + 'A') : b;
}

} // namespace

bool TreeCaptionLess(const std::string& A, const std::string& B)
{
    // For example, "abd" and "ABC" fold to "ABD" and "ABC", so "ABC" comes first. A prefix comes
    // before the longer caption, so "ab" precedes "abc".
    return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(),
                                        [](char a, char b) { return FoldAscii(a) < FoldAscii(b); });
}

TMemTreeView::TMemTreeView() = default;
TMemTreeView::~TMemTreeView() = default;

void TMemTreeView::Clear()
{
    top_.clear();
}

void TMemTreeView::EndUpdate()
{
    // An unmatched EndUpdate is ignored, so the counter never goes negative and Updating stays
    // correct.
    if (updates_ > 0)
        --updates_;
}

TTreeNode* TMemTreeView::TopItem(int Index) const
{
    return TNode::At(top_, Index);
}

TTreeNode* TMemTreeView::Add(const std::string& Caption)
{
    top_.push_back(std::make_unique<TNode>(nullptr, Caption, nullptr));
    return top_.back().get();
}

TTreeNode* TMemTreeView::AddChildObject(TTreeNode& Parent, const std::string& Caption,
                                        std::unique_ptr<TTreeNodeData> Data)
{
    auto* parent = dynamic_cast<TNode*>(&Parent);
    if (!parent)
        throw std::invalid_argument("the parent is not a node of a memory tree");
    return parent->AddChild(Caption, std::move(Data));
}

void TMemTreeView::AlphaSort()
{
    // The top list is sorted here because SortAll on a node orders only that node's own
    // descendants.
    TNode::Sort(top_);
    for (auto& node : top_)
        node->SortAll();
}

void TMemTreeView::FullExpand()
{
    for (auto& node : top_)
        node->ExpandAll();
}
