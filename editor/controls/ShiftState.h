#pragma once
// The mouse button and the keys and buttons held at a mouse or key event, as the
// forms' handlers receive them.
#include <Qt>

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
using TShiftState = unsigned;

inline bool InShift(TShiftState shift, TShiftFlag flag)
{
    return (shift & flag) != 0;
}

TShiftState ShiftOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons);
TMouseButton MouseButtonOf(Qt::MouseButton button);

// The key code of the original platform for a Qt key (Esc is 27).
int VirtualKeyOf(int qtKey);
constexpr int VK_ESCAPE = 27;
