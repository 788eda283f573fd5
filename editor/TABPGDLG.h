#pragma once
// The settings dialog "各種設定"; its creation loads every setting of the program.
#include <QDialog>

class TPagesDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPagesDlg(QWidget* parent = nullptr);
};

extern TPagesDlg* PagesDlg;
