#include "editor/controls/ViewTree.h"

#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

// Paints each caption in the colour the tree asks of its owner, selected or not.
class TCaptionDelegate : public QStyledItemDelegate {
public:
    explicit TCaptionDelegate(TViewTree& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        QTreeWidgetItem* item = tree_.itemFromIndex(index);
        const QColor colour = item && tree_.CaptionColor ? tree_.CaptionColor(item) : QColor(Qt::black);
        option->palette.setColor(QPalette::Text, colour);
        option->palette.setColor(QPalette::HighlightedText, colour);
    }

private:
    TViewTree& tree_;
};

} // namespace

TViewTree::TViewTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setItemDelegate(new TCaptionDelegate(*this));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TViewTree::KeepOrder);
}

QRect TViewTree::CheckBoxRect(QTreeWidgetItem* item) const
{
    if (!item || !item->data(0, Qt::CheckStateRole).isValid())
        return {};
    const QModelIndex index = indexFromItem(item);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.index = index;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = item->checkState(0);
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

bool TViewTree::OnCheckBox(QPoint point) const
{
    return CheckBoxRect(itemAt(point)).contains(point);
}

QList<QTreeWidgetItem*> TViewTree::SelectionOrder() const
{
    QList<QTreeWidgetItem*> items;
    for (const QPersistentModelIndex& index : order_)
        if (index.isValid() && selectionModel()->isSelected(index))
            items.append(itemFromIndex(index));
    return items;
}

void TViewTree::KeepOrder(const QItemSelection& selected, const QItemSelection& deselected)
{
    for (const QModelIndex& index : deselected.indexes())
        order_.removeAll(QPersistentModelIndex(index));
    // Rows that were removed leave invalid entries behind.
    order_.removeAll(QPersistentModelIndex());
    for (const QModelIndex& index : selected.indexes())
        if (!order_.contains(QPersistentModelIndex(index)))
            order_.append(QPersistentModelIndex(index));
}

void TViewTree::ToggleCheck(QTreeWidgetItem& item)
{
    item.setCheckState(0, item.checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TViewTree::ApplyPress(QMouseEvent& event)
{
    const QPoint p = event.position().toPoint();
    QTreeWidgetItem* item = itemAt(p);
    currentAtPress_ = currentItem();
    ownPress_ = false;
    const bool left = event.button() == Qt::LeftButton;
    const Qt::KeyboardModifiers keys = event.modifiers();
    if (!item) {
        // Beside the nodes a press changes nothing, the selection included.
        ownPress_ = true;
    } else if (left && !(keys & Qt::ControlModifier) && OnCheckBox(p)) {
        // The box changes with the press and leaves the selection alone.
        ownPress_ = true;
        ToggleCheck(*item);
    } else if (left && !(keys & (Qt::ControlModifier | Qt::ShiftModifier)) && item == currentItem() &&
               item->isSelected()) {
        // The selected node pressed again keeps the others selected, so that a
        // double click on it shows every view the move tool would move.
        ownPress_ = true;
    } else if (event.button() == Qt::RightButton) {
        if (item != currentItem())
            setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    } else if (event.type() == QEvent::MouseButtonDblClick) {
        // The control may hand the double click back as a press: that one is its own.
        inBaseDoubleClick_ = true;
        QTreeWidget::mouseDoubleClickEvent(&event);
        inBaseDoubleClick_ = false;
    } else {
        QTreeWidget::mousePressEvent(&event);
    }
}

void TViewTree::mousePressEvent(QMouseEvent* event)
{
    if (inBaseDoubleClick_) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    ApplyPress(*event);
    const QPoint p = event->position().toPoint();
    emit MouseDown(MouseButtonOf(event->button()), ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
    currentAtPress_ = nullptr;
}

void TViewTree::mouseMoveEvent(QMouseEvent* event)
{
    // A press handled here selects no range by dragging from it.
    if (!ownPress_)
        QTreeWidget::mouseMoveEvent(event);
}

void TViewTree::mouseReleaseEvent(QMouseEvent* event)
{
    // The control would act on the release of a press it never saw (toggle a box,
    // select the node alone): that release belongs to no one.
    if (ownPress_ || event->button() != Qt::LeftButton) {
        ownPress_ = false;
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void TViewTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    ApplyPress(*event);
    const QPoint p = event->position().toPoint();
    emit MouseDown(MouseButtonOf(event->button()), ShiftOf(event->modifiers(), event->buttons()) | ssDouble, p.x(),
                   p.y());
    currentAtPress_ = nullptr;
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}
