// The sheet's mouse: clicks, the two-button zoom gestures, the middle-button pan,
// and painting. Mouse moves never render: the pan shows the bitmap shifted and
// the zoom rectangle is drawn in XOR on the paint box's screen image.
#include "editor/Unit1.h"

#include "editor/PaintBox.h"
#include "editor/Unit1Gesture.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawLayout.h"
#include "engine/jwwDraw/jwwDrawView.h"

#include <QLabel>
#include <QTreeWidget>

namespace {

// Whether CurPt holds the button flags of the press, not a mouse point: only a
// one-button press is a click, wherever a drag of two buttons or a pan ended.
bool CurPtIsButtons = false;

const char* GestureCaption(int X, int Y)
{
    if (X >= DownPt.X)
        return Y >= DownPt.Y ? " 拡　大 " : " 全　体 ";
    return Y >= DownPt.Y ? " 前倍率 " : " 縮　小 ";
}

} // namespace

void TForm1::PaintBox1MouseDown(QObject*, TMouseButton, TShiftState Shift, int X, int Y)
{
    // A view that was never fitted has no scale to turn pixels into millimetres.
    if (!ViewReady || !(Zoom > 0))
        return;
    TransformShown = false;
    const bool left = InShift(Shift, ssLeft), right = InShift(Shift, ssRight);
    if (left || right) {
        Gesture = true;
        ZoomRectShown = false;
        DownPt = {X, Y};
        CurPt = {left ? 1 : 0, right ? 1 : 0};
        CurPtIsButtons = true;
    } else if (InShift(Shift, ssMiddle)) {
        // The paint box keeps the mouse while the button is held, so the cursor
        // needs no confining.
        PaintBox1->setCursor(Qt::SizeAllCursor);
        Panning = true;
        DownPt = {X, Y};
        CurPtIsButtons = false;
    }
}

void TForm1::PaintBox1MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    if (Panning) {
        CurPt = {X, Y};
        CurPtIsButtons = false;
        // Where the shifted bitmap leaves the paint box, the old pixels stay.
        PaintBox1->Canvas().Draw(X - DownPt.X - PaintBox1->width(), Y - DownPt.Y - PaintBox1->height(), *BackBmp);
        return;
    }
    if (!Gesture)
        return;
    Label1->move(PaintBox1->mapTo(Label1->parentWidget(), QPoint(DownPt.X + 2, DownPt.Y - 15)));
    TCanvas& canvas = PaintBox1->Canvas();
    if (ZoomRectShown)
        DrawZoomFrame(canvas, DownPt, CurPt);
    const bool left = InShift(Shift, ssLeft), right = InShift(Shift, ssRight);
    if (!(left && right)) {
        // One button: still a click; only the button flags are kept.
        ZoomRectShown = false;
        if (left)
            CurPt.X = 1;
        if (right)
            CurPt.Y = 1;
        return;
    }
    CurPt = {X, Y};
    CurPtIsButtons = false;
    ZoomRectShown = X >= DownPt.X && Y >= DownPt.Y;
    if (ZoomRectShown)
        DrawZoomFrame(canvas, DownPt, CurPt);
    Label1->setText(QString::fromUtf8(GestureCaption(X, Y)));
    Label1->adjustSize();
    Label1->raise();
    Label1->show();
}

void TForm1::PaintBox1MouseUp(QObject*, TMouseButton, TShiftState, int X, int Y)
{
    Label1->hide();
    if (!RubberShown && CurPtIsButtons && (CurPt.X == 0 || CurPt.Y == 0)) {
        // A one-button press: a left click acts where it was pressed, a right
        // click where it was released.
        Gesture = false;
        if (CurPt.X == 1) {
            ClickPt = DownPt;
            ClickAt(ClickPt.X, ClickPt.Y, false);
        } else if (CurPt.Y == 1) {
            ClickAt(X, Y, true);
        }
        return;
    }
    if (Panning) {
        Panning = false;
        PaintBox1->unsetCursor();
        const double dx = (DownPt.X - X) / Zoom, dy = (DownPt.Y - Y) / Zoom;
        ViewWin = {ViewWin.X1 + dx, ViewWin.Y1 - dy, ViewWin.X2 + dx, ViewWin.Y2 - dy};
        DrawLayout(BackBmp->Canvas());
        PaintBox1->Invalidate();
        return;
    }
    if (!Gesture)
        return;
    Gesture = false;
    GestureKind = GestureType(DownPt, X, Y);
    // A refused gesture leaves the view, and a zoom rectangle on the screen, as they are.
    if (!ApplyGesture(GestureKind, *PaintBox1, X, Y))
        return;
    DrawLayout(BackBmp->Canvas());
    GetViewFrame();
    PaintBox1->Invalidate();
}

void TForm1::PaintBox1Paint(QObject*)
{
    // The bitmap's middle third fills the paint box.
    if (BackBmp)
        PaintBox1->Canvas().Draw(-PaintBox1->width(), -PaintBox1->height(), *BackBmp);
    Painted = true;
    RubberShown = false; // the copy has wiped any XOR band
    if (TransformShown)
        DrawTransformHandles();
}

void TForm1::tbsChangeMoveMouseDown(QObject*, TMouseButton, TShiftState, int, int) {}

void TForm1::tbsTransformMouseDown(QObject*, TMouseButton, TShiftState, int, int) {}

// A lock check box never keeps the focus.
void TForm1::cbSuiheiMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    TreeView1->setFocus();
}

void TForm1::cbSuityokuMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    TreeView1->setFocus();
}
