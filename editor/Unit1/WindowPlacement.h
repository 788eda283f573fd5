#pragma once
// The window placement record of the original platform (44 bytes, as the settings
// keep it): length, flags, show command, the minimised and maximised positions and
// the normal rectangle of the frame; and its mapping onto a Qt top-level window.
#include "platform/canvas/WinTypes.h"

#include <array>
#include <cstdint>
#include <optional>

#include <QMargins>
#include <QRect>

class QWidget;

constexpr uint32_t SW_SHOWNORMAL = 1;
constexpr uint32_t SW_SHOWMINIMIZED = 2;
constexpr uint32_t SW_SHOWMAXIMIZED = 3;
constexpr uint32_t WPF_RESTORETOMAXIMIZED = 2;
constexpr int kPlacementSize = 44;

struct TWindowPlacement {
    uint32_t length = kPlacementSize;
    uint32_t flags = 0;
    uint32_t showCmd = SW_SHOWNORMAL;
    TPoint ptMinPosition{-1, -1};
    TPoint ptMaxPosition{-1, -1};
    TRect rcNormalPosition;
};

using TPlacementBytes = std::array<uint8_t, kPlacementSize>;

TPlacementBytes EncodePlacement(const TWindowPlacement& placement);
// Nothing when the length field is not 44.
std::optional<TWindowPlacement> DecodePlacement(const TPlacementBytes& bytes);

// The frame's margins around the client area as Qt learnt them with the window's geometry;
// none before the window system has framed the window.
QMargins FrameMargins(const QWidget& window);

// The window's placement now: its state and its normal frame rectangle. margins are those of
// its frame now; a window not in its normal state has the frame of that state, and
// normalMargins are those of its normal frame.
TWindowPlacement GetWindowPlacement(const QWidget& window, const QMargins& margins, const QMargins& normalMargins);
TRect ToTRect(const QRect& r);
// Whether the frame covers the whole available area of the window's screen, as a maximised
// frame does.
bool CoversAvailableArea(const QWidget& window, const QRect& frame);
// Gives the window, not shown yet, the frame rectangle: with the margins that its frame will
// have, the client area is placed within it; without, the window is placed as if it had none.
void PlaceFrame(QWidget& window, const QRect& frame, const std::optional<QMargins>& margins);
// Places the window's frame at the normal rectangle, kept within the available screens, and
// gives it the state; a normal rectangle without area keeps the window's place and size.
void SetWindowPlacement(QWidget& window, const TWindowPlacement& placement, const std::optional<QMargins>& margins);
