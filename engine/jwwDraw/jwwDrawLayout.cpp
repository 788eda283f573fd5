/*
 * Renders a whole sheet: the background, the paper and print page outlines, the drawing's own data
 * once, then each shown rectangular view of the current layout, clipped to its rectangle and
 * shifted by its offset. Globals such as OrgPx, BaseShow, CurView and CurViewRect are set along
 * the way, and the draw routines read them. TRenderScope puts OrgPx and BaseShow back however the
 * render ends. A single TBlockBudget is shared by the base pass and every view.
 */
#include "engine/jwwDraw/jwwDrawLayout.h"

#include "engine/UnitClip.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawBlock.h"
#include "engine/jwwDraw/jwwDrawEnko.h"
#include "engine/jwwDraw/jwwDrawMoji.h"
#include "engine/jwwDraw/jwwDrawSen.h"
#include "engine/jwwDraw/jwwDrawSunpou.h"
#include "engine/jwwDraw/jwwDrawView.h"

#include <algorithm>

namespace {

constexpr int32_t kClipRectangle = 1; // ClipKind of a rectangle view

// Puts the render's globals back on every way out, an error included.
class TRenderScope {
public:
    TRenderScope() = default;
    ~TRenderScope()
    {
        // DrawPaperFrame records BaseOrgPx first, so this restores the paper origin of this
        // render.
        OrgPx = BaseOrgPx;
        // The base pass draws in grey with BaseShow 1 and then sets 2 so the views draw in their
        // own colours; this puts back 1 for the next render.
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
    // A null region drops the clip, so anything drawn after the view is not confined to its
    // rectangle.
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
    // These go from ViewWin and Zoom, not OrgPx, which a view may have shifted. Example:
    // ViewWin.X1 = -200, Zoom 2, w 420 gives x pixels -20 and 820.
    const auto px = [](double x) { return RoundHalfAway((x - ViewWin.X1) * Zoom); };
    const auto py = [](double y) { return RoundHalfAway((ViewWin.Y2 - y) * Zoom); };
    canvas.Rectangle(px(-w / 2), py(-h / 2), px(w / 2), py(h / 2));
}

void DrawViewContent(TCanvas& canvas, TPoint p1, TPoint p2, TBlockBudget& budget)
{
    const TRegion region = CreateRectRgn(p1.X, p1.Y, p2.X, p2.Y);
    // A rectangle with no area would clip away everything, so the draw is skipped.
    if (region.IsEmpty())
        return;
    TClipScope clip(canvas, region);
    DrawJwwData(canvas, budget);
}

void DrawView(TCanvas& canvas, const CLayMain& lay, size_t i, TBlockBudget& budget)
{
    const CLayCount& view = lay.Views[i];
    // The view's offset moves the drawing origin in pixels; a positive Y offset moves it down the
    // bitmap.
    OrgPx = {RoundHalfAway(view.OffsetX * Zoom + BaseOrgPx.X),
             RoundHalfAway(view.OffsetY * Zoom + BaseOrgPx.Y)};
    // Only rectangular views are drawn; DrawViews resets OrgPx after any return.
    if (view.ClipKind != kClipRectangle)
        return;
    const CLayShikaku& cut = lay.Shikaku[i];
    CurViewRect = {cut.X1, cut.Y1, cut.X2, cut.Y2};
    // Paper Y grows upward while pixel Y grows downward, so the Y offset is subtracted when the
    // cut is tested against the window.
    if (RectDisjoint(cut.X1 + view.OffsetX, cut.Y1 - view.OffsetY, cut.X2 + view.OffsetX,
                     cut.Y2 - view.OffsetY, ViewWin.X1, ViewWin.Y1, ViewWin.X2, ViewWin.Y2)
        == kClipRejected)
        return;
    const TPoint p1 = PaperToPx({cut.X1, cut.Y1});
    const TPoint p2 = PaperToPx({cut.X2, cut.Y2});
    if (!Printing)
        DrawToolShape(canvas, p1, p2, cut.Kind, lay.ViewIndex);
    DrawViewContent(canvas, p1, p2, budget);
}

void DrawViews(TCanvas& canvas, const CLayMain& lay, TBlockBudget& budget)
{
    if (lay.ViewHigh == 0)
        return;
    // The smallest of the three lists bounds the loop, so unequal lengths never index past any of
    // them.
    const size_t count = std::min({lay.Views.size(), lay.Shikaku.size(), lay.ViewShow.size()});
    for (size_t i = 0; i < count; ++i) {
        if (!lay.ViewShow[i])
            continue;
        CurView = static_cast<int32_t>(i);
        DrawView(canvas, lay, i, budget);
        // Each view starts from the paper origin, not from the previous view's offset.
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

} // namespace

void DrawLayout(TCanvas& Canvas, int64_t Placements)
{
    TRenderScope scope;
    TBlockBudget budget(Placements);
    Painted = false;
    if (!Printing)
        FillBack(Canvas);
    DrawPaperFrame(Canvas);
    if (BaseShow == 1) {
        OrgPx = BaseOrgPx;
        CurView = 0;
        DrawJwwData(Canvas, budget);
        // After the grey base pass, the views draw in their own colours.
        BaseShow = 2;
    }
    if (const CLayMain* lay = CurrentLayout()) {
        DrawViews(Canvas, *lay, budget);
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
    // The pixel of paper point (0, 0): the left edge of ViewWin is at pixel 0, and the top edge as
    // well.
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

void DrawJwwData(TCanvas& Canvas, TBlockBudget& Budget)
{
    // Kinds in drawing order: solids lie under everything, then blocks, lines,
    // arcs, dimensions and texts, and points on top. Nothing after the solids fills.
    for (const CDataSolid& solid : SolidArr)
        DrawSolid(Canvas, solid);
    // DrawSolid leaves a solid brush; the later kinds must not fill their figures.
    Canvas.Brush.Style = bsClear;
    for (const CDataBlock& block : BlockArr)
        DrawBlock(Canvas, block, Budget);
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
