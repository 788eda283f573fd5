/*
 * Draws one text record: its turned box is built from the base line and SizeY and culled against
 * the area being drawn. A text too small to read is drawn as that box; otherwise LayOutMoji walks
 * the characters and hands each glyph to DrawMojiText, which makes a font for that glyph.
 * Position, zoom and colour come from the render's globals (ViewWin, Zoom, BaseShow, CurViewRect,
 * CurView), so these routines only work once the layout renderer has set them for the current
 * pass. The view's offset is added once, in MojiStart, before layout; DrawMojiText maps through
 * ViewWin without adding it again.
 */
#include "engine/jwwDraw/jwwDrawMoji.h"

#include "engine/UnitClip.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawRules.h"
#include "engine/jwwDraw/jwwDrawMojiCodes.h"
#include "engine/jwwDraw/jwwDrawView.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int32_t kTopAlignedFlags = 32;
// IsTinyMoji divides the bitmap's height by this: on a bitmap 800 pixels high, a text under 2
// pixels tall is tiny.
constexpr double kTinyFraction = 400; // of the bitmap's height

bool IsBlank(const std::string& text)
{
    // Empty text, a single one-byte space, or the two-byte blank compared here: nothing is drawn
    // and no font is made.
    return text.empty() || text == " " || text == "\x81\x40";
}

bool IsItalicCode(int32_t code)
{
    // 10000 .. 19999 are italic only, and 30000 and above are italic and also bold through
    // MojiFont's test for 20000; 20000 .. 29999 fail here and stay upright.
    return code >= 30000 || (code >= 10000 && code <= 19999);
}

// The angle in tenths of a degree, reduced to one turn first: a text turned by 360° + x
// looks as turned by x, and so any angle fits the font's int. One that is no number is upright.
int32_t Escapement(double AngleDeg)
{
    if (!std::isfinite(AngleDeg))
        return 0;
    // fmod keeps the sign: -370° gives -10° and so -100; 725.04° gives 5.04°, and 50.4 rounds to
    // 50.
    return RoundHalfAway(std::fmod(AngleDeg, 360) * 10);
}

TLogFont MojiFont(int32_t FontCode, bool Underline, bool StrikeOut, double SizeY, double SizeX,
                  double AngleDeg, const std::string& FontName)
{
    TLogFont lf;
    // Paper millimetres times Zoom: SizeY 5 at Zoom 4 is 20 pixels. The width is half of SizeX
    // because SizeX is a full-width character's width and the font's width is that of a one-byte
    // one.
    lf.lfHeight = RoundHalfAway(SizeY * Zoom);
    lf.lfWidth = RoundHalfAway(SizeX / 2 * Zoom);
    lf.lfEscapement = Escapement(AngleDeg);
    // Orientation follows the escapement, so each character turns with its base line.
    lf.lfOrientation = lf.lfEscapement;
    lf.lfWeight = FontCode >= 20000 ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = IsItalicCode(FontCode);
    lf.lfUnderline = Underline;
    lf.lfStrikeOut = StrikeOut;
    lf.lfCharSet = DEFAULT_CHARSET;
    // CreateFontIndirect cuts the name to the face-name field's 31 bytes.
    lf.lfFaceName = FontName;
    return lf;
}

bool CornerOutside(const TDPoint& p)
{
    // In a view's pass the corners are tested against the unshifted cut-out, because MojiBox
    // builds them from the record without the view's offset.
    const TDRect& r = BaseShow == 1 ? ViewWin : CurViewRect;
    return PointOutside(p.X, p.Y, r.X1, r.Y1, r.X2, r.Y2) != kClipInside;
}

} // namespace

