/*
 * Zooms one wheel step. ViewWin is the paper window, in millimetres, that the bitmap covers.
 * CanZoomIn and CanZoomOut first test the sheet's pixel size at the new zoom. ZoomInAt and
 * ZoomOutAt then move the window's centre by a third of the mouse offset and resize the window, so
 * the paper point under the mouse keeps its pixel place. They then scale Zoom and render the
 * layout again.
 */
#include "engine/jwwDraw/jwwDrawZoom.h"

#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kZoomInFactor = 1.5;
constexpr double kZoomOutFactor = 0.66;
constexpr int32_t kMaxSheetPx = 800000;
constexpr int32_t kMinSheetPx = 10;

// The window's centre and its full width and height in millimetres.
struct TViewWinShape {
    TDPoint C;
    double Wv = 0, Hv = 0;
};

TViewWinShape ViewWinShape()
{
    TViewWinShape v;
    GetViewWinCenter(v.C, v.Wv, v.Hv);
    return v;
}

// The sheet in pixels at K about the point that lies a part (1 / parts) of the
// window's width left of and of its height above the window's centre.
TRect SheetPx(double parts, double k)
{
    const TViewWinShape v = ViewWinShape();
    TRect r;
    PaperPxRect(r, v.C.X - v.Wv / parts, v.C.Y + v.Hv / parts, k);
    return r;
}

} // namespace

void GetViewWinCenter(TDPoint& C, double& Wv, double& Hv)
{
    C = {(ViewWin.X1 + ViewWin.X2) / 2, (ViewWin.Y1 + ViewWin.Y2) / 2};
    Wv = std::fabs(ViewWin.X2 - ViewWin.X1);
    Hv = std::fabs(ViewWin.Y2 - ViewWin.Y1);
}

void PaperPxRect(TRect& R, double CX, double CY, double K)
{
    const double w = PaperSize[kSizeWidth], h = PaperSize[kSizeHeight];
    // Width and height come out as paper size times K; the centre only shifts the edges. A4 (297 x
    // 210) at K 3 gives 891 x 630.
    R.Left = RoundHalfAway((-w / 2 - CX) * K);
    R.Top = RoundHalfAway(-(h / 2 - CY) * K);
    R.Right = RoundHalfAway((w / 2 - CX) * K);
    R.Bottom = RoundHalfAway(-(-h / 2 - CY) * K);
}

bool CanZoomIn()
{
    // Without a zoom there is no mouse offset in millimetres to keep.
    if (!(Zoom > 0))
        return false;
    const TRect r = SheetPx(3, kZoomInFactor * Zoom);
    return r.Right - r.Left <= kMaxSheetPx && r.Bottom - r.Top <= kMaxSheetPx;
}

bool CanZoomOut()
{
    const TRect r = SheetPx(1, kZoomOutFactor * Zoom);
    return r.Right - r.Left >= kMinSheetPx && r.Bottom - r.Top >= kMinSheetPx;
}

double LimitZoom(double K)
{
    const double w = PaperSize[kSizeWidth], h = PaperSize[kSizeHeight];
    // On A0 (1189 x 841), lowest = 10 / 841 ≈ 0.0119 and highest = 800000 / 1189 ≈ 672.8.
    const double lowest = kMinSheetPx / std::min(w, h);
    const double highest = kMaxSheetPx / std::max(w, h);
    // Written as a negation so that a NaN K also falls to the lowest zoom.
    if (!(K > lowest))
        return lowest;
    return std::min(K, highest);
}

void ZoomInAt(TCanvas& Canvas, TPoint D)
{
    if (!CanZoomIn())
        return;
    const TViewWinShape v = ViewWinShape();
    const double z = Zoom;
    // The mouse lies D / z mm from the centre, and the centre moves a third of that toward it.
    // After zooming by 1.5, the mouse offset is (2/3) × 1.5 × D = D pixels, so the point stays
    // under the mouse.
    const TDPoint n{v.C.X - D.X / 3.0 / z, v.C.Y + D.Y / 3.0 / z};
    ViewWin = {n.X - v.Wv / 3, n.Y - v.Hv / 3, n.X + v.Wv / 3, n.Y + v.Hv / 3};
    // Zoom changes only after the centre has been computed with the old z.
    Zoom = z * kZoomInFactor;
    DrawLayout(Canvas);
}

void ZoomOutAt(TCanvas& Canvas, TPoint D)
{
    if (!CanZoomOut())
        return;
    const TViewWinShape v = ViewWinShape();
    // Here Zoom changes first, and the centre shift uses the new zoom. This gives an offset of
    // (1/3 + 0.66) × D ≈ 0.99 × D, so the point stays nearly under the mouse.
    Zoom = Zoom * kZoomOutFactor;
    const double z = Zoom;
    const TDPoint n{v.C.X + D.X / 3.0 / z, v.C.Y - D.Y / 3.0 / z};
    // Half-size Wv / 1.32 makes the window 1 / 0.66 times its old size.
    ViewWin = {n.X - v.Wv / 1.32, n.Y - v.Hv / 1.32, n.X + v.Wv / 1.32, n.Y + v.Hv / 1.32};
    DrawLayout(Canvas);
}
