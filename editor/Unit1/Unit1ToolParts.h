#pragma once
// What the tool actions and the clicks on the sheet share: the prompt panel, the
// sheet's coordinates on the paint box, and turning a tool off.
#include "engine/GeomTypes.h"
#include "platform/canvas/WinTypes.h"

class TForm1;
class TTextToolButton;

namespace toolparts {

inline constexpr char kCannotMove[] = "元ファイルは移動出来ません。";

// The prompt in the status bar's second panel; '' clears it.
void SetPrompt(TForm1& Form, const char* Text = "");

// The paper point of a paint-box pixel, and the paint-box pixel of a paper point.
TDPoint PaperOf(const TForm1& Form, int X, int Y);
TPoint ScreenOf(const TForm1& Form, const TDPoint& P);

// A tool's second use: its button comes up and no tool is armed.
void ToolOff(TForm1& Form, TTextToolButton* Button);

// The transform tool off without a word: its view is gone.
void EndTransform(TForm1& Form);

} // namespace toolparts
