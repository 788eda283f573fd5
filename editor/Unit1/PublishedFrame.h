#pragma once
// The frame extents that an X11 window manager gives a top-level window (_NET_FRAME_EXTENTS).
// Qt keeps the margins it learnt with the last geometry: after a restore from maximised they
// are the maximised frame's, and no Qt event follows when the window manager publishes the
// normal frame's.
#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

// Keeps the extents published on the window, read once after each publication, and calls back
// each time they are published, and each time the window manager changes the window's state
// (Qt tells only of some such changes), once Qt has handled the events that came before. Off
// X11 there are none, and no call comes.
class TFrameExtentsWatch : public QAbstractNativeEventFilter {
public:
    TFrameExtentsWatch(QWidget& window, std::function<void()> published, std::function<void()> stateChanged);
    // Asks the window manager for the extents of the window's frame before the window is first
    // shown, while it has no state, and waits a while for them; nothing when no window manager
    // answers such requests or none answered in time. Creates the native window only to ask.
    std::optional<QMargins> Ask();
    // The extents published now; nothing before the window exists or when none are published.
    std::optional<QMargins> Extents();
    // The same, read from the server at this moment: a window manager changes the extents, the
    // geometry and the state in an order of its own, and Qt tells of each later.
    std::optional<QMargins> ExtentsNow();
    // Whether the window manager holds the window in its normal state at this moment: neither
    // axis maximised, not full screen, not hidden.
    bool StateNormalNow() const;
    // The window's client area as the server holds it at this moment; nothing off X11.
    std::optional<QRect> ClientNow() const;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget& window_;
    std::function<void()> published_;
    std::function<void()> stateChanged_;
    bool read_ = false; // extents_ holds what was published last
    std::optional<QMargins> extents_;
};
