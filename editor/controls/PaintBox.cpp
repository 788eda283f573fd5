/*
 * Keeps a screen bitmap the size of the widget and draws it on every paint, first running OnPaint
 * to refill it when the widget has been marked invalid. Invalidate and resize set that mark.
 * Canvas() lets code draw on the bitmap between paints and asks for a repaint unless OnPaint is
 * running. Mouse and wheel events are turned into button, shift-state and pixel arguments for
 * whichever handlers are set.
 */
#include "editor/controls/PaintBox.h"

#include "platform/canvas/QtCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent), screen_(1, 1)
{
    // The bitmap covers every pixel, so Qt need not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves arrive with no button held too, so OnMouseMove also sees hovering.
    setMouseTracking(true);
}

void TPaintBox::Invalidate()
{
    invalid_ = true;
    update();
}

TCanvas& TPaintBox::Canvas()
{
    // What the paint handler draws shows with this paint; anything else at the next one.
    if (!painting_)
        update();
    return screen_.Canvas();
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    if (invalid_) {
        // Cleared before the handler runs, so an Invalidate called from inside OnPaint holds for
        // the next paint instead of being lost.
        invalid_ = false;
        painting_ = true;
        if (OnPaint)
            OnPaint();
        painting_ = false;
    }
    QPainter p(this);
    p.drawImage(0, 0, platform::BitmapImage(screen_));
}

void TPaintBox::resizeEvent(QResizeEvent*)
{
    // The bitmap never becomes zero-sized: a widget collapsed to 0x0 keeps a 1x1 image, as at
    // construction.
    screen_.SetSize(std::max(1, width()), std::max(1, height()));
    invalid_ = true;
    if (OnResize)
        OnResize();
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (OnMouseDown)
        OnMouseDown(MouseButtonOf(event->button()), ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (OnMouseMove)
        OnMouseMove(ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (OnMouseUp)
        OnMouseUp(MouseButtonOf(event->button()), ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TPaintBox::wheelEvent(QWheelEvent* event)
{
    // In Qt a negative vertical delta is a turn towards the user. A purely horizontal scroll gives
    // 0 and reaches no handler.
    const int dy = event->angleDelta().y();
    bool handled = false;
    if (dy != 0 && OnMouseWheel) {
        const QPoint g = event->globalPosition().toPoint();
        OnMouseWheel(dy < 0, ShiftOf(event->modifiers(), event->buttons()), TPoint{g.x(), g.y()}, handled);
    }
    // The handlers have seen it: it goes no further, handled or not.
    event->accept();
}
