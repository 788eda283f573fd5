#pragma once
// A button of the platform is pressed from the keyboard by Enter as well as by
// Space while it has the focus; Qt's buttons take only Space unless they are a
// dialog's default.
class QAbstractButton;

namespace platform {

// From now on Enter (either key) clicks button while it has the focus.
void ClickOnEnter(QAbstractButton& button);

} // namespace platform
