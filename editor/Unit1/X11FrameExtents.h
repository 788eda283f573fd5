#pragma once
// The frame extents of an EWMH window manager (_NET_FRAME_EXTENTS), through Qt's own
// connection to the X server. Off X11, or with a Qt built without xcb, there are none.
#include <QMargins>
#include <QRect>
#include <QtGui/qwindowdefs.h>

#include <chrono>
#include <optional>

class QByteArray;

namespace x11frame {

// Whether Qt talks to an X server.
bool Available();

// Whether a running window manager says it answers _NET_REQUEST_FRAME_EXTENTS.
bool AnswersRequests();

// The extents published on the window now.
std::optional<QMargins> Published(WId window);

// Whether the window manager's state of the window (_NET_WM_STATE) holds no maximised axis, no
// full screen and no hiding; true where it keeps none.
bool StateNormal(WId window);

// The window's client area on the screen now, as the server holds it.
std::optional<QRect> ClientGeometry(WId window);

// Asks the window manager for the extents that the window's frame will have, and polls for
// them until the limit; nothing when no answer came.
std::optional<QMargins> Request(WId window, std::chrono::milliseconds limit);

// What of the window a native event tells has changed.
enum class TChange { None, Extents, State };
TChange ChangeOf(const QByteArray& eventType, const void* message, WId window);

} // namespace x11frame
