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

// A node with an empty check box: the root when Parent is null, else its last child.
QTreeWidgetItem* AddViewNode(QTreeWidget& Tree, QTreeWidgetItem* Parent, const QString& Caption);

// The node of absolute index Index in tree order; null when there is none.
QTreeWidgetItem* ViewNodeAt(QTreeWidget& Tree, int32_t Index);

bool ViewNodeChecked(const QTreeWidgetItem& Node);
void SetViewNodeChecked(QTreeWidgetItem& Node, bool Checked);

// The absolute indices of the selected nodes, in the order the tree lists its selection.
std::vector<int32_t> SelectedViewIndices(const QTreeWidget& Tree);
