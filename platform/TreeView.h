#pragma once
// A tree of captioned nodes, as a tree-view control of the user interface holds
// it, without the control: the engine builds trees through this interface, the
// editor implements it over its own control, and TMemTreeView keeps the nodes in
// memory. Captions are CP932 byte strings. A node may carry a data object; the
// tree owns it and frees it with the node.
#include <memory>
#include <string>
#include <vector>

// What a program hangs on a node.
class TTreeNodeData {
public:
    virtual ~TTreeNodeData() = default;
};

class TTreeNode {
public:
    virtual ~TTreeNode() = default;
    virtual const std::string& Text() const = 0;
    virtual TTreeNode* Parent() const = 0; // null for a top-level node
    virtual int Count() const = 0;         // children
    virtual TTreeNode* Item(int Index) const = 0;
    virtual TTreeNodeData* Data() const = 0; // null when the node carries none
    virtual bool Expanded() const = 0;
};

class TTreeView {
public:
    virtual ~TTreeView() = default;
    // Between the two the control neither redraws nor re-sorts; calls nest.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // Removes every node and frees the nodes' data.
    virtual void Clear() = 0;
    virtual int TopCount() const = 0;
    virtual TTreeNode* TopItem(int Index) const = 0;
    // A new last node at the top level or below Parent; the tree keeps Data.
    virtual TTreeNode* Add(const std::string& Caption) = 0;
    virtual TTreeNode* AddChildObject(TTreeNode& Parent, const std::string& Caption,
                                      std::unique_ptr<TTreeNodeData> Data) = 0;
    // Once, every level: the top-level nodes and the children of each node in
    // TreeCaptionLess order, equal captions keeping their order. Nodes added later
    // stay where they are put.
    virtual void AlphaSort() = 0;
    // Every node with children shows them.
    virtual void FullExpand() = 0;
};

// The order of a tree's alphabetical sort: the CP932 bytes compared as unsigned
// values one by one, ASCII letters without regard to case; a caption before a
// longer one that it begins. The editor's control sorts by the same rule.
bool TreeCaptionLess(const std::string& A, const std::string& B);

// BeginUpdate for the scope's life; EndUpdate on every way out.
class TTreeUpdateScope {
public:
    explicit TTreeUpdateScope(TTreeView& Tree) : tree_(Tree) { tree_.BeginUpdate(); }
    ~TTreeUpdateScope() { tree_.EndUpdate(); }
    TTreeUpdateScope(const TTreeUpdateScope&) = delete;
    TTreeUpdateScope& operator=(const TTreeUpdateScope&) = delete;

private:
    TTreeView& tree_;
};

// A tree held in memory, for code and tests that have no control to show it in.
class TMemTreeView : public TTreeView {
public:
    TMemTreeView();
    ~TMemTreeView() override;
    TMemTreeView(const TMemTreeView&) = delete;
    TMemTreeView& operator=(const TMemTreeView&) = delete;

    void BeginUpdate() override { ++updates_; }
    void EndUpdate() override;
    void Clear() override;
    int TopCount() const override { return static_cast<int>(top_.size()); }
    TTreeNode* TopItem(int Index) const override;
    TTreeNode* Add(const std::string& Caption) override;
    TTreeNode* AddChildObject(TTreeNode& Parent, const std::string& Caption,
                              std::unique_ptr<TTreeNodeData> Data) override;
    void AlphaSort() override;
    void FullExpand() override;

    // Whether BeginUpdate has been called more often than EndUpdate.
    bool Updating() const { return updates_ > 0; }

    class TNode;

private:
    std::vector<std::unique_ptr<TNode>> top_;
    int updates_ = 0;
};
