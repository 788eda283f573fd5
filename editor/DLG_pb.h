#pragma once
// The print-percentage dialog: a custom percentage for printing.
#include <QDialog>

class TdlgPBairitu : public QDialog {
    Q_OBJECT
public:
    explicit TdlgPBairitu(QWidget* parent = nullptr);
    void FormCreate();
};

extern TdlgPBairitu* dlgPBairitu;
