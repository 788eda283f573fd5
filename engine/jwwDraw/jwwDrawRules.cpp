/*
 * Answers the entity routines' questions for the pass being drawn: which view is current, whether
 * an entity's layer and group are shown or grey, which pen and text colour it gets, and whether a
 * segment, point or box falls inside the drawn area. The base pass (BaseShow 1) tests only against
 * ViewWin. A view's pass first tests unshifted coordinates against CurViewRect, then shifts them
 * by the view's offset (X plus OffsetX, Y minus OffsetY) and tests them against ViewWin. Pens come
 * from the screen tables or, while Printing, the printer tables, so every result follows those
 * globals and CurView.
 */
#include "engine/jwwDraw/jwwDrawRules.h"

#include "engine/PathUtils.h"
#include "engine/UnitClip.h"
#include "engine/UnitGvar.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr size_t kLayerCount = 16; // layers per group and groups per view

const JwwGroup* ViewGroup(const CLayCount& view, uint16_t group)
{
    // Groups numbered 16 and above have no entry; callers then treat the entity as neither shown
    // nor grey.
    return group < kLayerCount ? &view.Groups[group] : nullptr;
}

struct TDevicePen {
    TColor Color;
    int32_t Width;
};

// The screen or, while printing, the printer pen of a colour number; none
// outside the device's table.
std::optional<TDevicePen> DevicePen(int32_t no)
{
    // Numbers outside the table give no pen, and each caller picks its own fallback.
    if (Printing)
        return PrPenColor.InRange(no)
                   ? std::optional<TDevicePen>({static_cast<TColor>(PrPenColor[no]), PrPenWidth[no]})
                   : std::nullopt;
    return PenColor.InRange(no)
               ? std::optional<TDevicePen>({static_cast<TColor>(PenColor[no]), PenWidth[no]})
               : std::nullopt;
}

// Half a pen of Width device pixels (0 and 1 are one pixel) in drawing millimetres.
double HalfPenMm(int32_t width)
{
    // At Zoom 4 a width of 3 reaches 3 / 2 / 4 = 0.375 mm; a zoom of 0 or less reaches nothing.
    return Zoom > 0 ? std::max(width, 1) / 2.0 / Zoom : 0;
}

TDPoint DrawnViewOffset()
{
    const CLayCount* view = DrawnView();
    return view ? TDPoint{view->OffsetX, view->OffsetY} : TDPoint{};
}

// Whether the clipped segment can show on the bitmap: the clip leaves a segment that
// passes outside a corner, or one whose moves overflowed, with ends far outside
// (its dashes would be walked over billions of pixels). A coordinate that is not a
// number counts as inside for the outcodes, so it is refused here as well.
bool ShowsOnBitmap(double X1, double Y1, double X2, double Y2)
{
    if (!std::isfinite(X1) || !std::isfinite(Y1) || !std::isfinite(X2) || !std::isfinite(Y2))
        return false;
    const TDRect& w = ViewWin;
    // Ends sharing an outcode bit lie beyond the same edge, so no part of the segment crosses the
    // window.
    return (ClipOutcode(X1, Y1, w.X1, w.Y1, w.X2, w.Y2) & ClipOutcode(X2, Y2, w.X1, w.Y1, w.X2, w.Y2)) == 0;
}

} // namespace

const CLayCount* DrawnView()
{
    const CLayMain* lay = CurrentLayout();
    // CurView below 0 or past the layout's views gives null, which callers take as no view.
    if (!lay || CurView < 0 || static_cast<size_t>(CurView) >= lay->Views.size())
        return nullptr;
    return &lay->Views[CurView];
}

double PenReach(const CDataHead& Head)
{
    const int32_t no = Head.ColorNo;
    // Only colours 1 .. 9 have device pens here; any other number reaches like a one-pixel pen.
    const auto device = no >= 1 && no <= 9 ? DevicePen(no) : std::nullopt;
    return HalfPenMm(device ? device->Width : 1);
}

double WidestPenReach()
{
    const auto widest = [](const auto& widths) { return *std::max_element(widths.begin(), widths.end()); };
    // The whole table is scanned, since any entity could be given any of its pens.
    return HalfPenMm(Printing ? widest(PrPenWidth) : widest(PenWidth));
}

bool IsGreyInView(const CDataHead& Head)
{
    const CLayCount* view = DrawnView();
    const JwwGroup* g = view ? ViewGroup(*view, Head.Group) : nullptr;
    if (!g)
        return false;
    // A grey group greys all its layers; a layer numbered 16 or more is grey only through its
    // group.
    return g->GroupState == 1 || (Head.Layer < kLayerCount && g->Layers[Head.Layer].LayState == 1);
}

