/*
 * Lays out tool bars inside the control bar by hand, each at a pixel position. A left press on a
 * tool bar's grip strip drags it, and its release passes the new top-left to DropBar, which snaps
 * it to a row and moves it past bars it would cover. Every placement, show and hide calls
 * FitHeight, which sizes the control bar to the lowest visible tool bar.
 */
#include "editor/controls/ControlBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

TToolBar::TToolBar(const QString& caption, TControlBar* bar)
    : QWidget(bar), bar_(bar), caption_(caption), row_(new QHBoxLayout(this))
{
    // The left margin of kGripWidth keeps the buttons off the grip ridges painted at x 3 to 7.
    row_->setContentsMargins(kGripWidth, 1, 2, 1);
    row_->setSpacing(0);
    // At 24 pixels a tool bar fits inside a 26-pixel row.
    setFixedHeight(TControlBar::kRowSize - 2);
}

void TToolBar::AddWidget(QWidget* widget)
{
    row_->addWidget(widget);
    // The width follows the content after each widget is added.
    setFixedWidth(sizeHint().width());
}

void TToolBar::AddSeparator()
{
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedWidth(8);
    row_->addWidget(line);
    setFixedWidth(sizeHint().width());
}

void TToolBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Two raised ridges: the grip.
    for (int x : {3, 6}) {
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(x, 3, x, height() - 4);
        p.setPen(pal.color(QPalette::Dark));
        p.drawLine(x + 1, 3, x + 1, height() - 4);
    }
}

void TToolBar::mousePressEvent(QMouseEvent* event)
{
    // Only a left press within the first 11 pixels, the grip, starts a drag; any other press goes
    // to QWidget.
    if (event->button() != Qt::LeftButton || event->position().x() >= kGripWidth) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    grab_ = event->position().toPoint();
    raise();
}

void TToolBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    // The press point inside the tool bar is taken off so that the grip stays under the cursor;
    // the top-left is clamped at 0.
    const QPoint inBar = mapToParent(event->position().toPoint()) - grab_;
    move(std::max(0, inBar.x()), std::max(0, inBar.y()));
}

void TToolBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    bar_->DropBar(*this, mapToParent(event->position().toPoint()) - grab_);
}

void TToolBar::showEvent(QShowEvent*)
{
    bar_->FitHeight();
}

void TToolBar::hideEvent(QHideEvent*)
{
    bar_->FitHeight();
}

TControlBar::TControlBar(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(height_);
}

TControlBar::~TControlBar()
{
    // The bars report their hiding to this bar; they go first, while it is still whole,
    // and not from the base destructor's hiding of the children.
    qDeleteAll(findChildren<TToolBar*>(Qt::FindDirectChildrenOnly));
}

QSize TControlBar::sizeHint() const
{
    return {200, height_};
}

void TControlBar::PlaceBar(TToolBar& bar, int left, int top)
{
    bar.move(std::max(0, left), std::max(0, top));
    FitHeight();
}

void TControlBar::DropBar(TToolBar& bar, QPoint topLeft)
{
    // With rows 26 high and a margin of 2, a top of 30 gives (30 - 2 + 13) / 26 = 1, so a top of
    // 28; a top of 10 gives row 0 and top 2. A negative result is clamped to row 0.
    const int row = std::max(0, (topLeft.y() - kMargin + kRowSize / 2) / kRowSize);
    int left = std::max(0, topLeft.x());
    const int top = kMargin + row * kRowSize;
    // Bars of that row, left to right, push the dropped bar past them when it would cover them.
    std::vector<TToolBar*> inRow;
    // Only visible bars whose top is exactly that row's top take part.
    for (TToolBar* other : findChildren<TToolBar*>(Qt::FindDirectChildrenOnly))
        if (other != &bar && !other->isHidden() && other->y() == top)
            inRow.push_back(other);
    std::sort(inRow.begin(), inRow.end(), [](TToolBar* a, TToolBar* b) { return a->x() < b->x(); });
    // The bars are taken left to right, so a bar that is pushed past one is then checked against
    // the bars further right.
    for (TToolBar* other : inRow)
        if (left < other->x() + other->width() && left + bar.width() > other->x())
            left = other->x() + other->width();
    PlaceBar(bar, left, top);
}

void TControlBar::FitHeight()
{
    int bottom = 0;
    for (TToolBar* bar : findChildren<TToolBar*>(Qt::FindDirectChildrenOnly))
        if (!bar->isHidden())
            bottom = std::max(bottom, bar->y() + bar->height());
    // The control bar never shrinks below one row.
    height_ = std::max(bottom + kMargin, kRowSize + kMargin);
    setFixedHeight(height_);
}

void TControlBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    // A line along the bottom edge separates the band from the window below.
    p.drawLine(0, height() - 1, width(), height() - 1);
}
