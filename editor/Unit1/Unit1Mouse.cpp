// The sheet's mouse: clicks, the two-button zoom gestures, the middle-button pan,
// the tools' rubber bands, handles and edge-drag frame, and painting. Mouse moves
// never render: the pan shows the bitmap shifted, and the zoom rectangle, rubber
// bands and drag frame are drawn in XOR on the paint box's screen image.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/Buttons.h"
#include "editor/controls/CheckBox.h"
#include "editor/Unit1/LayoutViews.h"
#include "editor/controls/PaintBox.h"
#include "editor/Unit1/Unit1Flash.h"
#include "editor/Unit1/Unit1Gesture.h"
#include "editor/controls/ViewNodes.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawLayout.h"
#include "engine/jwwDraw/jwwDrawView.h"

#include <QLabel>
#include <QTreeWidget>

#include <cstdlib>
#include <vector>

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

constexpr double kHandleReachPx = 4.0; // the mouse is over a handle closer than this
constexpr int32_t kHandleCopyMode = 1000;

int32_t SelectedView()
{
    const CLayMain* lay = CurrentLayout();
    return lay ? lay->ViewIndex : 0;
}

TPoint StartOnScreen(const TPaintBox& box)
{
    return PaperToPaintBox(box.width(), box.height(), {StartX, StartY});
}

// The views whose moved frames the band on the screen shows: the erasing draws
// the frames that were drawn, whatever the tree has selected since.
std::vector<int32_t> BandViews;

// The armed tool's rubber band from the start point to CurPt; drawn twice it is gone.
void DrawRubberBand(TForm1& form)
{
    TCanvas& canvas = form.PaintBox1->Canvas();
    const TPoint p = StartOnScreen(*form.PaintBox1);
    if (LayMode == 250) {
        for (int32_t w : BandViews)
            DrawToolShape(canvas, p, CurPt, kShapeMovedView, w);
        DrawToolShape(canvas, p, CurPt, kShapeSegment, SelectedView());
        return;
    }
    DrawToolShape(canvas, p, CurPt, LayMode, SelectedView());
}

// The lock boxes on the rubber band's far corner; with both checked the longer
// way is kept.
void LockCorner(const TForm1& form, TPoint p)
{
    const bool horizontal = form.cbSuihei->isChecked(), vertical = form.cbSuityoku->isChecked();
    if (horizontal && vertical) {
        if (std::abs(CurPt.Y - p.Y) > std::abs(CurPt.X - p.X))
            CurPt.X = p.X;
        else
            CurPt.Y = p.Y;
    } else if (horizontal) {
        CurPt.Y = p.Y;
    } else if (vertical) {
        CurPt.X = p.X;
    }
}

// The handle under the mouse becomes hot (170 + its number); the handles before
// it are drawn plain, those after it are left as they are.
void HoverHandles(TForm1& form, int X, int Y)
{
    TPaintBox& box = *form.PaintBox1;
    const TDPoint m = PaintBoxToPaper(box.width(), box.height(), X, Y);
    TCanvas& canvas = box.Canvas();
    for (int32_t i = 1; i <= 4; ++i) {
        const TDPoint& h = TransHandles[i - 1];
        const TPoint at = PaperToPaintBox(box.width(), box.height(), h);
        if (PointDistance(m.X, m.Y, h.X, h.Y) * Zoom < kHandleReachPx) {
            LayMode = 170 + i;
            DrawToolShape(canvas, at, {0, 0}, LayMode + kHandleCopyMode, SelectedView());
            return;
        }
        LayMode = 170;
        DrawToolShape(canvas, at, {0, 0}, 170 + kHandleCopyMode, SelectedView());
    }
}

// The dragged edge of the frame follows the mouse; the frame of the last move is
// erased first.
void DragEdge(TForm1& form, int X, int Y)
{
    TPaintBox& box = *form.PaintBox1;
    const int w = box.width(), h = box.height();
    const auto corners = [&] {
        return std::pair{PaperToPaintBox(w, h, {form.FrameX1, form.FrameY1}),
                         PaperToPaintBox(w, h, {form.FrameX2, form.FrameY2})};
    };
    TCanvas& canvas = box.Canvas();
    if (TransformShown) {
        const auto [p1, p2] = corners();
        DrawTransFrame(canvas, p1, p2);
    }
    TransTo = PaintBoxToPaper(w, h, X, Y);
    switch (LayMode) {
    case 271: form.FrameX1 = TransTo.X; break;
    case 272: form.FrameY1 = TransTo.Y; break;
    case 273: form.FrameX2 = TransTo.X; break;
    case 274: form.FrameY2 = TransTo.Y; break;
    default: break;
    }
    const auto [p1, p2] = corners();
    DrawTransFrame(canvas, p1, p2);
    TransformShown = true;
}

// Between clicks: the band of a tool waiting for its second point follows the mouse.
void FollowWithRubberBand(TForm1& form, int X, int Y)
{
    if (RubberShown)
        DrawRubberBand(form);
    CurPt = {X, Y};
    CurPtIsButtons = false;
    // The rectangle's band shows no lock, though its second click is locked.
    if (LayMode >= 230)
        LockCorner(form, StartOnScreen(*form.PaintBox1));
    if (LayMode == 0) {
        RubberShown = false;
    } else if ((LayMode >= 200 && LayMode <= 240) || LayMode == 250) {
        BandViews = LayMode == 250 ? MovableViews(*form.TreeView1) : std::vector<int32_t>{};
        DrawRubberBand(form);
        RubberShown = true;
    }
}

} // namespace

void TForm1::PaintBox1MouseDown(QObject*, TMouseButton, TShiftState Shift, int X, int Y)
{
    // A view that was never fitted has no scale to turn pixels into millimetres.
    if (!ViewReady || !(Zoom > 0))
        return;
    if (RubberShown) {
        DrawRubberBand(*this);
        if (LayMode != 0)
            RubberShown = false;
    }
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
    if (LayMode >= 170 && LayMode <= 174) {
        HoverHandles(*this, X, Y);
    } else if (LayMode >= 271 && LayMode <= 274) {
        // Until the last render has been shown, the frame would be drawn over a stale picture.
        if (!Painted)
            return;
        DragEdge(*this, X, Y);
    }
    if (!Gesture) {
        FollowWithRubberBand(*this, X, Y);
        return;
    }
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

// The frames of the views that the move tool will take flash as its button goes down.
void TForm1::tbsChangeMoveMouseDown(QObject*, TMouseButton, TShiftState, int, int)
{
    if (tbsChangeMove->Down())
        return;
    tbsChangeMove->SetDown(true);
    FlashFramesFilled(*this, SelectedViewIndices(*TreeView1));
}

// The frame of the view that the transform tool will reshape flashes.
void TForm1::tbsTransformMouseDown(QObject*, TMouseButton, TShiftState, int, int)
{
    if (tbsTransform->Down())
        return;
    if (const int32_t v = CurrentViewNo(); v >= 1)
        FlashFrameXor(*this, v);
}

// A lock check box never keeps the focus.
void TForm1::cbSuiheiMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    TreeView1->setFocus();
}

void TForm1::cbSuityokuMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    TreeView1->setFocus();
}
