// The clicks on the sheet: each tool's first and second point, the edge drop and
// the line delete, with right-click snapping.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/Buttons.h"
#include "editor/controls/CheckBox.h"
#include "editor/Unit1/LayoutViews.h"
#include "editor/OKCANCL2.h"
#include "editor/controls/PaintBox.h"
#include "editor/Unit1/Unit1FileParts.h"
#include "editor/Unit1/Unit1ToolParts.h"
#include "editor/controls/ViewNodes.h"
#include "engine/UnitClip.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/UnitSnap.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawView.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QTreeWidget>

#include <cmath>

using namespace toolparts;

namespace {

constexpr char kPromptEnd[] = "終了点を指示して下さい。";
constexpr char kPromptMoveEnd[] = "移動終了点を指示して下さい。";
constexpr char kPromptDrop[] = "変形終了点を指示して下さい。";
constexpr char kTransformRefused[] = "変形不可能です。";

// Added to LayMode so that the next ClickAt only takes it off again and returns, which makes that
// click do nothing.
constexpr int32_t kSwallowClick = 10000;
// Moves an armed tool to its second stage: 100 .. 150 become 200 .. 250, and the handle modes 171
// .. 174 become 271 .. 274.
constexpr int32_t kFirstPointTaken = 100;
// Lifts a second stage into the range TakeSecondPoint switches on; for example 230 becomes 1230.
constexpr int32_t kSecondPointApplied = 1000;
// Taken off once the second point is done, so the tool is armed again for the next shape; for
// example 1230 - 1100 = 130.
constexpr int32_t kBackToArmed = 1100;
// Compared with the perpendicular distance from the click to a line, in paper units.
constexpr double kDeleteToleranceMm = 5.0;
constexpr int32_t kMarkerRadiusPx = 2;

// The snap marker: a small circle in the tool colour, gone at the next repaint.
void DrawSnapMarker(TForm1& form, const TDPoint& P)
{
    TCanvas& canvas = form.PaintBox1->Canvas();
    canvas.Pen = TPen{static_cast<TColor>(LayColor), 1, psSolid, pmCopy};
    DrawHandleCircle(canvas, ScreenOf(form, P), kMarkerRadiusPx);
}

// The lock boxes applied to the second point (EndX, EndY); with both checked the
// shorter distance is dropped, equal ones giving a horizontal line.
void LockEndPoint(const TForm1& form)
{
    const bool horizontal = form.cbSuihei->isChecked(), vertical = form.cbSuityoku->isChecked();
    if (horizontal && vertical) {
        // With both boxes checked the smaller offset is the one dropped. For Start (0, 0) and End
        // (3, 10), 3 < 10 gives EndX = 0, a vertical line. For End (5, 5) the else branch runs and
        // the line is horizontal.
        if (std::fabs(EndX - StartX) < std::fabs(EndY - StartY))
            EndX = StartX;
        else
            EndY = StartY;
    } else if (horizontal) {
        EndY = StartY;
    } else if (vertical) {
        EndX = StartX;
    }
}

// The displacement of a move to P under the lock boxes; with both checked the
// locked second point tells which way.
TDPoint MoveDisplacement(const TForm1& form, const TDPoint& P)
{
    const bool horizontal = form.cbSuihei->isChecked(), vertical = form.cbSuityoku->isChecked();
    // EndX and EndY have already been through LockEndPoint, so with both boxes checked one of
    // their offsets is zero, and that tells which component of d to drop.
    TDPoint d{P.X - StartX, P.Y - StartY};
    if (horizontal && vertical) {
        if (std::fabs(EndX - StartX) < std::fabs(EndY - StartY))
            d.X = 0;
        else
            d.Y = 0;
    } else if (horizontal) {
        d.Y = 0;
    } else if (vertical) {
        d.X = 0;
    }
    return d;
}

// A construction line from the tool's two points, stored as the crossings of the
// line through them with the paper's edge lines.
void AddLaySen(int32_t Kind)
{
    CLayMain* lay = CurrentLayout();
    if (!lay)
        return;
    TDPoint a{StartX, StartY}, b{EndX, EndY};
    const double w = PaperSize[kSizeWidth], h = PaperSize[kSizeHeight];
    // The paper is centred on the origin with Y upwards, so its edges are ±w/2 and ±h/2, the top
    // being h/2.
    ExtendLineToRect(a, b, -w / 2, h / 2, w / 2, -h / 2);
    lay->Sen.push_back({Kind, a.X, a.Y, b.X, b.Y});
    // SenHigh is kept as the index of the last line, so it is -1 when there are none.
    lay->SenHigh = static_cast<int32_t>(lay->Sen.size()) - 1;
}

// The accepted drop of an edge moves it by the drag; false when the drop lies past
// the opposite edge.
bool DropEdge(CLayShikaku& s, const CLayCount& view, int32_t code)
{
    const double ox = view.OffsetX, oy = view.OffsetY;
    switch (code) {
    case 271:
        // The dragged edge may not pass the opposite edge as it lies on the sheet. The view's
        // offset is added in X and taken off in Y.
        if (!(TransTo.X <= s.X2 + ox))
            return false;
        // The edge moves by the length of the drag, not to the drop point. For example, X1 = 10
        // dragged from 12 to 15 becomes 13.
        s.X1 += TransTo.X - TransFrom.X;
        return true;
    case 272:
        if (!(TransTo.Y <= s.Y2 - oy))
            return false;
        s.Y1 += TransTo.Y - TransFrom.Y;
        return true;
    case 273:
        if (!(TransTo.X >= s.X1 + ox))
            return false;
        s.X2 += TransTo.X - TransFrom.X;
        return true;
    case 274:
        if (!(TransTo.Y >= s.Y1 - oy))
            return false;
        s.Y2 += TransTo.Y - TransFrom.Y;
        return true;
    default:
        return false;
    }
}

void TakeFirstPoint(TForm1& form, int X, int Y, bool IsRight)
{
    // The mode is raised before the snap is tried and lowered again if the snap finds nothing, so
    // a right-click that misses leaves the tool still waiting for its first point.
    LayMode += kFirstPointTaken;
    const TDPoint p = PaperOf(form, X, Y);
    StartX = p.X;
    StartY = p.Y;
    if (IsRight && !SnapPoint(StartX, StartY)) {
        LayMode -= kFirstPointTaken;
        return;
    }
    // 250 at this point means the move tool, which has a prompt of its own.
    SetPrompt(form, LayMode == 250 ? kPromptMoveEnd : kPromptEnd);
    if (IsRight)
        DrawSnapMarker(form, {StartX, StartY});
}

void PickHandle(TForm1& form, int X, int Y, bool IsRight, int32_t v)
{
    const CLayMain* lay = CurrentLayout();
    // View 0 and views that no longer exist cannot be transformed.
    if (v < 1 || !ViewExists(*lay, v)) {
        EndTransform(form);
        return;
    }
    LayMode += kFirstPointTaken;
    // After the raise LayMode is 271 .. 274, so the index is 0 .. 3. A right-click takes the
    // handle's exact point and a left-click takes the mouse point.
    TransFrom = IsRight ? TransHandles[LayMode - 271] : PaperOf(form, X, Y);
    form.GetViewFrame();
    SetPrompt(form, kPromptDrop);
}

// The name dialog makes the view from StartX .. EndY when it accepts a name;
// every other closing adds the 10000 that swallows the next click.
void RunNameDialog()
{
    // With no dialog no view is made, and the swallowed click matches what the closed dialog would
    // leave.
    if (!DlgLayoutName) {
        LayMode += kSwallowClick;
        return;
    }
    DlgLayoutName->setWindowTitle(QStringLiteral("レイアウト名"));
    DlgLayoutName->ShowModal();
}

void MoveSelectedViews(TForm1& form, const TDPoint& D)
{
    CLayMain& lay = *CurrentLayout();
    for (int32_t w : MovableViews(*form.TreeView1)) {
        lay.Views[w].OffsetX += D.X;
        // On the sheet a view's Y is its paper Y less OffsetY, so an upward move lowers OffsetY.
        lay.Views[w].OffsetY -= D.Y;
    }
}

void ShowNewView(TForm1& form, CLayMain& lay)
{
    // ViewHigh is taken as the view just made by the name dialog; if it is view 0 or does not
    // exist, nothing is shown.
    const int32_t n = lay.ViewHigh;
    if (n < 1 || !ViewExists(lay, n))
        return;
    QTreeWidgetItem* node =
        form.BaseNode ? AddViewNode(*form.TreeView1, form.BaseNode, ViewNodeCaption(n, lay.Views[n].Name)) : nullptr;
    lay.ViewIndex = n;
    // The new view starts with the drawing's own group and layer states.
    form.CopyJwwLayState(n);
    lay.ViewShow[n] = true;
    if (node)
        form.TreeView1->setCurrentItem(node, 0, QItemSelectionModel::ClearAndSelect);
    // The tree's change handler may have run: the new view stays the current one.
    if (CLayMain* current = CurrentLayout())
        current->ViewIndex = n;
    if (node)
        SetViewNodeChecked(*node, true);
    form.TreeView1->expandAll();
}

void CompleteSecondPoint(TForm1& form)
{
    CLayMain* lay = CurrentLayout();
    if (!lay)
        return;
    // Only these two modes make a view, through the name dialog.
    if (LayMode == 1200 || LayMode == 1210)
        ShowNewView(form, *lay);
    if (lay->ViewHigh > 0)
        form.Move1->setEnabled(true);
    LayMode -= kBackToArmed;
    filecmd::RenderSheet(form);
}

void TakeSecondPoint(TForm1& form, int X, int Y, bool IsRight, int32_t v)
{
    // The document counts as modified even when a right-click finds no snap point.
    form.Modified = true;
    const TDPoint r = PaperOf(form, X, Y);
    EndX = r.X;
    EndY = r.Y;
    LockEndPoint(form);
    // If the snap fails, this is taken back, so the next click retries the second point.
    LayMode += kSecondPointApplied;
    RubberShown = false;
    TDPoint s = r;
    if (IsRight) {
        if (!SnapPoint(s.X, s.Y)) {
            LayMode -= kSecondPointApplied;
            return;
        }
        SetPrompt(form);
        DrawSnapMarker(form, s);
        // A snapped end is taken as it is found, whatever the lock boxes say.
        if (LayMode != 1250) {
            EndX = s.X;
            EndY = s.Y;
        }
    } else {
        SetPrompt(form);
    }
    switch (LayMode) {
    case 1200:
        // Only 1200 puts the corners in order; 1210 keeps them as they were picked.
        NormalizeRect(StartX, StartY, EndX, EndY);
        [[fallthrough]];
    case 1210:
        RunNameDialog();
        break;
    case 1230:
        AddLaySen(1230);
        break;
    case 1250:
        // A move needs a current view other than view 0.
        if (v <= 0 || !ViewExists(*CurrentLayout(), v)) {
            form.tbsChangeMove->SetDown(false);
            form.PaintBox1->Invalidate();
            filecmd::ShowMessage(form, kCannotMove);
            return;
        }
        // The snapped point for a right-click and the mouse point otherwise, each under the lock
        // boxes.
        MoveSelectedViews(form, MoveDisplacement(form, IsRight ? s : r));
        break;
    default:
        return;
    }
    CompleteSecondPoint(form);
}

void TransformRefused(TForm1& form)
{
    filecmd::ShowMessage(form, kTransformRefused);
    form.ResetTools();
    LayMode = 0;
    TransformShown = false;
}

void DropHandle(TForm1& form, int X, int Y, bool IsRight, int32_t v)
{
    form.Modified = true;
    SetPrompt(form);
    TransTo = PaperOf(form, X, Y);
    // A missed snap keeps the drop stage, so the next click tries the drop again.
    if (IsRight && !SnapPoint(TransTo.X, TransTo.Y)) {
        form.PaintBox1->Invalidate();
        TransformShown = false;
        return;
    }
    CLayMain& lay = *CurrentLayout();
    if (v < 1 || !ViewExists(lay, v)) {
        EndTransform(form);
        return;
    }
    // The edge is chosen by LayMode, which is 271 .. 274 here.
    if (!DropEdge(lay.Shikaku[v], lay.Views[v], LayMode)) {
        TransformRefused(form);
        return;
    }
    // 170 lies outside every range that ClickAt handles.
    LayMode = 170;
    form.DrawTransformHandles();
    filecmd::RenderSheet(form);
}

void DeleteLineAt(TForm1& form, int X, int Y)
{
    form.Modified = true;
    CLayMain& lay = *CurrentLayout();
    // With no lines the delete button is released and the sheet is not rendered again.
    if (lay.Sen.empty()) {
        form.tbsDelLine1->SetDown(false);
        return;
    }
    const TDPoint p = PaperOf(form, X, Y);
    for (size_t i = 0; i < lay.Sen.size(); ++i) {
        const CLaySen& sen = lay.Sen[i];
        TDPoint a{sen.X1, sen.Y1}, b{sen.X2, sen.Y2};
        // The stored line is stretched across the visible window, so the distance is measured to
        // the whole visible line and not just to its stored end points.
        ExtendLineToRect(a, b, ViewWin.X1, ViewWin.Y2, ViewWin.X2, ViewWin.Y1);
        double fx = 0, fy = 0, d = 0;
        PerpendicularFoot(fx, fy, d, a.X, a.Y, b.X, b.Y, p.X, p.Y);
        // Only the first line within tolerance is removed; each click deletes at most one line.
        if (std::fabs(d) < kDeleteToleranceMm) {
            lay.Sen.erase(lay.Sen.begin() + static_cast<std::ptrdiff_t>(i));
            lay.SenHigh = static_cast<int32_t>(lay.Sen.size()) - 1;
            break;
        }
    }
    filecmd::RenderSheet(form);
}

} // namespace

void TForm1::ClickAt(int X, int Y, bool IsRight)
{
    // A pending swallow is used up by this click alone.
    if (LayMode >= kSwallowClick) {
        LayMode -= kSwallowClick;
        return;
    }
    CLayMain* lay = CurrentLayout();
    if (!lay)
        return;
    // Taken before any tool step, because the tree's change handler can change ViewIndex during
    // the step.
    const int32_t v = lay->ViewIndex;
    if (LayMode >= 100 && LayMode <= 150)
        TakeFirstPoint(*this, X, Y, IsRight);
    else if (LayMode >= 171 && LayMode <= 174)
        PickHandle(*this, X, Y, IsRight, v);
    else if (LayMode >= 200 && LayMode <= 250)
        TakeSecondPoint(*this, X, Y, IsRight, v);
    else if (LayMode >= 271 && LayMode <= 274)
        DropHandle(*this, X, Y, IsRight, v);
    else if (LayMode == 300)
        DeleteLineAt(*this, X, Y);
}
