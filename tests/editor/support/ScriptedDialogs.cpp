/*
 * While an instance lives it serves as the program's dialogs. It registers itself on construction
 * and clears that on destruction. Each call first appends a TAsked record, then takes the front of
 * its own answer queue. An empty queue adds a test failure and returns a refusal. RunModal shows
 * the real dialog and hands it to a script that must close it.
 */
#include "tests/editor/support/ScriptedDialogs.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

// The answer a box gives when the script has none: its Cancel, else its only way out.
int CancelOf(unsigned buttons)
{
    // Cancel is preferred: mbYes|mbNo gives mrNo, and mbOK alone gives mrOk.
    if (buttons & mbCancel)
        return mrCancel;
    if (buttons & mbNo)
        return mrNo;
    return mrOk;
}

} // namespace

TScriptedDialogs::TScriptedDialogs()
{
    SetDialogs(this);
}

TScriptedDialogs::~TScriptedDialogs()
{
    SetDialogs(nullptr);
}

std::vector<std::string> TScriptedDialogs::Messages() const
{
    std::vector<std::string> texts;
    for (const TAsked& a : Asked)
        if (a.Kind == "message")
            texts.push_back(a.Text);
    return texts;
}

int TScriptedDialogs::MessageDlg(QWidget*, const std::string& text, TMsgDlgType type, unsigned buttons)
{
    // The question is recorded before any answer, so even an unscripted box appears in Asked.
    Asked.push_back({"message", text, type, buttons, {}});
    if (MessageAnswers.empty()) {
        ADD_FAILURE() << "unscripted message box: " << text;
        return CancelOf(buttons);
    }
    const int answer = MessageAnswers.front();
    MessageAnswers.pop_front();
    return answer;
}

void TScriptedDialogs::About(QWidget*, const std::string& caption, const std::string& text)
{
    // About takes no answer. The caption and text are recorded joined by a newline.
    Asked.push_back({"about", caption + "\n" + text, TMsgDlgType::mtInformation, mbOK, {}});
}

std::optional<std::string> TScriptedDialogs::File(const char* kind, const TFileDialogOptions& options)
{
    // The filter is recorded as the text, along with the whole options.
    Asked.push_back({kind, options.Filter, TMsgDlgType::mtInformation, 0, options});
    if (FileAnswers.empty()) {
        ADD_FAILURE() << "unscripted " << kind << " dialog";
        return std::nullopt;
    }
    auto answer = FileAnswers.front();
    FileAnswers.pop_front();
    return answer;
}

std::optional<std::string> TScriptedDialogs::OpenFile(QWidget*, const TFileDialogOptions& options)
{
    return File("open", options);
}

std::optional<std::string> TScriptedDialogs::SaveFile(QWidget*, const TFileDialogOptions& options)
{
    return File("save", options);
}

std::optional<uint32_t> TScriptedDialogs::PickColor(QWidget*, uint32_t)
{
    Asked.push_back({"color", "", TMsgDlgType::mtInformation, 0, {}});
    if (ColorAnswers.empty()) {
        ADD_FAILURE() << "unscripted colour dialog";
        return std::nullopt;
    }
    auto answer = ColorAnswers.front();
    ColorAnswers.pop_front();
    return answer;
}

bool TScriptedDialogs::PrinterSetup(QWidget*, QPrinter& printer)
{
    Asked.push_back({"printer", "", TMsgDlgType::mtInformation, 0, {}});
    if (PrinterAnswers.empty()) {
        ADD_FAILURE() << "unscripted printer set-up dialog";
        return false;
    }
    auto answer = PrinterAnswers.front();
    PrinterAnswers.pop_front();
    // The scripted answer is a function. It may change the printer, and its result is what this
    // call returns.
    return answer(printer);
}

int TScriptedDialogs::RunModal(QDialog& dialog)
{
    const std::string caption = dialog.windowTitle().toStdString();
    Asked.push_back({"modal", caption, TMsgDlgType::mtInformation, 0, {}});
    // A dialog that the script never accepts therefore returns Rejected.
    dialog.setResult(QDialog::Rejected);
    // The dialog is shown so the script can work its widgets as a user would.
    dialog.show();
    if (ModalScripts.empty()) {
        ADD_FAILURE() << "unscripted dialog: " << caption;
    } else {
        const auto script = ModalScripts.front();
        ModalScripts.pop_front();
        script(dialog);
        if (dialog.isVisible())
            ADD_FAILURE() << "the script left the dialog open: " << caption;
    }
    // A dialog still open is answered as its Cancel; what refuses even that is hidden.
    if (dialog.isVisible())
        dialog.reject();
    // A dialog whose reject leaves it visible is hidden, so no window outlives the call.
    if (dialog.isVisible())
        dialog.hide();
    return dialog.result();
}
