#pragma once
// A check box that reports the release of a mouse button on it.
#include "editor/controls/ShiftState.h"

#include <QCheckBox>

class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    TCheckBox(const QString& caption, QWidget* parent = nullptr);

signals:
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
