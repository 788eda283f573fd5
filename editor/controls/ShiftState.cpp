/*
 * Converts Qt's modifier and button flags into the forms' shift-state bits, Qt's mouse button into
 * the forms' button enum, and Qt key codes into the key codes the forms compare with.
 */
#include "editor/controls/ShiftState.h"

TShiftState ShiftOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons)
{
    TShiftState s = 0;
    if (keys & Qt::ShiftModifier)
        s |= ssShift;
    if (keys & Qt::AltModifier)
        s |= ssAlt;
    if (keys & Qt::ControlModifier)
        s |= ssCtrl;
    if (buttons & Qt::LeftButton)
        s |= ssLeft;
    if (buttons & Qt::RightButton)
        s |= ssRight;
    if (buttons & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

TMouseButton MouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    // Any other button, no button included, is reported as left.
    default: return mbLeft;
    }
}

int VirtualKeyOf(int qtKey)
{
    return qtKey == Qt::Key_Escape ? VK_ESCAPE : qtKey;
}
