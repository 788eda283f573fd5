// The mouse tools: arming, the Esc key, the clicks on the sheet, the transform handles.
#include "editor/Unit1.h"

void TForm1::ResetTools() {}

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
