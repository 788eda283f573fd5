/*
 * Zooms by a wheel step about the mouse. ViewWin's centre and size are read with GetViewWinCenter.
 * The sheet's pixel rectangle at the new zoom must stay within 10 .. 800000 pixels each way.
 * ViewWin is then recentred by a third of the mouse offset in millimetres, so the point under the
 * mouse keeps its pixel place, and the layout is drawn again.
 */
#include "engine/jwwDrawZoom.h"

#include "engine/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDrawLayout.h"

#include <cmath>

namespace {

constexpr double kZoomInFactor = 1.5;
constexpr double kZoomOutFactor = 0.66;
constexpr int32_t kMaxSheetPx = 800000;
constexpr int32_t kMinSheetPx = 10;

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
    TDPoint c;
    double wv = 0, hv = 0;
    GetViewWinCenter(c, wv, hv);
    TRect r;
    // The test centre lies a third of the window left of and above the current centre, but only
    // width and height are compared.
    PaperPxRect(r, c.X - wv / 3, c.Y + hv / 3, kZoomInFactor * Zoom);
    return r.Right - r.Left <= kMaxSheetPx && r.Bottom - r.Top <= kMaxSheetPx;
}

bool CanZoomOut()
{
    TDPoint c;
    double wv = 0, hv = 0;
    GetViewWinCenter(c, wv, hv);
    TRect r;
    PaperPxRect(r, c.X - wv, c.Y + hv, kZoomOutFactor * Zoom);
    return r.Right - r.Left >= kMinSheetPx && r.Bottom - r.Top >= kMinSheetPx;
}

void ZoomInAt(TCanvas& Canvas, TPoint D)
{
    if (!CanZoomIn())
        return;
    TDPoint c;
    double wv = 0, hv = 0;
    GetViewWinCenter(c, wv, hv);
    const double z = Zoom;
    // The centre is computed with the old zoom, before Zoom grows by 1.5.
    const TDPoint n{c.X - D.X / 3.0 / z, c.Y + D.Y / 3.0 / z};
    ViewWin = {n.X - wv / 3, n.Y - hv / 3, n.X + wv / 3, n.Y + hv / 3};
    Zoom = z * kZoomInFactor;
    DrawLayout(Canvas);
}

void ZoomOutAt(TCanvas& Canvas, TPoint D)
{
    if (!CanZoomOut())
        return;
    TDPoint c;
    double wv = 0, hv = 0;
    GetViewWinCenter(c, wv, hv);
    // Zoom is reduced first, so the centre offset D / 3 / z uses the new, smaller zoom.
    Zoom = Zoom * kZoomOutFactor;
    const double z = Zoom;
    const TDPoint n{c.X + D.X / 3.0 / z, c.Y - D.Y / 3.0 / z};
    ViewWin = {n.X - wv / 1.32, n.Y - hv / 1.32, n.X + wv / 1.32, n.Y + hv / 1.32};
    DrawLayout(Canvas);
}
