#include "editor/Unit1/PublishedFrame.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

struct TFreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using TReply = std::unique_ptr<T, TFreeReply>;

// Qt's connection to the X server; none on another platform.
xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t ExtentsAtom(xcb_connection_t* c)
{
    // A program talks to one X server: the atom is asked for once.
    static const xcb_atom_t atom = [c] {
        static const char name[] = "_NET_FRAME_EXTENTS";
        const TReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    return atom;
}

} // namespace

std::optional<QMargins> PublishedFrameExtents(const QWidget& window)
{
    xcb_connection_t* c = Connection();
    if (!c || !window.internalWinId())
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    const TReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, ExtentsAtom(c), XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || reply->value_len != 4)
        return std::nullopt;
    // left, right, top, bottom
    const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
}

TFrameExtentsWatch::TFrameExtentsWatch(QWidget& window, std::function<void()> published)
    : window_(window), published_(std::move(published))
{
    if (xcb_connection_t* c = Connection()) {
        atom_ = ExtentsAtom(c);
        qGuiApp->installNativeEventFilter(this);
    }
}

bool TFrameExtentsWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->window == window_.internalWinId() && notify->atom == atom_)
        // Qt delivers what the events before this one tell later: the call waits for them.
        QTimer::singleShot(0, &window_, published_);
    return false;
}
