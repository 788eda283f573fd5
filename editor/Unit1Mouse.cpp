// The sheet's mouse: clicks, gestures, panning, the wheel and painting.
#include "editor/Unit1.h"

#include "editor/PaintBox.h"
#include "engine/UnitGvar.h"

void TForm1::PaintBox1MouseDown(QObject*, TMouseButton, TShiftState, int, int) {}

void TForm1::PaintBox1MouseMove(QObject*, TShiftState, int, int) {}

void TForm1::PaintBox1MouseUp(QObject*, TMouseButton, TShiftState, int, int) {}

void TForm1::FormMouseWheelDown(QObject*, TShiftState, TPoint, bool&) {}

void TForm1::FormMouseWheelUp(QObject*, TShiftState, TPoint, bool&) {}

void TForm1::PaintBox1Paint(QObject*)
{
    // The bitmap's middle third fills the paint box.
    if (BackBmp)
        PaintBox1->Canvas().Draw(-PaintBox1->width(), -PaintBox1->height(), *BackBmp);
    Painted = true;
    RubberShown = false;
}

void TForm1::tbsChangeMoveMouseDown(QObject*, TMouseButton, TShiftState, int, int) {}

void TForm1::tbsTransformMouseDown(QObject*, TMouseButton, TShiftState, int, int) {}

void TForm1::cbSuiheiMouseUp(QObject*, TMouseButton, TShiftState, int, int) {}

void TForm1::cbSuityokuMouseUp(QObject*, TMouseButton, TShiftState, int, int) {}
