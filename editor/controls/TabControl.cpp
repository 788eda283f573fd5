/*
 * TTabStrip is a tab bar that reports each press after the base class has handled it, and runs a
 * drag state machine. A press resets the state, and the owner arms it with BeginDrag (for instance
 * from a MouseDown slot). The first move of 5 pixels on either axis with the left button held
 * starts the drag. Later moves emit DragOver, and the left release emits DragDrop when inside the
 * strip and EndDrag in every case. ShowBar paints a black rectangle over the tabs until Repaint
 * clears it.
 */
#include "editor/controls/TabControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QVBoxLayout>

#include <cstdlib>

TTabStrip::TTabStrip(QWidget* parent)
    : QTabBar(parent)
{
}

void TTabStrip::BeginDrag()
{
    armed_ = true;
}

void TTabStrip::ShowBar(const QRect& bar)
{
    bar_ = bar;
    update();
}

void TTabStrip::Repaint()
{
    bar_ = QRect();
    update();
}

void TTabStrip::mousePressEvent(QMouseEvent* event)
{
    QTabBar::mousePressEvent(event);
    const QPoint p = event->position().toPoint();
    // Reset before MouseDown is emitted, so a BeginDrag called from that slot survives.
    armed_ = false;
    dragging_ = false;
    pressPoint_ = p;
    emit MouseDown(MouseButtonOf(event->button()), ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TTabStrip::mouseMoveEvent(QMouseEvent* event)
{
    QTabBar::mouseMoveEvent(event);
    // Letting go of the left button disarms a press that never became a drag.
    if (!(event->buttons() & Qt::LeftButton))
        armed_ = false;
    const QPoint p = event->position().toPoint();
    const QPoint moved = p - pressPoint_;
    // With a press at (10,10), a move to (14,12) stays below the threshold on both axes; a move to
    // (15,10) starts the drag.
    if (armed_ && !dragging_ && (std::abs(moved.x()) >= kDragThreshold || std::abs(moved.y()) >= kDragThreshold))
        dragging_ = true;
    if (dragging_)
        emit DragOver(p.x(), p.y());
}

void TTabStrip::mouseReleaseEvent(QMouseEvent* event)
{
    QTabBar::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    armed_ = false;
    if (!dragging_)
        return;
    dragging_ = false;
    const QPoint p = event->position().toPoint();
    // A drop counts only inside the strip; EndDrag follows either way, so the owner can always
    // clean up.
    if (rect().contains(p))
        emit DragDrop(p.x(), p.y());
    emit EndDrag(p.x(), p.y());
}

void TTabStrip::wheelEvent(QWheelEvent* event)
{
    // The wheel chooses no layout: it goes on to the window, which zooms over the sheet only.
    event->ignore();
}

void TTabStrip::paintEvent(QPaintEvent* event)
{
    QTabBar::paintEvent(event);
    if (bar_.isEmpty())
        return;
    QPainter painter(this);
    painter.fillRect(bar_, Qt::black);
}

TTabControl::TTabControl(QWidget* parent)
    : QWidget(parent), tabs_(new TTabStrip(this))
{
    tabs_->setObjectName(QStringLiteral("Tabs"));
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setDrawBase(true);
    tabs_->setExpanding(false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(0);
    column->addWidget(tabs_);
}

void TTabControl::SetClient(QWidget* client)
{
    auto* column = static_cast<QVBoxLayout*>(layout());
    // Inserted at 0 with stretch 1, the client sits above the strip and takes all the remaining
    // height.
    column->insertWidget(0, client, 1);
}
