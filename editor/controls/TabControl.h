#pragma once
// A tab control: one client area shared by all tabs, the tab strip at the bottom.
// The strip tells of every press after it has selected a pressed tab; a drag that
// its owner begins at a left press starts once the mouse has moved 5 pixels with
// the button held, and the strip shows the insertion bar that the owner asks for.
// The wheel does not switch tabs.
#include "editor/controls/ShiftState.h"

#include <QTabBar>
#include <QWidget>

class TTabStrip : public QTabBar {
    Q_OBJECT
public:
    static constexpr int kDragThreshold = 5;

    explicit TTabStrip(QWidget* parent = nullptr);

    // Called at a left press: the drag starts when the mouse has moved far enough.
    void BeginDrag();
    // A solid black bar over the strip until the next repaint; an empty rect shows none.
    void ShowBar(const QRect& bar);
    // The strip drawn again without a bar.
    void Repaint();
    QRect Bar() const { return bar_; }
    bool Dragging() const { return dragging_; }

signals:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void DragOver(int x, int y);
    void DragDrop(int x, int y);
    void EndDrag(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint pressPoint_;
    bool armed_ = false;    // a left press waits for the mouse to move
    bool dragging_ = false; // a tab is being dragged
    QRect bar_;
};

class TTabControl : public QWidget {
    Q_OBJECT
public:
    explicit TTabControl(QWidget* parent = nullptr);
    TTabStrip& Tabs() const { return *tabs_; }
    // Where the client widgets go; they lie on the tab control itself.
    void SetClient(QWidget* client);

private:
    TTabStrip* tabs_;
};
