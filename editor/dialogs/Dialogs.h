#pragma once
// Every modal question and dialog of the editor goes through TDialogs: the program
// asks with Qt's dialogs, the tests answer from a script and see what was asked.
// Texts and paths are UTF-8 here; the forms convert from and to CP932.
#include <cstdint>
#include <optional>
#include <string>

class QDialog;
class QWidget;
class QPrinter;

// mtCustom is the plain message box, without an icon: what ShowMessage shows.
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message box, as flags.
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };

// What a message box returns: the button pressed (the close box counts as Cancel
// when the box has one, else as its only or first button).
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

struct TFileDialogOptions {
    std::string Title;      // '' for the platform's caption
    std::string Filter;     // Qt's form: "レイアウトファイル (*.ZOV *.zov);;すべて (*)"
    std::string InitialDir; // local path; '' for the current folder
    std::string FileName;   // the name proposed in the name field
    std::string DefaultExt; // open: "ZOV" opens a name typed without extension as NAME.ZOV or NAME.zov
};

class TDialogs {
public:
    virtual ~TDialogs() = default;

    // A message box titled with the application's title.
    virtual int MessageDlg(QWidget* parent, const std::string& text, TMsgDlgType type,
                           unsigned buttons) = 0;
    // The about box: its caption and text, with the application's icon and an OK button.
    virtual void About(QWidget* parent, const std::string& caption, const std::string& text) = 0;
    // The chosen file's local path, nothing when the dialog was cancelled. A save
    // dialog asks no overwrite question of its own: the caller decides.
    virtual std::optional<std::string> OpenFile(QWidget* parent, const TFileDialogOptions& options) = 0;
    virtual std::optional<std::string> SaveFile(QWidget* parent, const TFileDialogOptions& options) = 0;
    // A colour (0x00BBGGRR) picked starting from initial; nothing when cancelled.
    virtual std::optional<uint32_t> PickColor(QWidget* parent, uint32_t initial) = 0;
    // The printer set-up dialog on printer; false when cancelled (printer unchanged).
    virtual bool PrinterSetup(QWidget* parent, QPrinter& printer) = 0;
    // Shows one of the program's own dialogs modally; its result (QDialog::DialogCode).
    virtual int RunModal(QDialog& dialog) = 0;
};

// The dialogs in use: Qt's unless a test has put its own in place.
TDialogs& Dialogs();
// Puts dialogs in place of Qt's; nullptr puts Qt's back. The caller keeps ownership.
void SetDialogs(TDialogs* dialogs);
