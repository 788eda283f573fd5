/*
 * Emits MouseUp only after QCheckBox has handled the release, so a listener sees the check state
 * that the click left.
 */
#include "editor/controls/CheckBox.h"

#include <QMouseEvent>

TCheckBox::TCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
}

void TCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    QCheckBox::mouseReleaseEvent(event);
    const QPoint p = event->position().toPoint();
    emit MouseUp(MouseButtonOf(event->button()), ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
}
