#pragma once
// The eraser's one window: it asks whether Folioset's registry settings are to be
// removed; "はい" removes Folioset's key with everything below it, "いいえ" ends.
#include <QWidget>

class QLabel;
class QPushButton;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* btnOK;
    QPushButton* btnCansel;

    void btnOKClick();
    void btnCanselClick();
};
