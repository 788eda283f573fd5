/*
 * Lays out one text character by character without drawing: TMojiWriter holds the position, size,
 * spacing, font code, colour and styles and walks the text from its first character to its last,
 * handing each drawable character to the caller's function as a TMojiGlyph. Before the walk,
 * MojiTailRules strips the trailing dot and caret rules from the text and works out the spacing
 * and width they impose, which Run writes back at every position. A "^" whose code applies is not
 * drawn, and its code letter (and any argument) is deleted from the text, so the next position
 * reads the character after it. Codes that move or shrink one character save the position and
 * size, and DrawCur puts them back once that character is drawn.
 */
#include "engine/jwwDraw/jwwDrawMojiCodes.h"

#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitFunc/UnitFuncSjis.h"

#include <cmath>
#include <numbers>

namespace {

TDPoint operator+(TDPoint a, TDPoint b)
{
    return {a.X + b.X, a.Y + b.Y};
}

TDPoint operator*(double k, TDPoint v)
{
    return {k * v.X, k * v.Y};
}

// The share that a spacing rule takes off or adds; none when the divisor would be
// 0 or less (too few characters are left), so the record's value stays.
double RuleShare(double dividend, double divisor)
{
    return divisor > 0 ? dividend / divisor : 0;
}

// Font codes add up in 32 bits and wrap: a drawing's font code has no bound.
int32_t AddToCode(int32_t code, int32_t add)
{
    return static_cast<int32_t>(static_cast<uint32_t>(code) + static_cast<uint32_t>(add));
}

// The drawing state of one text while its positions are walked.
class TMojiWriter {
public:
    TMojiWriter(const CDataMoji& Rec, TDPoint Start, bool Grey);
    void Run(const TMojiDraw& Draw);

private:
    // Steps of the codes "o" and "w".
    void MojiNextChar();
    void MojiResetChar();
    void MojiCharOffset();

    // A one-byte character takes half of width plus spacing, a two-byte one all of it: SizeX 4 and
    // spacing 1 give 2.5 and 5.
    double Advance(const std::string& Ch) const { return ByteLen(Ch) * (sizeX_ + spacing_) / 2; }
    void PairSteps();
    // Applies the code of letter N after a "^" at position i_; false when the
    // code's condition does not hold and the characters stand as they are.
    bool ApplyCode(int32_t Code);
    void ShiftBack(double Factor);
    void HalfCell(double Raise);
    void DrawCur(const TMojiDraw& Draw);

    const CDataMoji& rec_;
    // Its spacing and width are written back to spacing_ and sizeX_ at the start of every
    // position, so they hold for each character unless a code changes them for that one alone.
    TMojiTailRules tail_;
    bool grey_;
    bool vertical_;
    // Unit vectors along the base line and to its left, from Rec.Angle; every move is a multiple
    // of one of them.
    TDPoint dir_, up_;

    std::string text_;
    TDPoint pos_;
    double sizeX_, sizeY_, spacing_;
    int32_t fontCode_;
    int32_t colorNo_;
    bool underline_ = false, strikeOut_ = false, codesOn_ = true;
    // Set by codes that move or shrink only the next character; DrawCur puts the position back
    // once that character is drawn.
    TDPoint savedPos_{};
    bool restorePos_ = false;
    double savedSizeX_ = 0, savedSizeY_ = 0;
    bool restoreSize_ = false;
    // halfCell_ records that the last code made a half-size cell, so a following shift back uses
    // half a width; pairPending_ and pairSecond_ carry the two small characters of the inside-pair
    // code over two positions.
    bool halfCell_ = false, pairPending_ = false, pairSecond_ = false;

