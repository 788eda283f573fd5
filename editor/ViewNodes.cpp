/*
 * Builds and reads the nodes of the tree of views, where a node's place in tree order is its view
 * index and its check box is its shown flag. Each index lookup walks the whole tree with
 * QTreeWidgetItemIterator.
 */
#include "editor/ViewNodes.h"

#include "platform/Cp932.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <unordered_map>

QString ViewNodeCaption(int32_t ViewNo, const std::string& Name)
{
    // View 3 with the name "A" gives "3:A".
    return QString::number(ViewNo) + QLatin1Char(':') + QString::fromStdString(platform::Cp932ToUtf8(Name));
}

QTreeWidgetItem* AddViewNode(QTreeWidget& Tree, QTreeWidgetItem* Parent, const QString& Caption)
{
    auto* node = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(&Tree);
    node->setText(0, Caption);
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    node->setCheckState(0, Qt::Unchecked);
    return node;
}

QTreeWidgetItem* ViewNodeAt(QTreeWidget& Tree, int32_t Index)
{
    if (Index < 0)
        return nullptr;
    // The walk goes in preorder, counting Index down: Index 2 gives the third node visited, such
    // as the root's second child.
    for (QTreeWidgetItemIterator it(&Tree); *it; ++it)
        if (Index-- == 0)
            return *it;
    return nullptr;
}

bool ViewNodeChecked(const QTreeWidgetItem& Node)
{
    return Node.checkState(0) == Qt::Checked;
}

void SetViewNodeChecked(QTreeWidgetItem& Node, bool Checked)
{
    Node.setCheckState(0, Checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<int32_t> SelectedViewIndices(const QTreeWidget& Tree)
{
    const QList<QTreeWidgetItem*> selected = Tree.selectedItems();
    std::vector<int32_t> indices;
    if (selected.isEmpty())
        return indices;
    // Every node's index is found in one walk; a selected node that the walk does not meet is
    // dropped.
    std::unordered_map<const QTreeWidgetItem*, int32_t> indexOf;
    int32_t i = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&Tree)); *it; ++it)
        indexOf.emplace(*it, i++);
    indices.reserve(static_cast<size_t>(selected.size()));
    for (const QTreeWidgetItem* node : selected)
        if (const auto found = indexOf.find(node); found != indexOf.end())
            indices.push_back(found->second);
    return indices;
}
