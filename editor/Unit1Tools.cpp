// The mouse tools: arming, the Esc key, the clicks on the sheet, the transform handles.
#include "editor/Unit1.h"

#include "editor/Buttons.h"
#include "editor/ControlBar.h"
#include "editor/PaintBox.h"
#include "engine/UnitGvar.h"

void TForm1::ResetTools()
{
    for (TToolBar* bar : {ToolBar1, ToolBar2, ToolBar3, ToolBar4})
        bar->show();
    ToolBar5->hide();
    // The circle tool's button keeps its state: nothing but its own action arms it.
    for (TTextToolButton* b : {tbsShikaku1, tbsLine1, tbsDelLine1, tbsChangeMove, tbsTransform})
        b->SetDown(false);
    TransformShown = false;
    Printing = false;
    PrintPreview = false;
    PaintBox1->Invalidate();
}

void TForm1::LayShikakuExecute() {}

void TForm1::LayLineExecute() {}

void TForm1::LayCircleExecute() {}

void TForm1::LayDelLineExecute() {}

void TForm1::ChangeMoveExecute() {}

void TForm1::ChangeTransformExecute() {}

void TForm1::FormKeyUp(QObject*, int&, TShiftState) {}

void TForm1::ClickAt(int, int, bool) {}

void TForm1::GetViewFrame() {}

void TForm1::DrawTransformHandles() {}
