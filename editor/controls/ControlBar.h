#pragma once
// The band of tool bars at the top of the window: it holds its tool bars at pixel
// positions, grows to show them all, and lets the user drag a tool bar by its grip
// to another place or row.
#include <QWidget>

class QHBoxLayout;

class TControlBar;

// A row of buttons behind a grip; its caption names it when it is dragged.
class TToolBar : public QWidget {
    Q_OBJECT
public:
    TToolBar(const QString& caption, TControlBar* bar);
    const QString& Caption() const { return caption_; }
    void AddWidget(QWidget* widget);
    void AddSeparator();

    static constexpr int kGripWidth = 11;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TControlBar* bar_;
    QString caption_;
    QHBoxLayout* row_;
    QPoint grab_; // where the grip was taken, in the bar's pixels; null when not dragging
    bool dragging_ = false;
};

class TControlBar : public QWidget {
    Q_OBJECT
public:
    explicit TControlBar(QWidget* parent = nullptr);
    ~TControlBar() override;

    // Places a tool bar with its left and top in the control bar's pixels;
    // the control bar grows or shrinks to the rows in use.
    void PlaceBar(TToolBar& bar, int left, int top);
    // Drops a dragged bar: its top snaps to a row, and bars it would cover make way to the right.
    void DropBar(TToolBar& bar, QPoint topLeft);
    void FitHeight();

    static constexpr int kRowSize = 26;
    static constexpr int kMargin = 2;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int height_ = kRowSize + kMargin;
};
