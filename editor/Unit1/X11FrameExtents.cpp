/*
 * Reads a window's frame extents, its window-manager state and its client geometry through Qt's
 * xcb connection. When Qt has no xcb, fixed answers report nothing, false and a normal state.
 * Atoms are interned once and cached, and Values reads a property as 32-bit items, which
 * ManagerRuns, Published and StateNormal build on. AnswersRequests checks that a window manager
 * runs and supports _NET_REQUEST_FRAME_EXTENTS. Request then sends that message and polls
 * _NET_FRAME_EXTENTS until it appears or time runs out, while ChangeOf tells the caller which of
 * the two properties an event changed.
 */
#include "editor/Unit1/X11FrameExtents.h"

#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)

#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace {

struct TFreeReply {
    // xcb hands back replies allocated with malloc, so they are released with free on every return
    // path.
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using TReply = std::unique_ptr<T, TFreeReply>;

// Qt's connection to the X server; none on another platform.
xcb_connection_t* Connection()
{
    // qGuiApp is null before the application object exists, and the interface is null when Qt does
    // not run on X11.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Intern(xcb_connection_t* c, const char* name)
{
    // only_if_exists is 0, so a missing atom is created; a failed request gives a null reply, and
    // XCB_ATOM_NONE is used.
    const TReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

struct TAtoms {
    xcb_atom_t Extents, Request, Supported, Check, State;
    xcb_atom_t NotNormal[4]; // the states of a window that is not at its normal frame
};

// A program talks to one X server: the atoms are asked for once.
const TAtoms& Atoms(xcb_connection_t* c)
{
    // The static is filled on the first call with that call's connection; every later call gets
    // the same atoms, whatever connection it passes.
    static const TAtoms atoms{Intern(c, "_NET_FRAME_EXTENTS"),
                              Intern(c, "_NET_REQUEST_FRAME_EXTENTS"),
                              Intern(c, "_NET_SUPPORTED"),
                              Intern(c, "_NET_SUPPORTING_WM_CHECK"),
                              Intern(c, "_NET_WM_STATE"),
                              {Intern(c, "_NET_WM_STATE_MAXIMIZED_VERT"), Intern(c, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                               Intern(c, "_NET_WM_STATE_FULLSCREEN"), Intern(c, "_NET_WM_STATE_HIDDEN")}};
    return atoms;
}

// The first screen's root window, where the window manager announces itself and takes requests.
xcb_window_t Root(xcb_connection_t* c)
{
    // Only the first screen's root is used, both for the manager check and for requests.
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The property's 32-bit values, at most count of them; none when it is missing or of another type.
std::vector<uint32_t> Values(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type, uint32_t count)
{
    const TReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, count), nullptr));
    // A property of another type replies with its own type and no data, and a format other than 32
    // could not be read as uint32_t items.
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // value_len counts items, never more than the count asked for.
    return {v, v + reply->value_len};
}

// A window manager runs when the window it names on the root names itself too.
bool ManagerRuns(xcb_connection_t* c, const TAtoms& a)
{
    // The root names a window that must carry the same property naming itself. A property left
    // behind by a manager that has exited fails this test, because the window it names no longer
    // carries it.
    const std::vector<uint32_t> check = Values(c, Root(c), a.Check, XCB_ATOM_WINDOW, 1);
    return check.size() == 1 && Values(c, check[0], a.Check, XCB_ATOM_WINDOW, 1) == check;
}

} // namespace

namespace x11frame {

bool Available()
{
    return Connection() != nullptr;
}

bool AnswersRequests()
{
    xcb_connection_t* c = Connection();
    if (!c)
        return false;
    const TAtoms& a = Atoms(c);
    if (!ManagerRuns(c, a))
        return false;
    // At most 4096 supported atoms are read.
    const std::vector<uint32_t> supported = Values(c, Root(c), a.Supported, XCB_ATOM_ATOM, 4096);
    return std::find(supported.begin(), supported.end(), a.Request) != supported.end();
}

std::optional<QMargins> Published(WId window)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return std::nullopt;
    // left, right, top, bottom
    const std::vector<uint32_t> e = Values(c, static_cast<xcb_window_t>(window), Atoms(c).Extents, XCB_ATOM_CARDINAL, 4);
    if (e.size() != 4)
        return std::nullopt;
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom:
    // {4,4,28,4} becomes QMargins(4,28,4,4).
    return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
}

bool StateNormal(WId window)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return true;
    const TAtoms& a = Atoms(c);
    // A missing property gives an empty list, which counts as normal.
    const std::vector<uint32_t> state = Values(c, static_cast<xcb_window_t>(window), a.State, XCB_ATOM_ATOM, 64);
    // Any one of the maximised, full-screen or hidden states makes the window not normal.
    return std::none_of(std::begin(a.NotNormal), std::end(a.NotNormal), [&](xcb_atom_t s) {
        return std::find(state.begin(), state.end(), s) != state.end();
    });
}

std::optional<QRect> ClientGeometry(WId window)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return std::nullopt;
    const auto w = static_cast<xcb_window_t>(window);
    const xcb_get_geometry_cookie_t size = xcb_get_geometry(c, w);
    // Both requests go out before either reply is awaited. The geometry is relative to the parent,
    // which can be a manager's frame, so the position comes from translating to the root.
    const xcb_translate_coordinates_cookie_t at = xcb_translate_coordinates(c, w, Root(c), 0, 0);
    const TReply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, size, nullptr));
    const TReply<xcb_translate_coordinates_reply_t> t(xcb_translate_coordinates_reply(c, at, nullptr));
    if (!g || !t)
        return std::nullopt;
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

std::optional<QMargins> Request(WId window, std::chrono::milliseconds limit)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return std::nullopt;
    // Zeroing leaves the message's data fields at 0.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(window);
    request.type = Atoms(c).Request;
    // Root messages go out with both substructure masks, so the window manager receives them.
    xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    // The flush sends the message before the property is polled.
    xcb_flush(c);
    // Qt's event reader owns the events: the answer is looked for in the property itself.
    const QDeadlineTimer deadline(limit);
    // This blocks the calling thread, checking every 2 ms. Extents that are already published
    // return at once, and a zero limit makes exactly one check.
    for (;;) {
        if (std::optional<QMargins> e = Published(window))
            return e;
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(2);
    }
}

TChange ChangeOf(const QByteArray& eventType, const void* message, WId window)
{
    if (eventType != "xcb_generic_event_t" || !window)
        return TChange::None;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks events sent with SendEvent; masking it lets those count as property
    // notifications too.
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return TChange::None;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    xcb_connection_t* c = Connection();
    if (!c || notify->window != window)
        return TChange::None;
    if (notify->atom == Atoms(c).Extents)
        return TChange::Extents;
    // A change to any other property of the window gives TChange::None.
    return notify->atom == Atoms(c).State ? TChange::State : TChange::None;
}

} // namespace x11frame

#else

// Qt without xcb: Qt's own frame margins serve.
namespace x11frame {

bool Available()
{
    return false;
}

bool AnswersRequests()
{
    return false;
}

std::optional<QMargins> Published(WId)
{
    return std::nullopt;
}

bool StateNormal(WId)
{
    return true;
}

std::optional<QRect> ClientGeometry(WId)
{
    return std::nullopt;
}

std::optional<QMargins> Request(WId, std::chrono::milliseconds)
{
    return std::nullopt;
}

TChange ChangeOf(const QByteArray&, const void*, WId)
{
    return TChange::None;
}

} // namespace x11frame

#endif
