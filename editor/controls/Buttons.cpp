/*
 * Form buttons whose down state only the program sets. They are checkable QToolButtons whose
 * nextCheckState does nothing, so a click never toggles them. A TSpeedButton also releases its
 * group's other buttons and shows a glyph whose white pixels are transparent.
 */
#include "editor/controls/Buttons.h"

#include <QMouseEvent>

TDownButton::TDownButton(QWidget* parent)
    : QToolButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
}

void TDownButton::SetDown(bool down)
{
    setChecked(down);
}

bool TDownButton::event(QEvent* event)
{
    // A button disabled during its own press still takes the release; one that was
    // disabled when pressed takes neither.
    if (event->type() == QEvent::MouseButtonPress && !isEnabled())
        pressed_ = false;
    // A disabled widget gets no mouse handlers through the base event(), so the release that ends
    // an accepted press is passed to mouseReleaseEvent here.
    if (event->type() == QEvent::MouseButtonRelease && !isEnabled() && pressed_) {
        mouseReleaseEvent(static_cast<QMouseEvent*>(event));
        event->accept();
        return true;
    }
    return QToolButton::event(event);
}

void TDownButton::mousePressEvent(QMouseEvent* event)
{
    // Set before MouseDown is emitted, so a handler that disables the button still gets the
    // release.
    pressed_ = true;
    const QPoint p = event->position().toPoint();
    emit MouseDown(MouseButtonOf(event->button()), ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
    QToolButton::mousePressEvent(event);
}

void TDownButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Stays true while another mouse button is still held.
    pressed_ = event->buttons() != Qt::NoButton;
    const QPoint p = event->position().toPoint();
    emit MouseUp(MouseButtonOf(event->button()), ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
    QToolButton::mouseReleaseEvent(event);
}

TTextToolButton::TTextToolButton(const QString& caption, QWidget* parent)
    : TDownButton(parent)
{
    setText(caption);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAutoRaise(true);
}

TSpeedButton::TSpeedButton(QWidget* parent)
    : TDownButton(parent)
{
}

void TSpeedButton::SetDown(bool down)
{
    // Only direct children of the same parent with the same nonzero GroupIndex are released.
    // Setting a button up never touches the others.
    if (down && GroupIndex != 0 && parentWidget()) {
        for (TSpeedButton* other : parentWidget()->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly))
            if (other != this && other->GroupIndex == GroupIndex)
                other->setChecked(false);
    }
    TDownButton::SetDown(down);
}

void TSpeedButton::SetGlyph(const QImage& glyph)
{
    glyph_ = glyph;
    // ARGB32 makes every pixel one QRgb word. The mask ignores alpha, so any pure white pixel
    // becomes fully transparent.
    QImage shown = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                line[x] = 0;
    }
    setIcon(QIcon(QPixmap::fromImage(shown)));
    // The icon keeps the glyph's own size, whatever the button's size.
    setIconSize(glyph.size());
}
