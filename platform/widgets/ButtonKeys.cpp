/*
 * Lets Return or keypad Enter click a focused button: ClickOnEnter installs an event filter,
 * parented to that button, which turns such key presses into click().
 */
#include "platform/widgets/ButtonKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

// Owned by its button: it lives exactly as long as the button it serves.
class TEnterClicks : public QObject {
public:
    explicit TEnterClicks(QAbstractButton& button) : QObject(&button), button_(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &button_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad Enter carries KeypadModifier, so that bit is masked off; Shift+Enter and the like
        // pass through unhandled.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (button_.isEnabled())
            button_.click();
        // The key is consumed even when the button is disabled.
        return true;
    }

private:
    QAbstractButton& button_;
};

} // namespace

void platform::ClickOnEnter(QAbstractButton& button)
{
    button.installEventFilter(new TEnterClicks(button));
}
