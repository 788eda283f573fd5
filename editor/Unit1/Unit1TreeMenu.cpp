// The view menu of the tree of views: deleting and renaming the current view.
#include "editor/Unit1/Unit1.h"

#include "editor/OKCANCL2.h"
#include "editor/Unit1/Unit1FileParts.h"
#include "editor/controls/ViewNodes.h"
#include "engine/Zovunit.h"

#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

namespace {

template <typename T> void EraseAt(std::vector<T>& entries, int32_t index)
{
    if (index >= 0 && static_cast<size_t>(index) < entries.size())
        entries.erase(entries.begin() + index);
}

} // namespace

void TForm1::treeV1DelClick(QObject*)
{
    QTreeWidgetItem* selected = TreeView1->currentItem();
    CLayMain* lay = CurrentLayout();
    if (!selected || !lay)
        return;
    const int32_t v = ViewNodeIndex(*selected);
    if (v < 1 || v > lay->ViewHigh)
        return;
    // The views after v move down one place, each with all it has.
    EraseAt(lay->Views, v);
    EraseAt(lay->Shikaku, v);
    EraseAt(lay->Enko, v);
    EraseAt(lay->ViewShow, v);
    lay->ViewHigh -= 1;
    QTreeWidgetItem* next = nullptr;
    {
        const QSignalBlocker block(TreeView1);
        delete selected;
        // The next view takes the place, else the one before it.
        next = ViewNodeAt(*TreeView1, std::min(v, lay->ViewHigh));
        TreeView1->setCurrentItem(next, 0, QItemSelectionModel::ClearAndSelect);
    }
    TreeView1Change(TreeView1, next);
    lay->ViewIndex = next ? ViewNodeIndex(*next) : 0;
    if (lay->ViewHigh == 0) {
        ResetTools();
        LayMode = 0;
    }
    for (int32_t i = 1; i <= lay->ViewHigh && static_cast<size_t>(i) < lay->Views.size(); ++i)
        if (QTreeWidgetItem* node = ViewNodeAt(*TreeView1, i))
            node->setText(0, ViewNodeCaption(i, lay->Views[i].Name));
    filecmd::RenderSheet(*this);
}

void TForm1::treeV1ChengeClick(QObject*)
{
    CLayMain* lay = CurrentLayout();
    if (!lay || !DlgLayoutName)
        return;
    const int32_t v = lay->ViewIndex;
    if (v < 0 || v > lay->ViewHigh || static_cast<size_t>(v) >= lay->Views.size())
        return;
    LayMode = 2000;
    DlgLayoutName->setWindowTitle(QString::fromUtf8("レイアウト名変更"));
    DlgLayoutName->ShowModal();
    LayMode = 0;
    // The dialog's own message boxes cannot reach the model: the view is still v.
    if (QTreeWidgetItem* node = ViewNodeAt(*TreeView1, v); node && v > 0)
        node->setText(0, ViewNodeCaption(v, lay->Views[v].Name));
}
