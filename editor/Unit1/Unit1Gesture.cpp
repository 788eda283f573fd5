#include "editor/Unit1/Unit1Gesture.h"

#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawZoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kStillPx = 10;             // a drag within this many pixels each way recentres
constexpr double kSmallestWindowMm = 3;  // a window this narrow is not zoomed into further
constexpr double kFlatDragMm = 1e-6;     // the size that a flat dragged rectangle counts as

TDPoint Centre(const TDRect& r)
{
    return {(r.X1 + r.X2) / 2, (r.Y1 + r.Y2) / 2};
}

// The bitmap about C at zoom Z, Z kept within the limits.
void SpanBitmap(const TDPoint& C, double Z)
{
    Zoom = LimitZoom(Z);
    const double halfW = BmpSize[kSizeWidth] / 2.0 / Zoom;
    const double halfH = BmpSize[kSizeHeight] / 2.0 / Zoom;
    ViewWin = {C.X - halfW, C.Y - halfH, C.X + halfW, C.Y + halfH};
}

void KeepPrevious()
{
    PrevWin = ViewWin;
    PrevZoom = Zoom;
}

void Recentre(const TDPoint& P)
{
    const TDPoint c = Centre(ViewWin);
    const double dx = P.X - c.X, dy = P.Y - c.Y;
    ViewWin = {ViewWin.X1 + dx, ViewWin.Y1 + dy, ViewWin.X2 + dx, ViewWin.Y2 + dy};
}

// The dragged rectangle P1 - P2 fills the paint box in its tighter direction.
bool ZoomToRect(const TDPoint& P1, const TDPoint& P2)
{
    const double ww = std::fabs(ViewWin.X2 - ViewWin.X1), wh = std::fabs(ViewWin.Y2 - ViewWin.Y1);
    if (ww < kSmallestWindowMm || wh < kSmallestWindowMm)
        return false;
    const double sx = std::max(3 * std::fabs(P1.X - P2.X), kFlatDragMm);
    const double sy = std::max(3 * std::fabs(P1.Y - P2.Y), kFlatDragMm);
    KeepPrevious();
    const double rx = ww / sx, ry = wh / sy;
    SpanBitmap({(P1.X + P2.X) / 2, (P1.Y + P2.Y) / 2}, Zoom * (rx < ry ? rx : ry));
    return true;
}

bool FitAll(TViewPaintBox& Box)
{
    if (Box.Width() <= 0 || Box.Height() <= 0)
        return false;
    KeepPrevious();
    Zoom = 0;
    ResizeView(Box);
    if (LimitZoom(Zoom) != Zoom)
        SpanBitmap({0, 0}, Zoom);
    return true;
}

// The current and the previous view change places.
bool SwapPrevious()
{
    // Before the first zooming gesture there is no previous view.
    if (!(PrevZoom > 0) || !std::isfinite(PrevZoom))
        return false;
    std::swap(ViewWin, PrevWin);
    std::swap(Zoom, PrevZoom);
    // The paper or the window's size may have changed since: the window spans the
    // bitmap again at an allowed zoom.
    SpanBitmap(Centre(ViewWin), Zoom);
    return true;
}

} // namespace

TDPoint PaintBoxToPaper(int Width, int Height, int X, int Y)
{
    return {(X + Width) / Zoom + ViewWin.X1, ViewWin.Y2 - (Y + Height) / Zoom};
}

TPoint PaperToPaintBox(int Width, int Height, const TDPoint& P)
{
    const TPoint px = PaperToPx(P);
    return {px.X - Width, px.Y - Height};
}

int32_t GestureType(TPoint Down, int X, int Y)
{
    if (std::abs(Down.X - X) <= kStillPx && std::abs(Down.Y - Y) <= kStillPx)
        return kGestureRecentre;
    if (Down.X <= X)
        return Down.Y <= Y ? kGestureZoomRect : kGestureFitAll;
    return Down.Y <= Y ? kGesturePrevious : kGestureHalf;
}

bool ApplyGesture(int32_t Kind, TViewPaintBox& Box, int X, int Y)
{
    const TDPoint p1 = PaintBoxToPaper(Box.Width(), Box.Height(), DownPt.X, DownPt.Y);
    const TDPoint p2 = PaintBoxToPaper(Box.Width(), Box.Height(), X, Y);
    switch (Kind) {
    case kGestureRecentre:
        Recentre(p2);
        return true;
    case kGestureZoomRect:
        return ZoomToRect(p1, p2);
    case kGestureHalf:
        KeepPrevious();
        SpanBitmap(p1, Zoom * 0.5);
        return true;
    case kGestureFitAll:
        return FitAll(Box);
    case kGesturePrevious:
        return SwapPrevious();
    default:
        return false;
    }
}
