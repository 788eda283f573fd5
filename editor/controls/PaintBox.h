#pragma once
// The drawing area. It shows a screen image of its own size: its paint handler
// fills that image (from the off-screen bitmap), and the program may draw on it
// directly through Canvas() (rubber bands, handles, flashes) until the next
// repaint replaces it. Mouse, paint, resize and wheel go to the form's handlers.
#include "editor/controls/ShiftState.h"
#include "engine/jwwDraw/jwwDrawView.h"
#include "platform/canvas/Canvas.h"

#include <QWidget>

#include <functional>

class TPaintBox : public QWidget, public TViewPaintBox {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    int Width() const override { return width(); }
    int Height() const override { return height(); }
    // The next paint runs the paint handler before the screen image is shown.
    void Invalidate() override;

    // The screen image's canvas; what is drawn on it shows at the next paint.
    TCanvas& Canvas();
    const TBitmap& Screen() const { return screen_; }

    std::function<void()> OnPaint;
    std::function<void()> OnResize;
    std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseDown;
    std::function<void(TShiftState, int x, int y)> OnMouseMove;
    std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseUp;
    // towardsUser: the wheel turned towards the user; pos in screen pixels.
    std::function<void(bool towardsUser, TShiftState, TPoint pos, bool& handled)> OnMouseWheel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TBitmap screen_;
    bool invalid_ = true;
    bool painting_ = false;
};
