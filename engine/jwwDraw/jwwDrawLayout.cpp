#include "engine/jwwDraw/jwwDrawLayout.h"

#include "engine/PathUtils.h"
#include "engine/UnitClip.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawBlock.h"
#include "engine/jwwDraw/jwwDrawEnko.h"
#include "engine/jwwDraw/jwwDrawMoji.h"
#include "engine/jwwDraw/jwwDrawSen.h"
#include "engine/jwwDraw/jwwDrawSunpou.h"
#include "engine/jwwDraw/jwwDrawView.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int32_t kClipRectangle = 1; // ClipKind of a rectangle view
constexpr size_t kLayerCount = 16;    // layers per group and groups per view

// Puts the render's globals back on every way out, an error included.
class TRenderScope {
public:
    TRenderScope() = default;
    ~TRenderScope()
    {
        OrgPx = BaseOrgPx;
        if (BaseShow == 2)
            BaseShow = 1;
    }
    TRenderScope(const TRenderScope&) = delete;
    TRenderScope& operator=(const TRenderScope&) = delete;
};

// The view's region as the canvas's clip while its content is drawn.
class TClipScope {
public:
    TClipScope(TCanvas& canvas, const TRegion& region) : canvas_(canvas)
    {
        canvas_.SelectClipRgn(&region);
    }
    ~TClipScope() { canvas_.SelectClipRgn(nullptr); }
    TClipScope(const TClipScope&) = delete;
    TClipScope& operator=(const TClipScope&) = delete;

private:
    TCanvas& canvas_;
};

// The outline of a sheet of w x h mm centred on the paper's centre, each pixel
// computed from ViewWin directly.
void DrawSheetOutline(TCanvas& canvas, double w, double h)
{
    const auto px = [](double x) { return RoundHalfAway((x - ViewWin.X1) * Zoom); };
    const auto py = [](double y) { return RoundHalfAway((ViewWin.Y2 - y) * Zoom); };
    canvas.Rectangle(px(-w / 2), py(-h / 2), px(w / 2), py(h / 2));
}

const JwwGroup* ViewGroup(const CLayCount& view, uint16_t group)
{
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
    if (Printing)
        return PrPenColor.InRange(no)
                   ? std::optional<TDevicePen>({static_cast<TColor>(PrPenColor[no]), PrPenWidth[no]})
                   : std::nullopt;
    return PenColor.InRange(no)
               ? std::optional<TDevicePen>({static_cast<TColor>(PenColor[no]), PenWidth[no]})
               : std::nullopt;
}

TDPoint DrawnViewOffset()
{
    const CLayCount* view = DrawnView();
    return view ? TDPoint{view->OffsetX, view->OffsetY} : TDPoint{};
}

void DrawViewContent(TCanvas& canvas, TPoint p1, TPoint p2)
{
    const TRegion region = CreateRectRgn(p1.X, p1.Y, p2.X, p2.Y);
    if (region.IsEmpty())
        return;
    TClipScope clip(canvas, region);
    DrawJwwData(canvas);
}

void DrawView(TCanvas& canvas, const CLayMain& lay, size_t i)
{
    const CLayCount& view = lay.Views[i];
    OrgPx = {RoundHalfAway(view.OffsetX * Zoom + BaseOrgPx.X),
             RoundHalfAway(view.OffsetY * Zoom + BaseOrgPx.Y)};
    if (view.ClipKind != kClipRectangle)
        return;
    const CLayShikaku& cut = lay.Shikaku[i];
    CurViewRect = {cut.X1, cut.Y1, cut.X2, cut.Y2};
    if (RectDisjoint(cut.X1 + view.OffsetX, cut.Y1 - view.OffsetY, cut.X2 + view.OffsetX,
                     cut.Y2 - view.OffsetY, ViewWin.X1, ViewWin.Y1, ViewWin.X2, ViewWin.Y2)
        == kClipRejected)
        return;
    const TPoint p1 = PaperToPx({cut.X1, cut.Y1});
    const TPoint p2 = PaperToPx({cut.X2, cut.Y2});
    if (!Printing)
        DrawToolShape(canvas, p1, p2, cut.Kind, lay.ViewIndex);
    DrawViewContent(canvas, p1, p2);
}

void DrawViews(TCanvas& canvas, const CLayMain& lay)
{
    if (lay.ViewHigh == 0)
        return;
    const size_t count = std::min({lay.Views.size(), lay.Shikaku.size(), lay.ViewShow.size()});
    for (size_t i = 0; i < count; ++i) {
        if (!lay.ViewShow[i])
            continue;
        CurView = static_cast<int32_t>(i);
        DrawView(canvas, lay, i);
        OrgPx = BaseOrgPx;
    }
}

// Infinite lines across the whole bitmap, XOR over everything.
void DrawConstructionLines(TCanvas& canvas, const CLayMain& lay)
{
    if (Printing)
        return;
    for (const CLaySen& sen : lay.Sen)
        DrawToolShape(canvas, PaperToPx({sen.X1, sen.Y1}), PaperToPx({sen.X2, sen.Y2}),
                      kShapeLineBitmap, lay.ViewIndex);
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
    return (ClipOutcode(X1, Y1, w.X1, w.Y1, w.X2, w.Y2) & ClipOutcode(X2, Y2, w.X1, w.Y1, w.X2, w.Y2)) == 0;
}

} // namespace

