#pragma once
// The nodes of the tree of views: node n in tree order is view n of the current
// layout, the root standing for the base drawing; a node's check box is its
// view's shown flag.
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// "n:name", the name being the view's CP932 name.
QString ViewNodeCaption(int32_t ViewNo, const std::string& Name);

// A node with an empty check box, which only a press of the tree toggles: the root
// when Parent is null, else its last child.
QTreeWidgetItem* AddViewNode(QTreeWidget& Tree, QTreeWidgetItem* Parent, const QString& Caption);

// The node of absolute index Index in tree order; null when there is none.
QTreeWidgetItem* ViewNodeAt(QTreeWidget& Tree, int32_t Index);

bool ViewNodeChecked(const QTreeWidgetItem& Node);
void SetViewNodeChecked(QTreeWidgetItem& Node, bool Checked);

// The absolute index of Node in tree order: its view's index; -1 when it is not in a tree.
int32_t ViewNodeIndex(const QTreeWidgetItem& Node);

// The views of the selected nodes, in the order the user selected them (tree order
// for a tree that keeps no order).
std::vector<int32_t> SelectedViewIndices(const QTreeWidget& Tree);
