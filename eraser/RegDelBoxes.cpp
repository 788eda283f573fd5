/*
 * Picks the eraser's message boxes: Qt's by default, or boxes a test has put in place through
 * SetBoxes.
 */
#include "eraser/RegDelBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class TQtBoxes : public TRegDelBoxes {
public:
    void ShowMessage(QWidget* parent, const std::string& text) override { Show(parent, text, QMessageBox::NoIcon); }
    void ShowError(QWidget* parent, const std::string& text) override { Show(parent, text, QMessageBox::Critical); }

private:
    static void Show(QWidget* parent, const std::string& text, QMessageBox::Icon icon)
    {
        QMessageBox box(icon, QApplication::applicationName(), QString::fromStdString(text), QMessageBox::Ok,
                        parent);
        // Modal: it returns only after the user closes the box.
        box.exec();
    }
};

TRegDelBoxes* current = nullptr;

} // namespace

TRegDelBoxes& Boxes()
{
    // Built on first use and kept until the program ends, so Boxes always has an object to return.
    static TQtBoxes qt;
    return current ? *current : qt;
}

void SetBoxes(TRegDelBoxes* boxes)
{
    current = boxes;
}
