// Presses and double clicks in the tree of views, and the clearing of its multiple selection.
#include "editor/Unit1.h"

#include "editor/Buttons.h"
#include "editor/PaintBox.h"
#include "editor/Unit1FileParts.h"
#include "editor/ViewNodes.h"
#include "editor/ViewTree.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawView.h"

#include <QMenu>
#include <QTreeWidget>

namespace {

// Null when the tree widget is not a TViewTree; the press handler then does nothing.
TViewTree* ViewTreeOf(QTreeWidget* tree)
{
    return qobject_cast<TViewTree*>(tree);
}

// The rectangle view's frame in paint-box pixels, or nothing for a view without one.
std::optional<TRect> FlashFrame(const CLayMain& lay, int32_t view, const TPaintBox& box)
{
    // Only a view from 1 to ViewHigh with an entry in both Views and Shikaku and a ClipKind of 1
    // has a frame, so the root node (view 0) never flashes.
    if (view < 1 || view > lay.ViewHigh || static_cast<size_t>(view) >= lay.Views.size() ||
        static_cast<size_t>(view) >= lay.Shikaku.size() || lay.Views[view].ClipKind != 1)
        return std::nullopt;
    const CLayCount& v = lay.Views[view];
    const CLayShikaku& s = lay.Shikaku[view];
    // The corners are the view's Shikaku rectangle moved by the view's offset, which is added on X
    // and subtracted on Y.
    const TPoint p1 = PaperToPx({s.X1 + v.OffsetX, s.Y1 - v.OffsetY});
    const TPoint p2 = PaperToPx({s.X2 + v.OffsetX, s.Y2 - v.OffsetY});
    // The shift by the box's width and height is the one the paint handler gives the back bitmap,
    // so a point at bitmap x 900 in an 800-pixel-wide box lands at x 100.
    return TRect{p1.X - box.Width(), p1.Y - box.Height(), p2.X - box.Width(), p2.Y - box.Height()};
}

// The canvas's pen and brush as they were before a flash.
class TCanvasStyle {
public:
    // Copies the pen and brush when built and puts them back when destroyed, so a flash's gray
    // brush and pen mode never outlast it.
    explicit TCanvasStyle(TCanvas& canvas) : canvas_(canvas), pen_(canvas.Pen), brush_(canvas.Brush) {}
    ~TCanvasStyle()
    {
        canvas_.Pen = pen_;
        canvas_.Brush = brush_;
    }
    // Not copyable, so each capture is restored exactly once.
    TCanvasStyle(const TCanvasStyle&) = delete;
    TCanvasStyle& operator=(const TCanvasStyle&) = delete;

private:
    TCanvas& canvas_;
    TPen pen_;
    TBrush brush_;
};

// Draws with whatever pen and brush the canvas holds, so the caller's brush and pen mode decide
// the fill.
void FillFrame(TCanvas& canvas, const TRect& r)
{
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

} // namespace

// Modified is set on every press, even one that leaves below.
void TForm1::TreeView1MouseDown(QObject*, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    Modified = true;
    TViewTree* tree = ViewTreeOf(TreeView1);
    CLayMain* lay = CurrentLayout();
    QTreeWidgetItem* node = TreeView1->itemAt(X, Y);
    if (!tree || !lay || !node)
        return;
    const int32_t i = ViewNodeIndex(*node);
    if (i < 0 || i > lay->ViewHigh)
        return;

    // A right press on any node but the root opens the view menu, centred across the press point
    // and 50 pixels above it. The press then goes on through the steps below.
    if (Button == mbRight && i != 0) {
        const QPoint at = TreeView1->viewport()->mapToGlobal(QPoint(X, Y));
        PopupMenu3->popup(QPoint(at.x() - PopupMenu3->sizeHint().width() / 2, at.y() - 50));
    }

    // A Ctrl press only moves the current view; it never reaches the check-box and plain-press
    // steps below.
    if (Button == mbLeft && InShift(Shift, ssCtrl)) {
        const QList<QTreeWidgetItem*> selected = tree->SelectionOrder();
        if (selected.isEmpty()) {
            TreeView1->setCurrentItem(node, 0, QItemSelectionModel::ClearAndSelect);
        } else if (node->isSelected()) {
            // A press on a node that is already selected makes its view the current one.
            lay->ViewIndex = i;
        } else if (node == tree->CurrentAtPress()) {
            // The current view left the selection: the earliest selected node takes its place.
            QTreeWidgetItem* first = selected.front();
            lay->ViewIndex = ViewNodeIndex(*first);
            // Only in LayMode 170 to 174 are the transform handles repainted for the new current
            // view.
            if (LayMode >= 170 && LayMode <= 174) {
                PaintBox1->Invalidate();
                DrawTransformHandles();
            }
            // NoUpdate moves the current item without touching the selection.
            TreeView1->setCurrentItem(first, 0, QItemSelectionModel::NoUpdate);
        } else if (QTreeWidgetItem* current = tree->CurrentAtPress()) {
            TreeView1->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
        }
        TreeView1->viewport()->update();
        return;
    }

    // A press on the box stores the node's check state as its view's shown flag (and as BaseShow
    // for the base node), then renders the sheet again.
    if (tree->OnCheckBox(QPoint(X, Y))) {
        const bool checked = ViewNodeChecked(*node);
        if (node == BaseNode)
            BaseShow = checked ? 1 : 0;
        if (static_cast<size_t>(i) < lay->ViewShow.size())
            lay->ViewShow[i] = checked;
        filecmd::RenderSheet(*this);
        return;
    }
    // A plain press makes the pressed view the current one.
    lay->ViewIndex = i;
    TreeView1->viewport()->update();
}

void TForm1::TreeView1DblClick(QObject*)
{
    const CLayMain* lay = CurrentLayout();
    if (!TreeView1->currentItem() || !lay)
        return;
    TCanvas& canvas = PaintBox1->Canvas();
    {
        // The restore runs at the closing brace, after every flash and before expandAll.
        const TCanvasStyle kept(canvas);
        canvas.Brush = TBrush{static_cast<TColor>(GrayColor), bsSolid};
        // With the move tool down, every selected view's frame is filled with a copying pen, shown
        // for a pause, then wiped by repainting from the back bitmap. Otherwise only the current
        // view's frame flashes: the second XOR fill undoes the first.
        if (tbsChangeMove->Down()) {
            canvas.Pen.Mode = pmCopy;
            for (int32_t view : SelectedViewIndices(*TreeView1))
                if (const auto frame = FlashFrame(*lay, view, *PaintBox1))
                    FillFrame(canvas, *frame);
            PaintBox1->repaint();
            FlashPause();
            PaintBox1->Invalidate();
        } else if (const auto frame = FlashFrame(*lay, lay->ViewIndex, *PaintBox1)) {
            canvas.Pen.Mode = pmXor;
            FillFrame(canvas, *frame);
            PaintBox1->repaint();
            FlashPause();
            FillFrame(canvas, *frame);
            PaintBox1->repaint();
        }
    }
    // Leaves every node of the tree open after the double click.
    TreeView1->expandAll();
}

void TForm1::SpeedButton1Click(QObject*)
{
    // Collapses a multiple selection to the current node alone, or to nothing when no node is
    // current.
    if (QTreeWidgetItem* current = TreeView1->currentItem())
        TreeView1->setCurrentItem(current, 0, QItemSelectionModel::ClearAndSelect);
    else
        TreeView1->clearSelection();
}
