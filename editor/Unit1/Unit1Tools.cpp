// The mouse tools: arming by the tool actions, the Esc key, the transform handles.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/Buttons.h"
#include "editor/controls/ControlBar.h"
#include "editor/Unit1/LayoutViews.h"
#include "editor/controls/PaintBox.h"
#include "editor/Unit1/Unit1FileParts.h"
#include "editor/Unit1/Unit1ToolParts.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawView.h"

using namespace toolparts;

namespace {

constexpr char kPromptStart[] = "開始点を指示して下さい。";
constexpr char kPromptCentre[] = "円中心点を指示して下さい。";
constexpr char kPromptMoveStart[] = "移動開始点を指示して下さい。";
constexpr char kPromptHandle[] = "変形点を選択して下さい。";
constexpr char kCannotTransform[] = "元ファイルは変形出来ません。";

// DrawToolShape is given LayMode plus this. With the transform tool armed at 170, it receives
// 1170.
constexpr int32_t kHandleCopyMode = 1000;

// The tool bars reset and one tool armed with its button down.
void ArmTool(TForm1& form, TTextToolButton* button, int32_t armed, const char* prompt)
{
    // ResetTools runs first, so every other button comes up before this one goes down.
    form.ResetTools();
    button->SetDown(true);
    LayMode = armed;
    SetPrompt(form, prompt);
}

// An armed two-click tool: its second use turns it off only while it waits for
// its first point.
void ToggleTwoClickTool(TForm1& form, TTextToolButton* button, int32_t armed, const char* prompt)
{
    form.PaintBox1->Invalidate();
    // With the rectangle tool, LayMode 100 turns it off. LayMode 0 or 130 arms it at 100.
    if (LayMode == armed)
        ToolOff(form, button);
    else
        ArmTool(form, button, armed, prompt);
}

} // namespace

void TForm1::ResetTools()
{
    for (TToolBar* bar : {ToolBar1, ToolBar2, ToolBar3, ToolBar4})
        bar->show();
    ToolBar5->hide();
    // The circle tool's button keeps its state: nothing but its own action arms it.
    for (TTextToolButton* b : {tbsShikaku1, tbsLine1, tbsDelLine1, tbsChangeMove, tbsTransform})
        b->SetDown(false);
    TransformShown = false;
    // Any tool reset also clears the transform handles flag and the printing flag.
    Printing = false;
    // The page outline lies in the off-screen bitmap: leaving print mode draws the sheet without it.
    const bool leavesPrintMode = PrintPreview;
    PrintPreview = false;
    if (leavesPrintMode)
        filecmd::RenderSheet(*this);
    else
        PaintBox1->Invalidate();
}

void TForm1::LayShikakuExecute()
{
    ToggleTwoClickTool(*this, tbsShikaku1, 100, kPromptStart);
}

void TForm1::LayLineExecute()
{
    ToggleTwoClickTool(*this, tbsLine1, 130, kPromptStart);
}

// No ResetTools here: other buttons stay as they are, and a second use keeps the circle tool armed
// at 110.
void TForm1::LayCircleExecute()
{
    PaintBox1->Invalidate();
    tbsCircle1->SetDown(true);
    LayMode = 110;
    SetPrompt(*this, kPromptCentre);
}

void TForm1::LayDelLineExecute()
{
    // LayMode is set before ResetTools, which leaves it alone, so it stays 300. No prompt is set
    // for this tool.
    LayMode = 300;
    ResetTools();
    tbsDelLine1->SetDown(true);
}

void TForm1::ChangeMoveExecute()
{
    if (CurrentViewNo() <= 0) {
        filecmd::ShowMessage(*this, kCannotMove);
        LayMode = 150; // so that the tool goes off below
    }
    PaintBox1->Invalidate();
    // Besides a refused view, a second use while already at 150 turns the tool off. Any other mode
    // arms it.
    if (LayMode == 150) {
        ToolOff(*this, tbsChangeMove);
        filecmd::RenderSheet(*this);
        return;
    }
    ArmTool(*this, tbsChangeMove, 150, kPromptMoveStart);
}

void TForm1::ChangeTransformExecute()
{
    if (CurrentViewNo() <= 0) {
        filecmd::ShowMessage(*this, kCannotTransform);
        return;
    }
    // The toggle follows TransformShown, not LayMode.
    if (TransformShown) {
        TransformShown = false;
        ToolOff(*this, tbsTransform);
        filecmd::RenderSheet(*this);
        return;
    }
    ArmTool(*this, tbsTransform, 170, kPromptHandle);
    // Set after ArmTool, because ResetTools inside it clears the flag.
    TransformShown = true;
    DrawTransformHandles();
}

void TForm1::FormKeyUp(QObject*, int& Key, TShiftState)
{
    if (Key != VK_ESCAPE)
        return;
    ResetTools();
    LayMode = 0;
    ZoomRectShown = false;
    RubberShown = false;
    TransformShown = false;
    SetPrompt(*this);
}

void TForm1::GetViewFrame()
{
    const CLayMain* lay = CurrentLayout();
    const int32_t v = lay ? lay->ViewIndex : 0;
    // A missing layout gives v 0 and returns before it is used. For view 0 or a missing view, the
    // Frame values keep what they held.
    if (v < 1 || !ViewExists(*lay, v))
        return;
    const CLayShikaku& s = lay->Shikaku[v];
    const CLayCount& view = lay->Views[v];
    // X adds the view offset and Y subtracts it. For example, Y1 10 with OffsetY 3 gives FrameY1
    // 7.
    FrameX1 = s.X1 + view.OffsetX;
    FrameY1 = s.Y1 - view.OffsetY;
    FrameX2 = s.X2 + view.OffsetX;
    FrameY2 = s.Y2 - view.OffsetY;
    TransformShown = false;
}

void TForm1::DrawTransformHandles()
{
    const CLayMain* lay = CurrentLayout();
    const int32_t v = lay ? lay->ViewIndex : 0;
    // Handles are recomputed only for an existing view 1 or above; otherwise the stored
    // TransHandles are drawn again. For a rectangle 0..10 by 0..4 with zero offset, they are
    // (0,2), (5,0), (10,2) and (5,4).
    if (v >= 1 && ViewExists(*lay, v)) {
        const CLayShikaku& s = lay->Shikaku[v];
        const double ox = lay->Views[v].OffsetX, oy = lay->Views[v].OffsetY;
        const double midX = (s.X1 + s.X2) / 2, midY = (s.Y1 + s.Y2) / 2;
        TransHandles = {TDPoint{s.X1 + ox, midY - oy}, TDPoint{midX + ox, s.Y1 - oy},
                        TDPoint{s.X2 + ox, midY - oy}, TDPoint{midX + ox, s.Y2 - oy}};
    }
    // The handles go straight onto the paint box canvas, outside RenderSheet.
    TCanvas& canvas = PaintBox1->Canvas();
    for (const TDPoint& h : TransHandles)
        DrawToolShape(canvas, ScreenOf(*this, h), {0, 0}, LayMode + kHandleCopyMode, v);
}
