#pragma once
// The frame extents that an X11 window manager publishes on a top-level window
// (_NET_FRAME_EXTENTS). Qt keeps the margins it learnt with the last geometry: after a
// restore from maximised they are the maximised frame's, and no Qt event follows when
// the window manager publishes the normal frame's.
#include <QAbstractNativeEventFilter>
#include <QMargins>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// The extents published now; nothing off X11, before the window exists, or when the window
// manager publishes none.
std::optional<QMargins> PublishedFrameExtents(const QWidget& window);

// Calls back each time the window manager publishes the window's extents, once Qt has handled
// the events that came before; does nothing off X11.
class TFrameExtentsWatch : public QAbstractNativeEventFilter {
public:
    TFrameExtentsWatch(QWidget& window, std::function<void()> published);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget& window_;
    std::function<void()> published_;
    uint32_t atom_ = 0; // _NET_FRAME_EXTENTS
};
