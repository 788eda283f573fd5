// The tree of views: its rebuild for the current layout, the current view that its
// selected node makes, the caption colours, and the hidden block tree's data.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/Buttons.h"
#include "editor/controls/PaintBox.h"
#include "editor/controls/QtTreeView.h"
#include "editor/controls/ViewNodes.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

bool TransformArmed()
{
    return LayMode >= 170 && LayMode <= 174;
}

} // namespace

void TForm1::BuildViewTree(int32_t ViewHigh)
{
    QTreeWidgetItem* root = TreeView1->topLevelItem(0);
    CLayMain* lay = CurrentLayout();
    if (!root || !lay)
        return;
    QTreeWidgetItem* was = TreeView1->currentItem();
    const bool wasChild = was && was != root;
    {
        // The tree's own choice of a node while its children go is no selection of the user's.
        const QSignalBlocker block(TreeView1);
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
    }
    QTreeWidgetItem* current = ViewNodeAt(*TreeView1, lay->ViewIndex);
    if (!current)
        current = root;
    {
        const QSignalBlocker block(TreeView1);
        TreeView1->setCurrentItem(current, 0, QItemSelectionModel::ClearAndSelect);
    }
    if (wasChild || current != was)
        TreeView1Change(TreeView1, current);
}

void TForm1::TreeView1Change(QObject*, QTreeWidgetItem* Node)
{
    Modified = true;
    CLayMain* lay = CurrentLayout();
    const int32_t index = Node ? ViewNodeIndex(*Node) : -1;
    if (!lay || index < 0 || index > lay->ViewHigh)
        return;
    lay->ViewIndex = index;
    const bool base = index == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{SpBtnLayall, SpBtnLayGpall, Panel5, pnlLay, pnlLayG})
        w->setEnabled(!base);
    for (TSpeedButton* b : RayButtons)
        b->setEnabled(!base);
    if (base && TransformArmed()) {
        LayMode = 0;
        PaintBox1->Invalidate();
        tbsTransform->SetDown(false);
        TransformShown = false;
        DrawTransformHandles();
    }
    if (TransformArmed()) {
        PaintBox1->Invalidate();
        DrawTransformHandles();
    }
    // The groups first: they set the shown group, whose layers the layer buttons then show.
    CheckLayGrpDisplay();
    CheckLayDisplay();
    TreeView1->viewport()->update();
}

void TForm1::TreeView1CustomDrawItem(QObject*, QTreeWidgetItem* Node, TColor& FontColor)
{
    const CLayMain* lay = CurrentLayout();
    FontColor = lay && Node && ViewNodeIndex(*Node) == lay->ViewIndex ? RGB(255, 0, 0) : RGB(0, 0, 0);
}

void TForm1::BlockTreeClear()
{
    for (QTreeWidgetItemIterator it(TreeView2); *it; ++it)
        if (TQtTreeNode* node = AsTreeNode(*it))
            node->ReleaseData();
}
