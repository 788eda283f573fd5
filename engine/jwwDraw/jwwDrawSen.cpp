/*
 * Draws the drawing's line segments and points for the pass being rendered. A segment is checked
 * for visibility and clipped to the drawn area in paper millimetres, then mapped to pixels and
 * drawn solid, dashed by walking a captured path with the line type's pattern, or as a random
 * zigzag whose pitch, amplitude and left/right pattern come from the line-type tables. A point is
 * a filled disc 0.6 mm across. Pen, colour and culling all come from jwwDrawRules, so the render's
 * globals must already describe the current pass.
 */
#include "engine/jwwDraw/jwwDrawSen.h"

#include "engine/PathUtils.h"
#include "engine/TABPGDLG.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawRules.h"
#include "engine/jwwDraw/jwwDrawView.h"

#include <cmath>
#include <vector>

namespace {

constexpr int32_t kAuxColor = 9;      // auxiliary lines: screen only
constexpr int32_t kLastLineType = 64; // types above are not drawn
constexpr double kPointHalf = 0.3;    // half-size of a point's disc, mm
constexpr size_t kRandomPatternLength = 32;

bool IsSolidType(int32_t type)
{
    return type == 1 || type == 31;
}
bool IsRandomType(int32_t type)
{
    return type >= 11 && type <= 15;
}

void DrawSolid(TCanvas& canvas, TPoint p1, TPoint p2)
{
    canvas.MoveTo(p1.X, p1.Y);
    canvas.LineTo(p2.X, p2.Y);
}

// The segment laid into the canvas's path, captured and walked dash by dash.
void DrawDashed(TCanvas& canvas, TPoint p1, TPoint p2, const TDashPattern& pattern)
{
    canvas.BeginPath();
    canvas.MoveTo(p1.X, p1.Y);
    canvas.LineTo(p2.X, p2.Y);
    canvas.EndPath();
    TPath path;
    path.LoadFromCanvas(canvas);
    path.DrawPattern(canvas, canvas.Pen.Color, canvas.Pen.Width, pattern, true);
}

int32_t RoundEven(double v)
{
    return RoundHalfEven(v);
}

// Pattern position k (1-based, 1 .. 32 over and over) puts the point left of the way.
bool ZigToLeft(const std::string& pattern, size_t i)
{
    const size_t k = (i - 1) % kRandomPatternLength;
    // Position 33 reads index 0 again; an index past the end of a shorter pattern counts as right.
    return k < pattern.size() && pattern[k] == '1';
}

} // namespace

void DrawSen(TCanvas& Canvas, const CDataSen& Rec)
{
    // Auxiliary lines are skipped only on paper; the screen still shows them.
    if (Printing && Rec.Head.ColorNo == kAuxColor)
        return;
    if (!IsLayerShown(Rec.Head))
        return;
    double x1 = Rec.X1, y1 = Rec.Y1, x2 = Rec.X2, y2 = Rec.Y2;
    if (!ClipToDrawnArea(x1, y1, x2, y2))
        return;
    const TPoint p1 = PaperToPx({x1, y1});
    const TPoint p2 = PaperToPx({x2, y2});
    SetEntityPen(Canvas, Rec.Head);
    Canvas.Brush.Style = bsClear;
    const int32_t type = Rec.Head.PenStyle;
    if (type > kLastLineType)
        return;
    if (IsRandomType(type)) {
        DrawRandomLine(Canvas, p1, p2, type);
        return;
    }
    // Types 1 and 31 are always solid; any other type without a usable pattern at the pen's width
    // falls back to solid.
    const TDashPattern* pattern = IsSolidType(type) ? nullptr : LineTypeDash(type, Canvas.Pen.Width);
    if (pattern)
        DrawDashed(Canvas, p1, p2, *pattern);
    else
        DrawSolid(Canvas, p1, p2);
}

void DrawRandomLine(TCanvas& Canvas, TPoint P1, TPoint P2, int32_t Style)
{
    const double pitch = Printing ? PrLtypePitch[Style] : LtypePitch[Style];
    const double amp = Printing ? PrRandAmp[Style] : RandAmp[Style];
    // Pitch and amplitude are pixels from the printer or screen table, rounded half to even for
    // the steps: a pitch of 2.5 steps by 2.
    const int32_t pr = RoundEven(pitch);
    const int32_t ar = RoundEven(amp);
    const double length = PointDistance(P1.X, P1.Y, P2.X, P2.Y);
    // The count uses the unrounded pitch: length 30 with pitch 12 gives 2 steps, while length 20
    // gives 1 and so a straight line.
    const double n = pr > 0 ? std::trunc(length / pitch) : 0;
    if (n < 2) {
        const TPoint straight[] = {P1, P2};
        Canvas.Polyline(straight, 2);
        return;
    }
    const double theta = LineAngle(P1.X, P1.Y, P2.X, P2.Y);
    const double c = std::cos(theta), s = std::sin(theta);
    const std::string& pattern = LtypePat[Style];
    const auto count = static_cast<size_t>(n);
    std::vector<TPoint> q(count + 1);
    // The ends stay on the true end points; only the inner points move off the line.
    q.front() = P1;
    q.back() = P2;
    for (size_t i = 1; i < count; ++i) {
        const int32_t bx = RoundEven(P1.X + static_cast<double>(i) * pr * c);
        const int32_t by = RoundEven(P1.Y + static_cast<double>(i) * pr * s);
        const double side = ZigToLeft(pattern, i) ? 1 : -1;
        // (s, -c) is perpendicular to the line's direction; side 1 adds it times the amplitude and
        // -1 subtracts it.
        q[i] = {RoundEven(bx + side * ar * s), RoundEven(by - side * ar * c)};
    }
    Canvas.Polyline(q.data(), static_cast<int>(q.size()));
}

void DrawTen(TCanvas& Canvas, const CDataTen& Rec)
{
    if (!IsLayerShown(Rec.Head))
        return;
    if (!PointInDrawnArea(Rec.X, Rec.Y))
        return;
    SetEntityPen(Canvas, Rec.Head);
    // The disc is filled with the pen's colour, so a grey pen gives a grey disc.
    Canvas.Brush = TBrush{Canvas.Pen.Color, bsSolid};
    if (BaseShow == 1) {
        Canvas.Pen.Color = static_cast<TColor>(GrayColor);
        Canvas.Brush.Color = static_cast<TColor>(GrayColor);
    }
    // The disc reaches 0.3 mm each way from the point.
    const TPoint a = PaperToPx({Rec.X - kPointHalf, Rec.Y - kPointHalf});
    const TPoint b = PaperToPx({Rec.X + kPointHalf, Rec.Y + kPointHalf});
    // A point whose Temporary is not 0 still sets the pen and brush but draws nothing.
    if (Rec.Temporary == 0)
        Canvas.Ellipse(a.X, a.Y, b.X, b.Y);
}