void SetEntityPen(TCanvas& Canvas, const CDataHead& Head)
{
    TPen& pen = Canvas.Pen;
    pen.Width = 1;
    pen.Style = psSolid;
    pen.Mode = pmCopy;
    const int32_t no = Head.ColorNo;
    if (no >= 1 && no <= 9) {
        if (const auto device = DevicePen(no)) {
            pen.Color = device->Color;
            pen.Width = device->Width;
        }
    } else if (const int32_t* ext = no > 100 ? ExtColor.Find(no - 100) : nullptr) {
        pen.Color = static_cast<TColor>(*ext);
    }
    // Grey is set last, so it overrides every colour chosen above.
    if (BaseShow == 1 || IsGreyInView(Head))
        pen.Color = static_cast<TColor>(GrayColor);
}

TColor ColorOfNo(int32_t ColorNo)
{
    if (BaseShow == 1 || ColorNo == 12)
        return static_cast<TColor>(GrayColor);
    // 100 reads entry 0 and 356 entry 256 of the header's table.
    if (ColorNo >= 100 && ColorNo <= 356)
        return JwwHeader.ExtColorDef[ColorNo - 100].Color;
    // Only 1 .. 10 look for a device pen; every other number, or one without a pen, falls back to
    // pen 1.
    const auto device = ColorNo >= 1 && ColorNo <= 10 ? DevicePen(ColorNo) : std::nullopt;
    return (device ? device : DevicePen(1))->Color;
}

bool IsLayerShown(const CDataHead& Head)
{
    // CurView 0 shows every layer without reading the view's states.
    if (CurView == 0)
        return true;
    const CLayCount* view = DrawnView();
    const JwwGroup* g = view ? ViewGroup(*view, Head.Group) : nullptr;
    return g && g->GroupState != 0 && Head.Layer < kLayerCount
           && g->Layers[Head.Layer].LayState != 0;
}

bool ClipToDrawnArea(double& X1, double& Y1, double& X2, double& Y2)
{
    if (BaseShow == 1)
        return ClipSegment(X1, Y1, X2, Y2, ViewWin.X1, ViewWin.Y1, ViewWin.X2, ViewWin.Y2) != kClipRejected &&
               ShowsOnBitmap(X1, Y1, X2, Y2);
    const TDRect& cut = CurViewRect;
    // First the view's cut-out on unshifted ends, then the shifted ends against the window.
    if (ClipSegment(X1, Y1, X2, Y2, cut.X1, cut.Y1, cut.X2, cut.Y2) == kClipRejected)
        return false;
    const TDPoint off = DrawnViewOffset();
    double sx1 = X1 + off.X, sy1 = Y1 - off.Y, sx2 = X2 + off.X, sy2 = Y2 - off.Y;
    const int32_t r = ClipSegment(sx1, sy1, sx2, sy2, ViewWin.X1, ViewWin.Y1, ViewWin.X2, ViewWin.Y2);
    if (r == kClipRejected || !ShowsOnBitmap(sx1, sy1, sx2, sy2))
        return false;
    // Only a move by the window clip is shifted back, so the caller always gets unshifted ends:
    // offset (5, 3) turns a shifted end at (15, 17) back into (10, 20).
    if (r == kClipMoved) {
        X1 = sx1 - off.X;
        Y1 = sy1 + off.Y;
        X2 = sx2 - off.X;
        Y2 = sy2 + off.Y;
    }
    return true;
}

bool PointInDrawnArea(double X, double Y)
{
    if (BaseShow == 1)
        return PointOutside(X, Y, ViewWin.X1, ViewWin.Y1, ViewWin.X2, ViewWin.Y2) == kClipInside;
    const TDRect& cut = CurViewRect;
    const TDPoint off = DrawnViewOffset();
    return PointOutside(X, Y, cut.X1, cut.Y1, cut.X2, cut.Y2) == kClipInside
           && PointOutside(X + off.X, Y - off.Y, ViewWin.X1, ViewWin.Y1, ViewWin.X2, ViewWin.Y2)
                  == kClipInside;
}

bool BoxInDrawnArea(double X1, double Y1, double X2, double Y2)
{
    const TDRect& win = ViewWin;
    if (BaseShow == 1)
        return RectDisjoint(X1, Y1, X2, Y2, win.X1, win.Y1, win.X2, win.Y2) != kClipRejected;
    const TDRect& cut = CurViewRect;
    const TDPoint off = DrawnViewOffset();
    // A box passes only when it meets both the cut-out and, shifted, the window.
    return RectDisjoint(X1, Y1, X2, Y2, cut.X1, cut.Y1, cut.X2, cut.Y2) != kClipRejected
           && RectDisjoint(X1 + off.X, Y1 - off.Y, X2 + off.X, Y2 - off.Y, win.X1, win.Y1, win.X2,
                           win.Y2)
                  != kClipRejected;
}

bool BoxMayBeDrawn(double X1, double Y1, double X2, double Y2)
{
    const TDRect& area = BaseShow == 1 ? ViewWin : CurViewRect;
    return RectDisjoint(X1, Y1, X2, Y2, area.X1, area.Y1, area.X2, area.Y2) != kClipRejected;
}

const TDashPattern* LineTypeDash(int32_t Type, int32_t Width)
{
    const TDashPattern* pattern = (Printing ? PrDash : Dash).Find(Type);
    return pattern && IsDrawablePattern(*pattern, Width) ? pattern : nullptr;
}
