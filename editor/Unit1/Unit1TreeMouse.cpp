// Presses and double clicks in the tree of views, and the clearing of its multiple selection.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/Buttons.h"
#include "editor/controls/PaintBox.h"
#include "editor/Unit1/Unit1FileParts.h"
#include "editor/Unit1/Unit1Flash.h"
#include "editor/controls/ViewNodes.h"
#include "editor/controls/ViewTree.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawView.h"

#include <QMenu>
#include <QTreeWidget>

namespace {

// Null when the tree is a plain QTreeWidget; the mouse handler then does nothing, since it needs
// the tree's selection order, its item current at the press and its check-box test.
TViewTree* ViewTreeOf(QTreeWidget* tree)
{
    return qobject_cast<TViewTree*>(tree);
}

} // namespace

void TForm1::TreeView1MouseDown(QObject*, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // This is set before any check, so even a press on empty space marks the form modified.
    Modified = true;
    TViewTree* tree = ViewTreeOf(TreeView1);
    CLayMain* lay = CurrentLayout();
    QTreeWidgetItem* node = TreeView1->itemAt(X, Y);
    if (!tree || !lay || !node)
        return;
    const int32_t i = ViewNodeIndex(*node);
    // Index 0 is the root, the base view; an index above ViewHigh has no view behind it.
    if (i < 0 || i > lay->ViewHigh)
        return;

    // The root never gets the menu, so neither deleting nor renaming can reach view 0. The menu is
    // centred across the cursor and 50 pixels above it: a menu 200 wide, opened at (500,300),
    // appears at (400,250).
    if (Button == mbRight && i != 0) {
        const QPoint at = TreeView1->viewport()->mapToGlobal(QPoint(X, Y));
        PopupMenu3->popup(QPoint(at.x() - PopupMenu3->sizeHint().width() / 2, at.y() - 50));
    }

    // With Ctrl, the press edits the multiple selection and only moves ViewIndex, so the current
    // item is put back through NoUpdate and the selection the press made stays.
    if (Button == mbLeft && InShift(Shift, ssCtrl)) {
        const QList<QTreeWidgetItem*> selected = tree->SelectionOrder();
        // With nothing selected yet, the pressed node alone becomes current and selected.
        if (selected.isEmpty()) {
            TreeView1->setCurrentItem(node, 0, QItemSelectionModel::ClearAndSelect);
        } else if (node->isSelected()) {
            lay->ViewIndex = i;
        } else if (node == tree->CurrentAtPress()) {
            // The current view left the selection: the earliest selected node takes its place.
            QTreeWidgetItem* first = selected.front();
            lay->ViewIndex = ViewNodeIndex(*first);
            if (LayMode >= 170 && LayMode <= 174) {
                PaintBox1->Invalidate();
                DrawTransformHandles();
            }
            TreeView1->setCurrentItem(first, 0, QItemSelectionModel::NoUpdate);
        } else if (QTreeWidgetItem* current = tree->CurrentAtPress()) {
            TreeView1->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
        }
        // The caption of the node whose index equals ViewIndex is drawn red, so a repaint moves
        // the red caption along with the index.
        TreeView1->viewport()->update();
        return;
    }

    // The node's check state goes into the layout's ViewShow, and for the base node also into
    // BaseShow as 1 or 0; ViewIndex stays as it was.
    if (tree->OnCheckBox(QPoint(X, Y))) {
        const bool checked = ViewNodeChecked(*node);
        if (node == BaseNode)
            BaseShow = checked ? 1 : 0;
        if (static_cast<size_t>(i) < lay->ViewShow.size())
            lay->ViewShow[i] = checked;
        filecmd::RenderSheet(*this);
        return;
    }
    // A plain press sets only ViewIndex here; a change of the tree's current item runs
    // TreeView1Change through its own signal.
    lay->ViewIndex = i;
    TreeView1->viewport()->update();
}

void TForm1::TreeView1DblClick(QObject*)
{
    const CLayMain* lay = CurrentLayout();
    if (!TreeView1->currentItem() || !lay)
        return;
    // With the move tool armed the frames it will move, otherwise the current view's.
    if (tbsChangeMove->Down())
        FlashFramesFilled(*this, SelectedViewIndices(*TreeView1));
    else
        FlashFrameXor(*this, lay->ViewIndex);
    // Expanding everything again keeps every view node in sight after a double click.
    TreeView1->expandAll();
}

// Clears a multiple selection down to the current item alone, or to nothing when no item is
// current.
void TForm1::SpeedButton1Click(QObject*)
{
    if (QTreeWidgetItem* current = TreeView1->currentItem())
        TreeView1->setCurrentItem(current, 0, QItemSelectionModel::ClearAndSelect);
    else
        TreeView1->clearSelection();
}
