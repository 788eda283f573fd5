#pragma once
// The name dialog: asks for the name of a new view, of a renamed view or of a renamed
// tab, refuses a name that is empty or in use, and applies an accepted one itself.
// What it serves is read from LayMode (1200 rectangle view, 1210 circle view, 2000
// the selected view's name, 3000 the current tab's name); every closing without an
// accepted name adds 10000 to LayMode once.
#include <QDialog>

#include <cstdint>
#include <string>

class QCloseEvent;
class QKeyEvent;
class QLineEdit;
class QPushButton;

class TDlgLayoutName : public QDialog {
    Q_OBJECT
public:
    explicit TDlgLayoutName(QWidget* parent = nullptr);

    // Shows the dialog modally with the caption the caller has set; its modal result.
    int ShowModal();

    QLineEdit* Edit1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    // The LayMode served; 0 after a refused OK, which keeps the dialog open; 1 after
    // a cancel or a created view.
    int32_t Mode = 0;

    void FormCreate();
    void FormActivate();
    void OKBtnClick();
    void CancelBtnClick();
    void FormCloseQuery(bool& CanClose);
    void FormClose();
    void FormKeyUp(QKeyEvent& Key);

    // Every closing; one without an accepted name is a cancel.
    void done(int r) override;
    // Esc, as the Cancel button.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void CancelSteps();
    // A refused OK: its message, the edit box cleared when asked, the dialog kept open.
    void Refuse(const std::string& Message, bool ClearEdit);
    // The refusal's message for Name (CP932) under Mode; '' when it may be applied.
    std::string RefusalOf(const std::string& Name) const;
    void AppendView(const std::string& Name);
    bool HasOwnFocus() const;

    // This showing has been answered: a name accepted or the cancel steps done.
    bool Answered = false;
};

extern TDlgLayoutName* DlgLayoutName;