    // The characters around position i_ as read at its start.
    int32_t i_ = 0;
    // Refilled at the top of each position: p_ the character before, cur_ the current one, n2_ and
    // n3_ two and three ahead; the one right after, the code letter, is a local in Run.
    std::string p_, cur_, n2_, n3_;
};

TMojiWriter::TMojiWriter(const CDataMoji& Rec, TDPoint Start, bool Grey)
    : rec_(Rec), tail_(MojiTailRules(Rec.Text, Rec.SizeX, Rec.Spacing)), grey_(Grey),
      vertical_(IsMojiVertical(Rec.Head.Flags)), text_(tail_.Text), pos_(Start), sizeX_(Rec.SizeX),
      sizeY_(Rec.SizeY), spacing_(Rec.Spacing), fontCode_(static_cast<int32_t>(Rec.MojiKind)),
      colorNo_(Rec.Head.ColorNo)
{
    // At 90° dir_ is (0, 1) and up_ is (-1, 0).
    const double theta = Rec.Angle * std::numbers::pi / 180;
    dir_ = {std::cos(theta), std::sin(theta)};
    up_ = {-std::sin(theta), std::cos(theta)};
}

void TMojiWriter::Run(const TMojiDraw& Draw)
{
    // The count is taken before any code deletes characters; positions are 1-based, so i_ - 1
    // reads the character before.
    const int32_t count = MojiLength(text_);
    for (i_ = 1; i_ <= count; ++i_) {
        p_ = MojiAt(text_, i_ - 1);
        cur_ = MojiAt(text_, i_);
        const std::string letter = MojiAt(text_, i_ + 1);
        n2_ = MojiAt(text_, i_ + 2);
        n3_ = MojiAt(text_, i_ + 3);
        if (tail_.DotWeight != 0)
            spacing_ = tail_.DotSpacing;
        if (tail_.CaretDigit != 0) {
            spacing_ = tail_.CaretSpacing;
            sizeX_ = tail_.CaretSizeX;
        }
        PairSteps();
        // An unknown letter, or a code whose condition fails, leaves the caret to be drawn as an
        // ordinary character.
        if (cur_ == "^" && ApplyCode(MojiEscapeCode(letter)))
            cur_.clear();
        if (!cur_.empty())
            DrawCur(Draw);
    }
}

void TMojiWriter::PairSteps()
{
    if (pairSecond_) {
        pairSecond_ = false;
        pos_ = savedPos_;
        restoreSize_ = restorePos_ = true;
        // Second small character of a pair: back to the saved position, then one advance back plus
        // half a width forward and a quarter height up, at half size; with SizeX 4 and spacing 1
        // that is 3 back.
        pos_ = pos_ + (-(sizeX_ + spacing_) + sizeX_ / 2) * dir_ + (sizeY_ / 4) * up_;
        sizeX_ /= 2;
        sizeY_ /= 2;
    }
    if (pairPending_) {
        pairPending_ = false;
        pairSecond_ = true;
        // First small character: a quarter of the previous character's width in full-width units
        // forward and a quarter height up, at half size; DrawCur then restores the size saved by
        // the code.
        pos_ = pos_ + (ByteLen(p_) * sizeX_ / 4) * dir_ + (sizeY_ / 4) * up_;
        sizeX_ /= 2;
        sizeY_ /= 2;
    }
}

bool TMojiWriter::ApplyCode(int32_t Code)
{
    // The codes-on letter is honoured while codes are off; a second one while they are on is no
    // code.
    if (Code == kMojiCodesOn) {
        if (codesOn_)
            return false;
        codesOn_ = true;
        MojiDelete(text_, i_ + 1, 1);
        return true;
    }
    // While codes are off every other code fails and its caret is drawn as text.
    if (!codesOn_)
        return false;
    switch (Code) {
    case kMojiItalic: fontCode_ = AddToCode(fontCode_, 10000); break;
    case kMojiBold: fontCode_ = AddToCode(fontCode_, 20000); break;
    case kMojiStrikeOut: strikeOut_ = true; break;
    case kMojiUnderline: underline_ = true; break;
    case kMojiColor: {
        // The digit sits two places ahead, after the letter; the letter and the digit are both
        // deleted.
        const auto digit = MojiDigit(n2_);
        if (!digit)
            return false;
        colorNo_ = *digit;
        MojiDelete(text_, i_ + 1, 2);
        return true;
    }
    case kMojiPlain:
        underline_ = strikeOut_ = false;
        fontCode_ = DecimalDigit(fontCode_, 1);
        break;
    case kMojiCodesOff: codesOn_ = false; break;
    case kMojiOverstrike:
        savedPos_ = pos_;
        restorePos_ = true;
        // The next character is drawn one of its own advances back, over the previous one, and the
        // position returns afterwards.
        pos_ = pos_ + (-Advance(n2_)) * dir_;
        break;
    case kMojiBack6:
    case kMojiBack7:
        // At the first position there is no character to move back over.
        if (i_ < 2)
            return false;
        ShiftBack(Code == kMojiBack6 ? 0.6 : 0.7);
        break;
    case kMojiHalfMid:
    case kMojiHalfUp:
    case kMojiHalfDown:
        if (n2_.empty())
            return false;
        if (Code == kMojiHalfMid)
            halfCell_ = true;
        // Raise is a share of the full height: 0.25 centres the half-size character, 0.5 puts it
        // at the top, 0 on the base line.
        HalfCell(Code == kMojiHalfMid ? 0.25 : Code == kMojiHalfUp ? 0.5 : 0);
        break;
    case kMojiInside:
        MojiNextChar();
        MojiCharOffset();
        sizeX_ /= 2;
        sizeY_ /= 2;
        // Returns before the shared delete, since MojiNextChar has already removed the letter.
        return true;
    case kMojiInsidePair:
        if (ByteLen(n2_) != 1)
            return false;
        MojiResetChar();
        MojiNextChar();
        // A one-byte character followed by a two-byte one is drawn small on its own; otherwise the
        // next two positions are drawn as a small pair.
        if (ByteLen(n3_) == 2) {
            MojiCharOffset();
            sizeX_ /= 2;
            sizeY_ /= 2;
        } else {
            pairPending_ = true;
        }
        return true;
    default: return false;
    }
    MojiDelete(text_, i_ + 1, 1);
    return true;
}

void TMojiWriter::ShiftBack(double Factor)
{
    double d;
    if (halfCell_) {
        d = Factor * sizeX_ / 2 + spacing_;
        halfCell_ = false;
    } else {
        // SizeX 4, spacing 1, a two-byte previous character and factor 0.6 give 2 * 4 * 0.6 / 2 +
        // 1 = 3.4 back.
        d = ByteLen(p_) * sizeX_ * Factor / 2 + spacing_;
    }
    savedPos_ = pos_;
    restorePos_ = true;
    pos_ = pos_ + (-d) * dir_;
}

void TMojiWriter::HalfCell(double Raise)
{
    MojiResetChar();
    // The saved position is half an advance on, so after the shrunk character the text resumes as
    // if half a cell had been taken: 2.5 with SizeX 4 and spacing 1.
    savedPos_ = pos_ + ((sizeX_ + spacing_) / 2) * dir_;
    restorePos_ = true;
    const double h = sizeY_ * Raise;
    // A two-byte character gets half the width, a one-byte one keeps it all.
    sizeX_ /= ByteLen(n2_);
    sizeY_ /= 2;
    pos_ = pos_ + h * up_;
}

void TMojiWriter::MojiNextChar()
{
    halfCell_ = true;
    MojiDelete(text_, i_ + 1, 1);
    savedSizeX_ = sizeX_;
    savedSizeY_ = sizeY_;
    restoreSize_ = true;
    savedPos_ = pos_;
    restorePos_ = true;
    // One advance of the previous character back, so the next character lands over it.
    pos_ = pos_ + (-Advance(p_)) * dir_;
}

void TMojiWriter::MojiResetChar()
{
    savedSizeX_ = sizeX_;
    savedSizeY_ = sizeY_;
    restoreSize_ = true;
}

void TMojiWriter::MojiCharOffset()
{
    // SizeX 4 and a two-byte previous character give 1; a one-byte next character adds 0.5.
    double t = ByteLen(p_) * sizeX_ / 8;
    if (ByteLen(n2_) == 1)
        t += sizeX_ / 8;
    pos_ = pos_ + t * dir_ + (sizeY_ / 4) * up_;
}

void TMojiWriter::DrawCur(const TMojiDraw& Draw)
{
    // Grey replaces the colour with 12, which ColorOfNo draws grey.
    TMojiGlyph glyph{cur_, pos_, sizeX_, sizeY_, rec_.Angle, fontCode_, grey_ ? 12 : colorNo_,
                     underline_, strikeOut_};
    if (vertical_) {
        // Vertical text moves first and then draws, turned 90° further; the first character moves
        // by its height alone, later ones by height plus spacing, halved for a one-byte character.
        const double step = i_ == 1 ? ByteLen(cur_) * sizeY_ / 2
                                    : ByteLen(cur_) * (sizeY_ + spacing_) / 2;
        pos_ = pos_ + step * dir_;
        glyph.Pos = pos_;
        glyph.AngleDeg = rec_.Angle + 90;
        Draw(glyph);
    } else {
        Draw(glyph);
        pos_ = pos_ + Advance(cur_) * dir_;
    }
    // Restoring after the advance discards it, so a moved or shrunk character takes no room of its
    // own.
    if (restorePos_) {
        restorePos_ = false;
        pos_ = savedPos_;
    }
    if (restoreSize_) {
        restoreSize_ = false;
        sizeX_ = savedSizeX_;
        sizeY_ = savedSizeY_;
    }
}

} // namespace