void DrawLayout(TCanvas& Canvas)
{
    TRenderScope scope;
    Painted = false;
    if (!Printing)
        FillBack(Canvas);
    DrawPaperFrame(Canvas);
    if (BaseShow == 1) {
        OrgPx = BaseOrgPx;
        CurView = 0;
        DrawJwwData(Canvas);
        BaseShow = 2;
    }
    if (const CLayMain* lay = CurrentLayout()) {
        DrawViews(Canvas, *lay);
        DrawConstructionLines(Canvas, *lay);
    }
}

void FillBack(TCanvas& Canvas)
{
    const auto back = static_cast<TColor>(BackColor);
    Canvas.Pen = TPen{back, 1, psSolid, pmCopy};
    Canvas.Brush = TBrush{back, bsSolid};
    Canvas.Rectangle(0, 0, BmpSize[kSizeWidth], BmpSize[kSizeHeight]);
}

void DrawPaperFrame(TCanvas& Canvas)
{
    OrgPx = {RoundHalfAway((0 - ViewWin.X1) * Zoom), RoundHalfAway(ViewWin.Y2 * Zoom)};
    BaseOrgPx = OrgPx;
    if (Printing)
        return;
    Canvas.Pen.Color = static_cast<TColor>(PenColor[9]);
    Canvas.Brush.Style = bsClear;
    DrawSheetOutline(Canvas, PaperSize[kSizeWidth], PaperSize[kSizeHeight]);
    // A print factor of 0 has no page to show.
    if (PrintPreview && PrintBairitu > 0)
        DrawSheetOutline(Canvas, PrPageSize[kSizeWidth] / PrintBairitu,
                         PrPageSize[kSizeHeight] / PrintBairitu);
}

void DrawJwwData(TCanvas& Canvas)
{
    // Kinds in drawing order: solids lie under everything, then blocks, lines,
    // arcs, dimensions and texts, and points on top. Nothing after the solids fills.
    for (const CDataSolid& solid : SolidArr)
        DrawSolid(Canvas, solid);
    Canvas.Brush.Style = bsClear;
    for (const CDataBlock& block : BlockArr)
        DrawBlock(Canvas, block);
    for (const CDataSen& sen : SenArr)
        DrawSen(Canvas, sen);
    for (const CDataEnko& enko : EnkoArr)
        DrawEnko(Canvas, enko, false);
    for (const CDataSunpou& sunpou : SunpouArr)
        DrawSunpou(Canvas, sunpou);
    for (const CDataMoji& moji : MojiArr)
        DrawMoji(Canvas, moji);
    for (const CDataTen& ten : TenArr)
        DrawTen(Canvas, ten);
}

const CLayCount* DrawnView()
{
    const CLayMain* lay = CurrentLayout();
    if (!lay || CurView < 0 || static_cast<size_t>(CurView) >= lay->Views.size())
        return nullptr;
    return &lay->Views[CurView];
}

bool IsGreyInView(const CDataHead& Head)
{
    const CLayCount* view = DrawnView();
    const JwwGroup* g = view ? ViewGroup(*view, Head.Group) : nullptr;
    if (!g)
        return false;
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
    if (BaseShow == 1 || IsGreyInView(Head))
        pen.Color = static_cast<TColor>(GrayColor);
}

TColor ColorOfNo(int32_t ColorNo)
{
    if (BaseShow == 1 || ColorNo == 12)
        return static_cast<TColor>(GrayColor);
    if (ColorNo >= 100 && ColorNo <= 356)
        return JwwHeader.ExtColorDef[ColorNo - 100].Color;
    const auto device = ColorNo >= 1 && ColorNo <= 10 ? DevicePen(ColorNo) : std::nullopt;
    return (device ? device : DevicePen(1))->Color;
}

bool IsLayerShown(const CDataHead& Head)
{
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
    if (ClipSegment(X1, Y1, X2, Y2, cut.X1, cut.Y1, cut.X2, cut.Y2) == kClipRejected)
        return false;
    const TDPoint off = DrawnViewOffset();
    double sx1 = X1 + off.X, sy1 = Y1 - off.Y, sx2 = X2 + off.X, sy2 = Y2 - off.Y;
    const int32_t r = ClipSegment(sx1, sy1, sx2, sy2, ViewWin.X1, ViewWin.Y1, ViewWin.X2, ViewWin.Y2);
    if (r == kClipRejected || !ShowsOnBitmap(sx1, sy1, sx2, sy2))
        return false;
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
    return RectDisjoint(X1, Y1, X2, Y2, cut.X1, cut.Y1, cut.X2, cut.Y2) != kClipRejected
           && RectDisjoint(X1 + off.X, Y1 - off.Y, X2 + off.X, Y2 - off.Y, win.X1, win.Y1, win.X2,
                           win.Y2)
                  != kClipRejected;
}

const TDashPattern* LineTypeDash(int32_t Type, int32_t Width)
{
    const TDashPattern* pattern = (Printing ? PrDash : Dash).Find(Type);
    return pattern && IsDrawablePattern(*pattern, Width) ? pattern : nullptr;
}
