#pragma once
// The print-percentage dialog: asks for a custom print percentage. It is shown
// without being modal and only stores the number; Closed tells the print bar
// that it has gone, however it was closed.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TdlgPBairitu : public QDialog {
    Q_OBJECT
public:
    explicit TdlgPBairitu(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void FormCreate();
    // Every time the dialog becomes the active window: to the mouse cursor, the stored percentage shown.
    void FormActivate();
    // A text that is not a number is reported, and the dialog stays open.
    void btnOKClick();
    void btnCancelClick();
    void FormClose();

signals:
    // The dialog has been closed by OK, Cancel or its close box.
    void Closed();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override; // no button is the cancel button: Esc leaves the dialog open

private:
    void Done();
};

// A percentage or factor in plain decimal notation: up to 15 significant digits, no
// trailing zeros, the user's decimal separator (100 gives "100", 1.5 gives "1.5").
QString BairituText(double Value);

extern TdlgPBairitu* dlgPBairitu;
