/*
 * Helpers for a tree widget whose nodes stand for views by their position in depth-first order,
 * the order QTreeWidgetItemIterator visits them. Index n is the n-th item visited. Nodes show a
 * check state without the user-checkable flag. Every index lookup walks the tree from its start,
 * so its cost grows with the number of nodes.
 */
#include "editor/controls/ViewNodes.h"

#include "editor/controls/ViewTree.h"
#include "platform/Cp932.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

QString ViewNodeCaption(int32_t ViewNo, const std::string& Name)
{
    return QString::number(ViewNo) + QLatin1Char(':') + QString::fromStdString(platform::Cp932ToUtf8(Name));
}

QTreeWidgetItem* AddViewNode(QTreeWidget& Tree, QTreeWidgetItem* Parent, const QString& Caption)
{
    auto* node = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(&Tree);
    node->setText(0, Caption);
    // Without the user-checkable flag the widget does not toggle the box by itself, yet
    // setCheckState still shows it.
    node->setFlags(node->flags() & ~Qt::ItemIsUserCheckable);
    node->setCheckState(0, Qt::Unchecked);
    return node;
}

QTreeWidgetItem* ViewNodeAt(QTreeWidget& Tree, int32_t Index)
{
    if (Index < 0)
        return nullptr;
    // For a root with children A and B, where A has no children, index 0 is the root, 1 is A and 2
    // is B.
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

int32_t ViewNodeIndex(const QTreeWidgetItem& Node)
{
    QTreeWidget* tree = Node.treeWidget();
    if (!tree)
        return -1;
    int32_t index = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++index)
        if (*it == &Node)
            return index;
    return -1;
}

std::vector<int32_t> SelectedViewIndices(const QTreeWidget& Tree)
{
    const auto* views = qobject_cast<const TViewTree*>(&Tree);
    // A TViewTree supplies the order in which nodes were selected; for any other tree the
    // selection is sorted into tree order. Each comparison walks the tree twice.
    QList<QTreeWidgetItem*> items = views ? views->SelectionOrder() : Tree.selectedItems();
    if (!views)
        std::sort(items.begin(), items.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
            return ViewNodeIndex(*a) < ViewNodeIndex(*b);
        });
    std::vector<int32_t> indices;
    for (const QTreeWidgetItem* item : items)
        indices.push_back(ViewNodeIndex(*item));
    return indices;
}
