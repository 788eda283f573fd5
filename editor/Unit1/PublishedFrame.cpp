#include "editor/Unit1/PublishedFrame.h"

#include "editor/Unit1/X11FrameExtents.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// A window manager answers at once. One that is busy or stuck, or that lists the request and
// never answers it, leaves the late correction: the start does not wait for it.
constexpr std::chrono::milliseconds kAnswerLimit{250};

} // namespace

TFrameExtentsWatch::TFrameExtentsWatch(QWidget& window, std::function<void()> published,
                                       std::function<void()> stateChanged)
    : window_(window), published_(std::move(published)), stateChanged_(std::move(stateChanged))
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

std::optional<QMargins> TFrameExtentsWatch::ExtentsNow()
{
    read_ = false;
    return Extents();
}

bool TFrameExtentsWatch::StateNormalNow() const
{
    return x11frame::StateNormal(window_.internalWinId());
}

std::optional<QRect> TFrameExtentsWatch::ClientNow() const
{
    return x11frame::ClientGeometry(window_.internalWinId());
}

bool TFrameExtentsWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Qt delivers what the events before this one tell later: the calls wait for them.
    switch (x11frame::ChangeOf(eventType, message, window_.internalWinId())) {
    case x11frame::TChange::Extents:
        read_ = false;
        QTimer::singleShot(0, &window_, published_);
        break;
    case x11frame::TChange::State:
        QTimer::singleShot(0, &window_, stateChanged_);
        break;
    case x11frame::TChange::None:
        break;
    }
    return false;
}
