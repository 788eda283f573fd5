#pragma once
// The forms' buttons: their pressed ("down") state is set only by the program,
// never by a click, and they report mouse presses and releases with the keys and
// buttons held, before the click runs. A button that its press handler disabled
// still reports the release that ends that press, so that the handler can enable it again.
#include "editor/controls/ShiftState.h"

#include <QImage>
#include <QToolButton>

class TDownButton : public QToolButton {
    Q_OBJECT
public:
    explicit TDownButton(QWidget* parent = nullptr);
    bool Down() const { return isChecked(); }
    virtual void SetDown(bool down);

signals:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

protected:
    bool event(QEvent* event) override;
    void nextCheckState() override {}
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false; // a press reached this button and its release has not yet
};

// A tool bar's text button.
class TTextToolButton : public TDownButton {
    Q_OBJECT
public:
    TTextToolButton(const QString& caption, QWidget* parent = nullptr);
};

// A speed button with a glyph (white shows as transparent) or a caption, a tag,
// and a group: setting one button of a group down releases the others of its parent.
class TSpeedButton : public TDownButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr);
    int Tag = 0;
    int GroupIndex = 0; // 0: no group
    void SetDown(bool down) override;
    void SetGlyph(const QImage& glyph);
    const QImage& Glyph() const { return glyph_; }

private:
    QImage glyph_;
};
