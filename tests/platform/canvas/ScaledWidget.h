#pragma once
// A widget drawn at three screen pixels to one: its size is in its own pixels, and its
// painter maps them onto the screen's.
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace testsupport {

constexpr int kWidgetScale = 3;

// What the widget shows when its painter draws so, kWidgetScale times its size.
inline QImage PaintedWidget(QSize size, QRgb background, const std::function<void(QPainter&)>& draw)
{
    class TDrawnWidget : public QWidget {
    public:
        explicit TDrawnWidget(const std::function<void(QPainter&)>& draw) : draw_(draw) {}

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            draw_(painter);
        }

    private:
        const std::function<void(QPainter&)>& draw_;
    };
    TDrawnWidget widget(draw);
    widget.resize(size);
    QPixmap shown(size * kWidgetScale);
    shown.setDevicePixelRatio(kWidgetScale);
    shown.fill(QColor(background));
    widget.render(&shown);
    return shown.toImage();
}

} // namespace testsupport
