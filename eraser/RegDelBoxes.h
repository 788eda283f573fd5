#pragma once
// The eraser's message boxes: the program shows Qt's, the tests put boxes in place
// that record the texts. Texts are UTF-8; each box is captioned with the
// application's title and has one OK button.
class QWidget;
#include <string>

class TRegDelBoxes {
public:
    virtual ~TRegDelBoxes() = default;
    // A plain message box, without an icon.
    virtual void ShowMessage(QWidget* parent, const std::string& text) = 0;
    // The application's error box.
    virtual void ShowError(QWidget* parent, const std::string& text) = 0;
};

// The boxes in use: Qt's unless a test has put its own in place.
TRegDelBoxes& Boxes();
// Puts boxes in place of Qt's; nullptr puts Qt's back. The caller keeps ownership.
void SetBoxes(TRegDelBoxes* boxes);
