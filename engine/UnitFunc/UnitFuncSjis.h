#pragma once
// Shift-JIS text counted and cut by characters, as the text renderer reads a
// drawing's strings: a character is one byte, or two when its first byte is a
// lead byte (0x80 .. 0x9F, 0xE0 .. 0xFD). Character positions count from 1.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr bool IsMojiLeadByte(unsigned char b)
{
    return (b >= 0x80 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFD);
}

// Bytes of one character: 1 or 2, and 0 for the empty string of a position
// outside the text.
inline int32_t ByteLen(std::string_view Ch)
{
    return static_cast<int32_t>(Ch.size());
}

int32_t MojiLength(std::string_view S);

// The N-th character; '' outside the text. A lead byte that ends the text forms
// a character with a zero second byte.
std::string MojiAt(std::string_view S, int32_t N);

// Deletes N characters from position I on: nothing when I is outside the text
// or N < 1; N is cut at the end.
void MojiDelete(std::string& S, int32_t I, int32_t N);

// S without its last N characters ('' when N reaches the length; S when N < 1).
std::string MojiDropTail(std::string_view S, int32_t N);

// Weight of the dots that end S: 0.5 for a final half-width dot "･", then 1
// for each full-width dot "・" before it (AB・･ weighs 1.5, AB･・ weighs 1).
double MojiDotWeight(std::string_view S);

// The value of a character that is one decimal digit "0" .. "9".
std::optional<int32_t> MojiDigit(std::string_view Ch);

// The digit after a "^" that ends S; 0 when S does not end so, also when its
// last character is no decimal digit.
int32_t MojiCaretDigit(std::string_view S);

// The number of a "^" code letter ("/" 1 .. "w" 16), 0 for any other string.
int32_t MojiEscapeCode(std::string_view Letter);

// Numbers of the code letters.
enum TMojiCode : int32_t {
    kMojiItalic = 1,     // "/"
    kMojiBold = 2,       // "!"
    kMojiStrikeOut = 3,  // "-"
    kMojiUnderline = 4,  // "_"
    kMojiColor = 5,      // "$"
    kMojiPlain = 6,      // "#"
    kMojiCodesOff = 7,   // "*"
    kMojiCodesOn = 8,    // "^"
    kMojiOverstrike = 9, // "n"
    kMojiBack6 = 10,     // "b"
    kMojiBack7 = 11,     // "B"
    kMojiHalfMid = 12,   // "c"
    kMojiHalfUp = 13,    // "u"
    kMojiHalfDown = 14,  // "d"
    kMojiInside = 15,    // "o"
    kMojiInsidePair = 16 // "w"
};
