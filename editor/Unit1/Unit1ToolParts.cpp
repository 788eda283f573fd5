/*
 * Helpers shared by the tool handlers. SetPrompt writes the second status panel. PaperOf and
 * ScreenOf convert between paint-box pixels and paper points at the paint box's current size.
 * ToolOff raises a button, sets LayMode to 0 and clears the prompt. EndTransform also clears
 * TransformShown and repaints.
 */
#include "editor/Unit1/Unit1ToolParts.h"

#include "editor/controls/Buttons.h"
#include "editor/controls/PaintBox.h"
#include "editor/controls/StatusBar.h"
#include "editor/Unit1/Unit1.h"
#include "editor/Unit1/Unit1Gesture.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"

namespace toolparts {

void SetPrompt(TForm1& Form, const char* Text)
{
    Form.StatusBar1->SetPanelText(1, QString::fromUtf8(Text));
}

TDPoint PaperOf(const TForm1& Form, int X, int Y)
{
    return PaintBoxToPaper(Form.PaintBox1->width(), Form.PaintBox1->height(), X, Y);
}

TPoint ScreenOf(const TForm1& Form, const TDPoint& P)
{
    return PaperToPaintBox(Form.PaintBox1->width(), Form.PaintBox1->height(), P);
}

void ToolOff(TForm1& Form, TTextToolButton* Button)
{
    Button->SetDown(false);
    // 0 leaves no tool armed, whichever tool the button belonged to.
    LayMode = 0;
    SetPrompt(Form);
}

void EndTransform(TForm1& Form)
{
    TransformShown = false;
    ToolOff(Form, Form.tbsTransform);
    Form.PaintBox1->Invalidate();
}

} // namespace toolparts
