#pragma once
// The name dialog: asks for the name of a new view, of a renamed view or of a renamed tab.
#include <QDialog>

class TDlgLayoutName : public QDialog {
    Q_OBJECT
public:
    explicit TDlgLayoutName(QWidget* parent = nullptr);
    void FormCreate();
};

extern TDlgLayoutName* DlgLayoutName;
