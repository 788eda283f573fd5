/*
 * Maps paper millimetres to bitmap pixels through Zoom and OrgPx, and gives paper codes their
 * sizes. It loads the drawing and fits the view, and draws the editor's transient shapes. The
 * bitmap is three times the paint box each way, so the paint box shows its middle third. LoadJww
 * sets Zoom to 0 and ViewReady; a later ResizeView then runs FitZoom, which computes a fresh Zoom
 * because it is 0, and then ResetViewWin. The order matters because ResetViewWin needs both Zoom
 * and BmpSize. Each shape is drawn with a one-pixel pen, in XOR mode unless the copy offset is
 * added to its code.
 */
#include "engine/jwwDraw/jwwDrawView.h"

#include "engine/UnitClip.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwunit/jwwunit.h"

#include <algorithm>
#include <cmath>

namespace {

// Paper width and height in millimetres.
struct TPaperEntry {
    double Width, Height;
};

// Paper codes 0 .. 14 of the drawing header; 5 .. 7 are no paper and draw as A0.
constexpr TPaperEntry kPapers[] = {
    {1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210},
    {1189, 841}, {1189, 841}, {1189, 841},
    {1682, 1189}, {2378, 1682}, {3364, 2378}, {4756, 3364},
    {10000, 7073}, {50000, 35366}, {100000, 70732},
};
// The highest paper code that is also stored in PaperNo.
constexpr uint32_t kLastIsoCode = 4;

// The paint box is the bitmap's middle third.
int32_t PaintBoxWidth()
{
    // Dividing BmpSize by 3 undoes FitZoom's tripling: a bitmap 1200 pixels wide gives a paint box
    // 400 wide.
    return RoundHalfAway(BmpSize[kSizeWidth] / 3.0);
}
int32_t PaintBoxHeight()
{
    return RoundHalfAway(BmpSize[kSizeHeight] / 3.0);
}

// One pixel wide, solid, unfilled.
void SetShapePen(TCanvas& canvas, TColor color, TPenMode mode)
{
    canvas.Pen = TPen{color, 0, psSolid, mode};
    canvas.Brush.Style = bsClear;
}

void DrawSegment(TCanvas& canvas, TPoint a, TPoint b)
{
    canvas.MoveTo(a.X, a.Y);
    canvas.LineTo(b.X, b.Y);
}

void DrawRect(TCanvas& canvas, TPoint a, TPoint b)
{
    canvas.Rectangle(a.X, a.Y, b.X, b.Y);
}

bool IsHandle(int32_t code)
{
    return (code >= 170 && code <= 174) || (code >= 270 && code <= 274);
}
// The handle under the mouse or being dragged.
bool IsActiveHandle(int32_t code)
{
    // Handle 171 is active; 170 is not.
    return IsHandle(code) && code % 10 != 0;
}

// View ViewNo's frame moved by P2 - P1, in paint-box pixels.
void DrawMovedView(TCanvas& canvas, TPoint p1, TPoint p2, int32_t viewNo)
{
    const CLayMain* layout = CurrentLayout();
    if (!layout)
        return;
    const CLayMain& lay = *layout;
    if (viewNo < 0 || static_cast<size_t>(viewNo) >= std::min(lay.Views.size(), lay.Shikaku.size()))
        return;
    const CLayCount& view = lay.Views[viewNo];
    const CLayShikaku& cut = lay.Shikaku[viewNo];
    TPoint a = PaperToPx({cut.X1 + view.OffsetX, cut.Y1 - view.OffsetY});
    TPoint b = PaperToPx({cut.X2 + view.OffsetX, cut.Y2 - view.OffsetY});
    // The shift is P2 - P1 less one paint-box width and height. P1 (10, 10) and P2 (430, 310) with
    // a 400 x 300 paint box move the frame by (20, 0).
    const int32_t dx = p2.X - p1.X - PaintBoxWidth();
    const int32_t dy = p2.Y - p1.Y - PaintBoxHeight();
    DrawRect(canvas, {a.X + dx, a.Y + dy}, {b.X + dx, b.Y + dy});
}

void DrawStretchedLine(TCanvas& canvas, TPoint p1, TPoint p2, int32_t width, int32_t height)
{
    // The line is extended to the edges of the rectangle 0 .. width by 0 .. height before it is
    // drawn.
    ExtendLineToRectPx(p1, p2, 0, height, width, 0);
    DrawSegment(canvas, p1, p2);
}

} // namespace

void SetDPoint(TDPoint& P, double X, double Y)
{
    P = {X, Y};
}

TPoint PaperToPx(const TDPoint& P)
{
    // Y is negated so that paper Y, which grows upward, becomes pixel Y, which grows downward.
    return {RoundScaledHalfAway(P.X, Zoom, OrgPx.X), RoundScaledHalfAway(-P.Y, Zoom, OrgPx.Y)};
}

