/*
 * Adapts a QTreeWidget to the engine's tree interface. Nodes are TQtTreeNode items tagged with
 * their own item type, each holding its CP932 caption and its data object. AsTreeNode maps any
 * other item to null, and Checked turns that null into an exception. Add and AddChildObject create
 * nodes that the widget then owns. AlphaSort lifts each level out, sorts it stably by caption and
 * puts it back, recursing into children. BeginUpdate/EndUpdate nest through a counter.
 */
#include "editor/controls/QtTreeView.h"

#include "platform/Cp932.h"

#include <QTreeWidget>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// child() and topLevelItem() give null for a bad index; that case, or an item of another type,
// becomes std::out_of_range.
TQtTreeNode* Checked(QTreeWidgetItem* item)
{
    TQtTreeNode* node = AsTreeNode(item);
    if (!node)
        throw std::out_of_range("tree node index out of range");
    return node;
}

// Stable: equal captions keep their order.
void SortByCaption(QList<QTreeWidgetItem*>& items)
{
    std::stable_sort(items.begin(), items.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const TQtTreeNode* na = AsTreeNode(a);
        const TQtTreeNode* nb = AsTreeNode(b);
        return na && nb && TreeCaptionLess(na->Text(), nb->Text());
    });
}

void SortChildren(QTreeWidgetItem& item)
{
    // The children are detached so they can be re-added in sorted order; the recursion then sorts
    // each deeper level the same way.
    QList<QTreeWidgetItem*> children = item.takeChildren();
    SortByCaption(children);
    item.addChildren(children);
    for (QTreeWidgetItem* child : children)
        SortChildren(*child);
}

} // namespace

TQtTreeNode::TQtTreeNode(const std::string& Caption, std::unique_ptr<TTreeNodeData> Data)
    : QTreeWidgetItem(kType), caption_(Caption), data_(std::move(Data))
{
    // caption_ keeps the raw CP932 text that Text() returns, while the widget shows its UTF-8
    // conversion.
    setText(0, QString::fromStdString(platform::Cp932ToUtf8(Caption)));
}

TTreeNode* TQtTreeNode::Parent() const
{
    return AsTreeNode(parent());
}

TTreeNode* TQtTreeNode::Item(int Index) const
{
    return Checked(child(Index));
}

TQtTreeNode* AsTreeNode(QTreeWidgetItem* item)
{
    // The type tag is what makes the static_cast valid; items of any other type yield null.
    return item && item->type() == TQtTreeNode::kType ? static_cast<TQtTreeNode*>(item) : nullptr;
}

void TQtTreeView::BeginUpdate()
{
    // Only the outermost call turns repainting off: after Begin, Begin, End the widget stays
    // frozen until the second End.
    if (updates_++ == 0)
        tree_.setUpdatesEnabled(false);
}

void TQtTreeView::EndUpdate()
{
    // An EndUpdate with no open BeginUpdate is ignored, so the counter never goes negative.
    if (updates_ > 0 && --updates_ == 0)
        tree_.setUpdatesEnabled(true);
}

void TQtTreeView::Clear()
{
    tree_.clear();
}

int TQtTreeView::TopCount() const
{
    return tree_.topLevelItemCount();
}

TTreeNode* TQtTreeView::TopItem(int Index) const
{
    return Checked(tree_.topLevelItem(Index));
}

TTreeNode* TQtTreeView::Add(const std::string& Caption)
{
    auto* node = new TQtTreeNode(Caption, nullptr);
    tree_.addTopLevelItem(node);
    return node;
}

TTreeNode* TQtTreeView::AddChildObject(TTreeNode& Parent, const std::string& Caption,
                                       std::unique_ptr<TTreeNodeData> Data)
{
    auto* parent = dynamic_cast<TQtTreeNode*>(&Parent);
    // The parent must be a node of this very widget, otherwise std::invalid_argument is thrown and
    // nothing is created.
    if (!parent || parent->treeWidget() != &tree_)
        throw std::invalid_argument("the parent is not a node of this tree");
    auto* node = new TQtTreeNode(Caption, std::move(Data));
    parent->addChild(node);
    return node;
}

void TQtTreeView::AlphaSort()
{
    QList<QTreeWidgetItem*> top;
    // Always takes index 0 until the widget has no top-level items left.
    while (tree_.topLevelItemCount() > 0)
        top.append(tree_.takeTopLevelItem(0));
    SortByCaption(top);
    tree_.addTopLevelItems(top);
    for (QTreeWidgetItem* item : top)
        SortChildren(*item);
}

void TQtTreeView::FullExpand()
{
    tree_.expandAll();
}