void DrawMojiText(TCanvas& Canvas, int32_t FontCode, bool Underline, bool StrikeOut, double X,
                  double Y, double SizeY, double SizeX, double AngleDeg, int32_t ColorNo,
                  int32_t Flags, const std::string& FontName, const std::string& Text)
{
    if (IsBlank(Text))
        return;
    // A new font is made for every glyph, since each may differ in size, angle and weight.
    Canvas.Font.Handle = CreateFontIndirect(
        MojiFont(FontCode, Underline, StrikeOut, SizeY, SizeX, AngleDeg, FontName));
    Canvas.SetTextAlign(Flags == kTopAlignedFlags ? TA_LEFT | TA_TOP : TA_LEFT | TA_BOTTOM);
    Canvas.Font.Color = ColorOfNo(ColorNo);
    // From ViewWin directly: the position already carries the view's offset.
    Canvas.TextOut(RoundHalfAway((X - ViewWin.X1) * Zoom), RoundHalfAway(-(Y - ViewWin.Y2) * Zoom),
                   Text);
}

TMojiBox MojiBox(const CDataMoji& Rec)
{
    const double theta = Rec.Angle * std::numbers::pi / 180;
    // The base direction turned by 90° and scaled to SizeY: at Angle 0 it is (0, SizeY), at 90 it
    // is (-SizeY, 0).
    const TDPoint up{-std::sin(theta) * Rec.SizeY, std::cos(theta) * Rec.SizeY};
    // The corners in this order go round the box, so DrawMojiBox can pass them straight to
    // Polygon.
    return {TDPoint{Rec.X1, Rec.Y1}, TDPoint{Rec.X2, Rec.Y2},
            TDPoint{Rec.X2 + up.X, Rec.Y2 + up.Y}, TDPoint{Rec.X1 + up.X, Rec.Y1 + up.Y}};
}

bool MojiBoxOutside(const TMojiBox& Box)
{
    // One corner inside is enough to keep the text.
    for (const TDPoint& p : Box)
        if (!CornerOutside(p))
            return false;
    return true;
}

bool IsTinyMoji(double SizeY)
{
    return BmpSize[kSizeHeight] / kTinyFraction > SizeY * Zoom;
}

void DrawMojiBox(TCanvas& Canvas, const CDataHead& Head, const TMojiBox& Box)
{
    std::array<TPoint, 4> px;
    for (size_t i = 0; i < Box.size(); ++i) {
        TDPoint p;
        SetDPoint(p, Box[i].X, Box[i].Y);
        px[i] = PaperToPx(p);
    }
    SetEntityPen(Canvas, Head); // grey in the base pass
    Canvas.Pen.Style = psSolid;
    Canvas.Polygon(px.data(), static_cast<int>(px.size()));
}

TDPoint MojiStart(const CDataMoji& Rec)
{
    // In the base pass nothing moves; in a view X moves right by OffsetX and Y down by OffsetY: a
    // record at (10, 20) with offset (5, 3) starts at (15, 17).
    const CLayCount* view = BaseShow == 1 ? nullptr : DrawnView();
    if (!view)
        return {Rec.X1, Rec.Y1};
    return {Rec.X1 + view->OffsetX, Rec.Y1 - view->OffsetY};
}

void DrawMoji(TCanvas& Canvas, const CDataMoji& Rec)
{
    if (!IsLayerShown(Rec.Head))
        return;
    const TMojiBox box = MojiBox(Rec);
    // Culling comes before the size test, so boxes of tiny texts that lie outside are not drawn
    // either.
    if (MojiBoxOutside(box))
        return;
    if (IsTinyMoji(Rec.SizeY)) {
        DrawMojiBox(Canvas, Rec.Head, box);
        return;
    }
    // The flags go unchanged to every glyph, where they pick top or bottom alignment.
    const auto flags = static_cast<int32_t>(Rec.Head.Flags);
    // Grey is decided once for the whole text; LayOutMoji then gives every glyph colour 12, which
    // ColorOfNo turns grey.
    LayOutMoji(Rec, MojiStart(Rec), IsGreyInView(Rec.Head), [&](const TMojiGlyph& g) {
        DrawMojiText(Canvas, g.FontCode, g.Underline, g.StrikeOut, g.Pos.X, g.Pos.Y, g.SizeY,
                     g.SizeX, g.AngleDeg, g.ColorNo, flags, Rec.FontName, g.Text);
    });
}
