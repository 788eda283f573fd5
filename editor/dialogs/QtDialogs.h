/*
 * Each override opens a modal Qt dialog over parent. MessageDlg returns a TModalResult as an int,
 * and RunModal returns the dialog's own exec code. The file, colour and print calls report a
 * cancelled dialog as std::nullopt or false.
 */
#pragma once
// The program's dialogs: Qt's message box, file, colour and print dialogs.
#include "editor/dialogs/Dialogs.h"

class TQtDialogs : public TDialogs {
public:
    int MessageDlg(QWidget* parent, const std::string& text, TMsgDlgType type, unsigned buttons) override;
    void About(QWidget* parent, const std::string& caption, const std::string& text) override;
    std::optional<std::string> OpenFile(QWidget* parent, const TFileDialogOptions& options) override;
    std::optional<std::string> SaveFile(QWidget* parent, const TFileDialogOptions& options) override;
    std::optional<uint32_t> PickColor(QWidget* parent, uint32_t initial) override;
    bool PrinterSetup(QWidget* parent, QPrinter& printer) override;
    int RunModal(QDialog& dialog) override;
};