void SetPaperSize(uint32_t Code)
{
    const TPaperEntry& paper = Code < std::size(kPapers) ? kPapers[Code] : kPapers[0];
    PaperSize[kSizeWidth] = paper.Width;
    PaperSize[kSizeHeight] = paper.Height;
    // For codes above 4, PaperNo keeps its previous value.
    if (Code <= kLastIsoCode)
        PaperNo = static_cast<int32_t>(Code);
}

bool LoadJww(const std::string& FileName)
{
    // The flags are cleared before reading. If the reader raises an error, ViewReady and Zoom are
    // left untouched.
    Gesture = false;
    ZoomRectShown = false;
    const bool read = ReadJwwFile(FileName);
    ViewReady = true;
    // A Zoom of 0 makes the next FitZoom compute the fit afresh.
    Zoom = 0.0;
    return read;
}

void ResizeView(TViewPaintBox& PaintBox)
{
    if (!ViewReady || PaintBox.Width() <= 0 || PaintBox.Height() <= 0)
        return;
    // FitZoom must come first, since ResetViewWin reads the Zoom and BmpSize it sets.
    FitZoom(PaintBox);
    ResetViewWin();
    PaintBox.Invalidate();
}

void FitZoom(const TViewPaintBox& PaintBox)
{
    const int w = PaintBox.Width();
    const int h = PaintBox.Height();
    if (w <= 0 || h <= 0)
        return;
    BmpSize[kSizeHeight] = 3 * h;
    BmpSize[kSizeWidth] = 3 * w;
    // A Zoom the user has already set survives resizes. From 0, an 800 x 600 paint box on A3 (420
    // x 297) gives min(1.905, 2.020) = 1.905 pixels per millimetre.
    if (Zoom == 0.0)
        Zoom = std::min(static_cast<double>(w) / PaperSize[kSizeWidth],
                        static_cast<double>(h) / PaperSize[kSizeHeight]);
}

void ResetViewWin()
{
    if (Zoom == 0.0)
        return;
    // A bitmap 2400 pixels wide at Zoom 2 gives a half-width of 600 mm about the paper origin.
    const double halfW = BmpSize[kSizeWidth] / 2.0 / Zoom;
    const double halfH = BmpSize[kSizeHeight] / 2.0 / Zoom;
    ViewWin = {-halfW, -halfH, halfW, halfH};
}

void DrawZoomFrame(TCanvas& Canvas, TPoint P1, TPoint P2)
{
    SetShapePen(Canvas, static_cast<TColor>(ZoomFrameColor), pmXor);
    DrawRect(Canvas, P1, P2);
}

void DrawTransFrame(TCanvas& Canvas, TPoint P1, TPoint P2)
{
    SetShapePen(Canvas, static_cast<TColor>(TransColor), pmXor);
    DrawRect(Canvas, P1, P2);
}

void DrawToolShape(TCanvas& Canvas, TPoint P1, TPoint P2, int32_t Code, int32_t ViewNo)
{
    // Only codes strictly above 1000 are copy mode. For example, 1200 draws a rectangle in copy
    // mode.
    const bool copy = Code > kShapeCopyMode;
    if (copy)
        Code -= kShapeCopyMode;
    const int32_t color = IsActiveHandle(Code) ? TransColor : LayColor;
    SetShapePen(Canvas, static_cast<TColor>(color), copy ? pmCopy : pmXor);
    if (IsHandle(Code)) {
        // A handle is two circles about P1, of radius 4 and 8; P2 is not used.
        DrawHandleCircle(Canvas, P1, 4);
        DrawHandleCircle(Canvas, P1, 8);
        return;
    }
    switch (Code) {
    case kShapeRect:
        DrawRect(Canvas, P1, P2);
        break;
    case kShapeCircle: {
        // The radius is the pixel distance from P1 to P2, rounded.
        const int32_t r = RoundHalfAway(PointDistance(P1.X, P1.Y, P2.X, P2.Y));
        Canvas.Ellipse(P1.X - r, P1.Y + r, P1.X + r, P1.Y - r);
        break;
    }
    case kShapeLine:
        DrawStretchedLine(Canvas, P1, P2, PaintBoxWidth(), PaintBoxHeight());
        break;
    case kShapeLineBitmap:
        DrawStretchedLine(Canvas, P1, P2, BmpSize[kSizeWidth], BmpSize[kSizeHeight]);
        break;
    case kShapeMovedView:
        DrawMovedView(Canvas, P1, P2, ViewNo);
        break;
    case kShapeSegment:
        DrawSegment(Canvas, P1, P2);
        break;
    // Unknown codes draw nothing, but the pen has already been set.
    default:
        break;
    }
}

void DrawHandleCircle(TCanvas& Canvas, TPoint C, int32_t R)
{
    // This holds only when Zoom is below 1. R 8 at Zoom 0.5 becomes 4.
    if (R > R * Zoom)
        R = RoundHalfAway(R * Zoom);
    // The brush is cleared here too, so the circle is unfilled even when called without
    // SetShapePen.
    Canvas.Brush.Style = bsClear;
    Canvas.Ellipse(C.X - R, C.Y - R, C.X + R, C.Y + R);
}
