#pragma once
// Where each character of a drawing's text goes and how it looks: the spacing
// rules of trailing dots and of a trailing "^" digit, the vertical layout, and
// the "^" codes inside the text (italic, bold, underline, strike-out, colour,
// overstrike, shifts back, half-size characters and small characters inside the
// previous one). Pure: positions are paper millimetres, nothing is drawn here.
#include "engine/GeomTypes.h"
#include "engine/jwwunit/jwwunit.h"

#include <cstdint>
#include <functional>
#include <string>

// One character as the text routine draws it.
struct TMojiGlyph {
    std::string Text; // one character
    TDPoint Pos;      // the font's reference point
    double SizeX = 0; // full-width character width
    double SizeY = 0;
    double AngleDeg = 0; // the text's angle, plus 90 for vertical text
    int32_t FontCode = 0;
    int32_t ColorNo = 0;
    bool Underline = false;
    bool StrikeOut = false;
    friend bool operator==(const TMojiGlyph&, const TMojiGlyph&) = default;
};

// The rules for the end of a text. Trailing dots are dropped and the characters
// before the last are spread so that the last one moves on by the dots' advance;
// a trailing "^" and a digit n are dropped and the text squeezed by n. A rule
// whose divisor would be 0 or less keeps the record's value.
struct TMojiTailRules {
    std::string Text;         // what is left to draw
    double DotWeight = 0;     // 0: no dot rule
    double DotSpacing = 0;    // the spacing under the dot rule
    int32_t CaretDigit = 0;   // 0: no caret rule
    double CaretSpacing = 0;  // spacing and width under the caret rule
    double CaretSizeX = 0;
};
TMojiTailRules MojiTailRules(const std::string& Text, double SizeX, double Spacing);

// Bits 5 and 4 of the flags are 1 and 0.
constexpr bool IsMojiVertical(uint16_t Flags)
{
    return (Flags & 0x30) == 0x20;
}

using TMojiDraw = std::function<void(const TMojiGlyph&)>;

// Hands every character of Rec that is drawn to Draw, in order; Start is the
// base line's start (moved by the view's offset), Grey draws every character in
// colour 12. Blanks are handed on too: they take their advance.
void LayOutMoji(const CDataMoji& Rec, TDPoint Start, bool Grey, const TMojiDraw& Draw);
