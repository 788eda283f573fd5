// The tree of views and the hidden block tree.
#include "editor/Unit1.h"

#include "editor/QtTreeView.h"
#include "editor/ViewNodes.h"
#include "engine/Zovunit.h"

#include <QItemSelectionModel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

void TForm1::BuildViewTree(int32_t ViewHigh)
{
    QTreeWidgetItem* root = TreeView1->topLevelItem(0);
    const CLayMain* lay = CurrentLayout();
    if (!root || !lay)
        return;
    qDeleteAll(root->takeChildren());
    for (int32_t i = 1; i <= ViewHigh && static_cast<size_t>(i) < lay->Views.size(); ++i)
        AddViewNode(*TreeView1, root, ViewNodeCaption(i, lay->Views[i].Name));
    // A clear flag leaves the box as the tree has it: new children start clear,
    // the root keeps its state.
    for (int32_t i = 0; i <= ViewHigh && static_cast<size_t>(i) < lay->ViewShow.size(); ++i) {
        QTreeWidgetItem* node = ViewNodeAt(*TreeView1, i);
        if (!node)
            break;
        if (lay->ViewShow[i])
            SetViewNodeChecked(*node, true);
    }
    TreeView1->expandAll();
    if (QTreeWidgetItem* current = ViewNodeAt(*TreeView1, lay->ViewIndex))
        TreeView1->setCurrentItem(current, 0, QItemSelectionModel::ClearAndSelect);
}

void TForm1::BlockTreeClear()
{
    for (QTreeWidgetItemIterator it(TreeView2); *it; ++it)
        if (TQtTreeNode* node = AsTreeNode(*it))
            node->ReleaseData();
}

void TForm1::TreeView1DblClick(QObject*) {}

void TForm1::TreeView1MouseDown(QObject*, TMouseButton, TShiftState, int, int)
{
    Modified = true;
}
