/*
 * Draws one dimension: DrawSunpou checks the dimension's own layer, then DrawSunpouSen draws the
 * line and DrawSunpouMoji the text. The line is clipped in paper millimetres before it is turned
 * into pixels. The text is skipped when its box lies outside, is only its box when tiny on the
 * screen, and otherwise goes out one character at a time, each at a pen position carried along the
 * text's angle.
 */
#include "engine/jwwDraw/jwwDrawSunpou.h"

#include "engine/UnitFunc/UnitFuncSjis.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawRules.h"
#include "engine/jwwDraw/jwwDrawMoji.h"
#include "engine/jwwDraw/jwwDrawView.h"

#include <cmath>
#include <numbers>

namespace {

void DrawSunpouMoji(TCanvas& canvas, const CDataMoji& moji)
{
    const TMojiBox box = MojiBox(moji);
    if (MojiBoxOutside(box))
        return;
    if (IsTinyMoji(moji.SizeY) && !Printing) {
        DrawMojiBox(canvas, moji.Head, box);
        return;
    }
    // The stored angle is in degrees; cos and sin need radians.
    const double theta = moji.Angle * std::numbers::pi / 180;
    const double dirX = std::cos(theta), dirY = std::sin(theta);
    // When IsGreyInView holds for the head, colour number 12 replaces the entity's own colour for
    // every character.
    const int32_t colorNo = IsGreyInView(moji.Head) ? 12 : moji.Head.ColorNo;
    const auto fontCode = static_cast<int32_t>(moji.MojiKind);
    TDPoint pos = MojiStart(moji);
    const int32_t count = MojiLength(moji.Text);
    // Characters are counted from 1 up to MojiLength, one MojiAt string per step.
    for (int32_t i = 1; i <= count; ++i) {
        const std::string ch = MojiAt(moji.Text, i);
        DrawMojiText(canvas, fontCode, false, false, pos.X, pos.Y, moji.SizeY, moji.SizeX,
                     moji.Angle, colorNo, moji.Head.Flags, moji.FontName, ch);
        // A character moves the pen by its byte count times half of size plus spacing. With SizeX
        // 3 and Spacing 1, a two-byte character advances 4 and a one-byte character 2.
        const double advance = ByteLen(ch) * (moji.SizeX + moji.Spacing) / 2;
        pos = {pos.X + advance * dirX, pos.Y + advance * dirY};
    }
}

} // namespace

void DrawSunpouSen(TCanvas& Canvas, const CDataSunpou& Rec)
{
    SetEntityPen(Canvas, Rec.Sen.Head);
    double x1 = Rec.Sen.X1, y1 = Rec.Sen.Y1, x2 = Rec.Sen.X2, y2 = Rec.Sen.Y2;
    // ClipToDrawnArea narrows the four coordinates in place; false means no part of the line is
    // left to draw.
    if (!ClipToDrawnArea(x1, y1, x2, y2))
        return;
    const TPoint p1 = PaperToPx({x1, y1});
    const TPoint p2 = PaperToPx({x2, y2});
    Canvas.MoveTo(p1.X, p1.Y);
    Canvas.LineTo(p2.X, p2.Y);
}

void DrawSunpou(TCanvas& Canvas, const CDataSunpou& Rec)
{
    if (!IsLayerShown(Rec.Head))
        return;
    DrawSunpouSen(Canvas, Rec);
    DrawSunpouMoji(Canvas, Rec.Moji);
}
