#pragma once
// Dialogs that answer from a script and record what was asked, in place of Qt's
// while an instance lives. An answer missing from the script fails the test and
// counts as a cancel, so no test ever waits on a real dialog.
#include "editor/dialogs/Dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class TScriptedDialogs : public TDialogs {
public:
    // One question or dialog as it was shown.
    struct TAsked {
        std::string Kind; // "message", "about", "open", "save", "color", "printer", "modal"
        std::string Text; // the message, the about text, the file dialog's filter, or the modal dialog's caption
        TMsgDlgType Type = TMsgDlgType::mtInformation;
        unsigned Buttons = 0;
        TFileDialogOptions File; // for "open" and "save"
    };

    TScriptedDialogs();
    ~TScriptedDialogs() override;
    TScriptedDialogs(const TScriptedDialogs&) = delete;
    TScriptedDialogs& operator=(const TScriptedDialogs&) = delete;

    std::deque<int> MessageAnswers;                       // a TModalResult each
    std::deque<std::optional<std::string>> FileAnswers;   // open and save dialogs
    std::deque<std::optional<uint32_t>> ColorAnswers;
    std::deque<std::function<bool(QPrinter&)>> PrinterAnswers; // sets the printer up; false cancels
    // Each acts as the user on the dialog, shown without being modal, and must close it.
    std::deque<std::function<void(QDialog&)>> ModalScripts;

    std::vector<TAsked> Asked;
    // The texts of the message boxes shown, in order.
    std::vector<std::string> Messages() const;

    int MessageDlg(QWidget* parent, const std::string& text, TMsgDlgType type, unsigned buttons) override;
    void About(QWidget* parent, const std::string& caption, const std::string& text) override;
    std::optional<std::string> OpenFile(QWidget* parent, const TFileDialogOptions& options) override;
    std::optional<std::string> SaveFile(QWidget* parent, const TFileDialogOptions& options) override;
    std::optional<uint32_t> PickColor(QWidget* parent, uint32_t initial) override;
    bool PrinterSetup(QWidget* parent, QPrinter& printer) override;
    int RunModal(QDialog& dialog) override;

private:
    std::optional<std::string> File(const char* kind, const TFileDialogOptions& options);
};
