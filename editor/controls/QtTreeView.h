#pragma once
// The engine's tree interface over a QTreeWidget: the nodes are the control's own
// items, each keeping its CP932 caption and owning its data object, so clearing
// the control or deleting a node frees its data.
#include "platform/TreeView.h"

#include <QTreeWidgetItem>

#include <memory>
#include <string>

class QTreeWidget;

class TQtTreeNode : public QTreeWidgetItem, public TTreeNode {
public:
    static constexpr int kType = QTreeWidgetItem::UserType + 1;

    TQtTreeNode(const std::string& Caption, std::unique_ptr<TTreeNodeData> Data);

    const std::string& Text() const override { return caption_; }
    TTreeNode* Parent() const override;
    int Count() const override { return childCount(); }
    TTreeNode* Item(int Index) const override;
    TTreeNodeData* Data() const override { return data_.get(); }
    // A leaf shows nothing, whatever the control says of it.
    bool Expanded() const override { return childCount() > 0 && isExpanded(); }

    // Frees the data object; the node stays.
    void ReleaseData() { data_.reset(); }

private:
    std::string caption_;
    std::unique_ptr<TTreeNodeData> data_;
};

// The node of item, or null when item is not one of this adapter's nodes.
TQtTreeNode* AsTreeNode(QTreeWidgetItem* item);

class TQtTreeView : public TTreeView {
public:
    explicit TQtTreeView(QTreeWidget& Tree) : tree_(Tree) {}

    void BeginUpdate() override;
    void EndUpdate() override;
    void Clear() override;
    int TopCount() const override;
    TTreeNode* TopItem(int Index) const override;
    TTreeNode* Add(const std::string& Caption) override;
    TTreeNode* AddChildObject(TTreeNode& Parent, const std::string& Caption,
                              std::unique_ptr<TTreeNodeData> Data) override;
    void AlphaSort() override;
    void FullExpand() override;

private:
    QTreeWidget& tree_;
    int updates_ = 0;
};
