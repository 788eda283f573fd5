#pragma once
// The tree control of the views: check boxes that a left press on their indicator
// toggles at once, extended selection whose order of selecting is kept, a right
// press that selects the node under it, a press beside the nodes or on the selected
// node that leaves the selection as it is, and a caption colour asked of the form for
// every node drawn. Its press signal comes after the control has applied the press.
#include "editor/controls/ShiftState.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QTreeWidget>

#include <functional>

class TViewTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TViewTree(QWidget* parent = nullptr);

    // The check box of item in viewport coordinates; empty when it has none.
    QRect CheckBoxRect(QTreeWidgetItem* item) const;
    // The point (viewport coordinates) lies on a node's check box and on nothing else of it.
    bool OnCheckBox(QPoint point) const;
    // The selected nodes in the order they were selected.
    QList<QTreeWidgetItem*> SelectionOrder() const;

    // While the press signal runs: the tree's selected node before the press was applied.
    QTreeWidgetItem* CurrentAtPress() const { return currentAtPress_; }

    // The caption colour of a node; black when unset.
    std::function<QColor(QTreeWidgetItem*)> CaptionColor;

signals:
    // Every press, the second one of a double click included.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    // A left double click anywhere in the control.
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // What the control does with a press before the form hears of it.
    void ApplyPress(QMouseEvent& event);
    void KeepOrder(const QItemSelection& selected, const QItemSelection& deselected);
    void ToggleCheck(QTreeWidgetItem& item);

    QList<QPersistentModelIndex> order_;
    QTreeWidgetItem* currentAtPress_ = nullptr;
    bool ownPress_ = false;          // the press was handled here, not by the control
    bool inBaseDoubleClick_ = false; // the control hands a double click back to itself as a press
};