TMojiTailRules MojiTailRules(const std::string& Text, double SizeX, double Spacing)
{
    TMojiTailRules rules;
    rules.Text = Text;
    rules.DotWeight = MojiDotWeight(Text);
    if (rules.DotWeight != 0) {
        const double whole = std::floor(rules.DotWeight);
        // A fractional weight drops one more: a weight of 2.5 drops 3 from the tail.
        rules.Text = MojiDropTail(Text, static_cast<int32_t>(whole) + (rules.DotWeight > whole));
        const int32_t bytes = static_cast<int32_t>(rules.Text.size());
        const int32_t last = ByteLen(MojiAt(rules.Text, MojiLength(rules.Text)));
        // The dots' advance is shared over the remaining text's half-width units before the last
        // character: 10 bytes ending in a two-byte character give 4, so SizeX 4, spacing 1 and
        // weight 2 make the spacing 1 + 10 / 4 = 3.5.
        rules.DotSpacing = Spacing + RuleShare((SizeX + Spacing) * rules.DotWeight,
                                               bytes / 2.0 - last / 2.0);
    }
    rules.CaretDigit = MojiCaretDigit(rules.Text);
    if (rules.CaretDigit != 0) {
        rules.Text = MojiDropTail(rules.Text, 2);
        const auto bytes = static_cast<double>(rules.Text.size());
        const int32_t n = rules.CaretDigit;
        // With 6 bytes left, n 2, SizeX 4 and spacing 1: spacing 1 - 2 / 5 = 0.6 and width 4 - 8 /
        // 6 ≈ 2.67.
        rules.CaretSpacing = Spacing - RuleShare(n * Spacing, bytes - 1);
        rules.CaretSizeX = SizeX - RuleShare(n * SizeX, bytes);
    }
    return rules;
}

void LayOutMoji(const CDataMoji& Rec, TDPoint Start, bool Grey, const TMojiDraw& Draw)
{
    // A new writer for each text, so no state carries from one text to the next.
    TMojiWriter(Rec, Start, Grey).Run(Draw);
}
