#include "editor/Unit1/PublishedFrame.h"

#include "editor/Unit1/X11FrameExtents.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// A window manager answers at once; one that is busy or stuck leaves the late correction.
constexpr std::chrono::milliseconds kAnswerLimit{2000};

} // namespace

TFrameExtentsWatch::TFrameExtentsWatch(QWidget& window, std::function<void()> published)
    : window_(window), published_(std::move(published))
{
    if (x11frame::Available())
        qGuiApp->installNativeEventFilter(this);
}

std::optional<QMargins> TFrameExtentsWatch::Ask()
{
    if (window_.isVisible() || !x11frame::AnswersRequests())
        return std::nullopt;
    extents_ = x11frame::Request(window_.winId(), kAnswerLimit);
    read_ = extents_.has_value();
    return extents_;
}

std::optional<QMargins> TFrameExtentsWatch::Extents()
{
    if (!read_ && window_.internalWinId()) {
        extents_ = x11frame::Published(window_.internalWinId());
        read_ = true;
    }
    return extents_;
}

bool TFrameExtentsWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (x11frame::IsPublication(eventType, message, window_.internalWinId())) {
        read_ = false;
        // Qt delivers what the events before this one tell later: the call waits for them.
        QTimer::singleShot(0, &window_, published_);
    }
    return false;
}
