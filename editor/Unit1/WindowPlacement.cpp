/*
 * Converts between the 44-byte placement record and a Qt top-level window, whose eleven 32-bit
 * fields are stored low byte first at four bytes each. On saving, GetWindowPlacement reads the
 * window's state and normal frame and EncodePlacement turns that into bytes. On loading,
 * DecodePlacement refuses a record whose length field is not 44, and SetWindowPlacement then moves
 * the normal frame onto the screen it overlaps most, places it through PlaceFrame and only then
 * applies the state.
 */
#include "editor/Unit1/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Field index fills bytes 4*index to 4*index+3, low byte first; the cast to unsigned keeps the
// shifts defined for negatives, so -1 at index 3 puts 0xFF in bytes 12 to 15.
void Put(TPlacementBytes& b, int index, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        b[index * 4 + i] = static_cast<uint8_t>(u >> (8 * i));
}

// Put in reverse: the bytes 0x2C, 0, 0, 0 at index 0 give 44.
int32_t Get(const TPlacementBytes& b, int index)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(b[index * 4 + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

// The rectangle moved and shrunk into the available area of the screen it lies most on.
QRect OnScreen(QRect frame)
{
    // Only a strictly larger overlap replaces the pick, so a frame on no screen goes to the
    // primary screen and a tie keeps the earlier screen.
    const QScreen* best = QGuiApplication::primaryScreen();
    long long bestArea = 0;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect i = s->availableGeometry().intersected(frame);
        const long long area = static_cast<long long>(i.width()) * i.height();
        if (area > bestArea) {
            bestArea = area;
            best = s;
        }
    }
    // There is no primary screen when no screen exists at all, so the frame is left as it was.
    if (!best)
        return frame;
    const QRect avail = best->availableGeometry();
    const int w = std::min(frame.width(), avail.width());
    const int h = std::min(frame.height(), avail.height());
    // The frame is shrunk first, then its corner is clamped so it fits: with an available area of
    // 0,0,1920x1040, the frame (1800,-20,400x300) keeps its size and moves to (1520,0).
    const int x = std::clamp(frame.x(), avail.left(), avail.left() + avail.width() - w);
    const int y = std::clamp(frame.y(), avail.top(), avail.top() + avail.height() - h);
    return {x, y, w, h};
}

} // namespace

// Each margin is the gap between client and frame, so a client at (108,131) in a frame at
// (100,100) gives a left margin of 8 and a top margin of 31.
QMargins FrameMargins(const QWidget& w)
{
    const QRect f = w.frameGeometry();
    const QRect g = w.geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

TRect ToTRect(const QRect& r)
{
    // TRect's right and bottom lie one past the edge: QRect(10,20,100x50) gives {10,20,110,70},
    // where QRect::right() would give 109.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

TPlacementBytes EncodePlacement(const TWindowPlacement& p)
{
    TPlacementBytes b{};
    // The field order here is the byte order of the record, and DecodePlacement reads the same
    // indices back.
    const int32_t values[11] = {static_cast<int32_t>(p.length), static_cast<int32_t>(p.flags),
                                static_cast<int32_t>(p.showCmd), p.ptMinPosition.X, p.ptMinPosition.Y,
                                p.ptMaxPosition.X, p.ptMaxPosition.Y, p.rcNormalPosition.Left,
                                p.rcNormalPosition.Top, p.rcNormalPosition.Right, p.rcNormalPosition.Bottom};
    for (int i = 0; i < 11; ++i)
        Put(b, i, values[i]);
    return b;
}

std::optional<TWindowPlacement> DecodePlacement(const TPlacementBytes& b)
{
    TWindowPlacement p;
    p.length = static_cast<uint32_t>(Get(b, 0));
    // Only the length is checked; every other field is taken as stored.
    if (p.length != kPlacementSize)
        return std::nullopt;
    p.flags = static_cast<uint32_t>(Get(b, 1));
    p.showCmd = static_cast<uint32_t>(Get(b, 2));
    p.ptMinPosition = {Get(b, 3), Get(b, 4)};
    p.ptMaxPosition = {Get(b, 5), Get(b, 6)};
    p.rcNormalPosition = {Get(b, 7), Get(b, 8), Get(b, 9), Get(b, 10)};
    return p;
}

TWindowPlacement GetWindowPlacement(const QWidget& window, const QMargins& margins, const QMargins& normalMargins)
{
    TWindowPlacement p;
    const Qt::WindowStates state = window.windowState();
    if (state & Qt::WindowMinimized) {
        p.showCmd = SW_SHOWMINIMIZED;
        // A window that is both minimised and maximised records the flag, so on restore it comes
        // back maximised.
        if (state & Qt::WindowMaximized)
            p.flags = WPF_RESTORETOMAXIMIZED;
    } else if (state & Qt::WindowMaximized) {
        p.showCmd = SW_SHOWMAXIMIZED;
    }
    // A full-screen window keeps SW_SHOWNORMAL as its command but still counts as not normal, so
    // its normal geometry is stored.
    const bool normal = !(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    QRect g = normal ? window.geometry() : window.normalGeometry();
    // Before the window has ever been normal, normalGeometry can be invalid; the current geometry
    // is used instead.
    if (!g.isValid())
        g = window.geometry();
    p.rcNormalPosition = ToTRect(g.marginsAdded(normal ? margins : normalMargins));
    return p;
}

bool CoversAvailableArea(const QWidget& window, const QRect& frame)
{
    const QScreen* screen = window.screen();
    return screen && frame.contains(screen->availableGeometry());
}

void PlaceFrame(QWidget& window, const QRect& frame, const std::optional<QMargins>& margins)
{
    if (margins) {
        // The client rectangle is the frame less its margins: the frame (100,100,800x600) with
        // margins 8,31,8,8 gives a client of (108,131,784x561).
        window.setGeometry(frame.marginsRemoved(*margins));
    } else {
        window.move(frame.topLeft());
        window.resize(frame.size());
    }
}

void SetWindowPlacement(QWidget& window, const TWindowPlacement& p, const std::optional<QMargins>& margins)
{
    const TRect& r = p.rcNormalPosition;
    if (r.Width() > 0 && r.Height() > 0)
        PlaceFrame(window, OnScreen(QRect(r.Left, r.Top, r.Width(), r.Height())), margins);
    // Any other show command, SW_SHOWNORMAL included, leaves the window in its normal state.
    Qt::WindowStates state = Qt::WindowNoState;
    if (p.showCmd == SW_SHOWMAXIMIZED)
        state = Qt::WindowMaximized;
    else if (p.showCmd == SW_SHOWMINIMIZED)
        state = (p.flags & WPF_RESTORETOMAXIMIZED) ? Qt::WindowMinimized | Qt::WindowMaximized : Qt::WindowMinimized;
    // The state is set after the frame is placed, so the placed rectangle is the one a maximised
    // or minimised window goes back to.
    window.setWindowState(state);
}
