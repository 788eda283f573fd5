// Reordering the layouts by dragging a tab along the strip.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/TabControl.h"
#include "engine/Zovunit.h"

#include <QSignalBlocker>

namespace {

// Moves entry from to place to, the entries between shifting by one place.
template <typename T> void MoveEntry(std::vector<T>& entries, int from, int to)
{
    T moved = std::move(entries[from]);
    entries.erase(entries.begin() + from);
    entries.insert(entries.begin() + to, std::move(moved));
}

bool IsTab(const TTabStrip& tabs, int index)
{
    return index >= 0 && index < tabs.count();
}

} // namespace

void TForm1::TabControl1DragOver(QObject*, QObject*, int X, int Y, bool& Accept)
{
    Accept = true;
    TTabStrip& tabs = TabControl1->Tabs();
    const int dragged = tabs.currentIndex();
    const int target = tabs.tabAt(QPoint(X, Y));
    if (target != DragOverTab) {
        DragOverTab = target;
        tabs.Repaint();
    }
    if (!IsTab(tabs, target) || target == dragged)
        return;
    // The bar marks the side of the target on which the dragged layout lands.
    const QRect r = tabs.tabRect(target);
    const int left = dragged < target ? r.right() - 2 : r.left() - 1;
    tabs.ShowBar(QRect(left, r.top(), 4, r.height()));
}

void TForm1::TabControl1DragDrop(QObject*, QObject*, int X, int Y)
{
    TTabStrip& tabs = TabControl1->Tabs();
    const int dragged = tabs.currentIndex();
    const int target = tabs.tabAt(QPoint(X, Y));
    const auto count = static_cast<size_t>(tabs.count());
    if (!IsTab(tabs, target) || !IsTab(tabs, dragged) || target == dragged || Lays.size() != count ||
        LayHead.LayName.size() != count)
        return;
    MoveEntry(LayHead.LayName, dragged, target);
    MoveEntry(Lays, dragged, target);
    const QSignalBlocker block(&tabs);
    tabs.moveTab(dragged, target);
    tabs.setCurrentIndex(target);
    LayHead.LayIndex = target;
}

void TForm1::TabControl1EndDrag(QObject*, QObject*, int, int)
{
    TabControl1->Tabs().Repaint();
}
