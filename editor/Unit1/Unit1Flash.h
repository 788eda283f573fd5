#pragma once
// Flashing view frames on the sheet: drawn straight onto the paint box's screen
// image for a moment (the thread pauses), then taken away again.
#include "platform/canvas/WinTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TForm1;

constexpr int kFlashMs = 300;

// The pause of a flash: SleepFor, unless a test looks at the screen instead.
extern std::function<void(int Ms)> FlashPause;
void SleepFor(int Ms);

// The paint-box rectangle of view ViewNo's frame in the current layout, offset
// included; none for a view that does not exist or is not a rectangle view.
std::optional<TRect> ViewFrameOnScreen(const TForm1& Form, int32_t ViewNo);

// The frames of the rectangle views among Views filled in GrayColor in copy mode;
// after the pause the paint box repaints from the off-screen bitmap. No views: nothing.
void FlashFramesFilled(TForm1& Form, const std::vector<int32_t>& Views);

// View ViewNo's frame filled in GrayColor in XOR mode (pen GrayColor, one pixel)
// and, after the pause, drawn once more, which restores the picture.
void FlashFrameXor(TForm1& Form, int32_t ViewNo);
