/*
 * Checks the CP932 string helpers against fixed expectations: lead-byte tests, and counting,
 * indexing, deleting and trimming by characters rather than bytes. It also checks the readers for
 * trailing dots, a caret digit, a single digit and escape letters. Positions passed to the helpers
 * are 1-based character indexes. Positions out of range or not positive give an empty result or
 * leave the string as it was.
 */
#include "engine/UnitFunc/UnitFuncSjis.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// "日本" in CP932, with one-byte letters around it.
const std::string kNi = "\x93\xFA";
const std::string kHon = "\x96\x7B";
const std::string kFullDot = "\x81\x45"; // ・
const std::string kHalfDot = "\xA5";     // ･

// The probes sit at both ends of each lead-byte range and just outside them. The bytes 0xA0, 0xA5
// and 0xDF are one-byte characters and must not start a pair.
TEST(UnitFuncSjis, LeadBytesAreTheTwoRanges)
{
    for (int b : {0x80, 0x81, 0x9F, 0xE0, 0xFC, 0xFD})
        EXPECT_TRUE(IsMojiLeadByte(static_cast<unsigned char>(b))) << b;
    for (int b : {0x00, 0x41, 0x7F, 0xA0, 0xA5, 0xDF, 0xFE, 0xFF})
        EXPECT_FALSE(IsMojiLeadByte(static_cast<unsigned char>(b))) << b;
}

// A lead byte takes the next byte as its trail, whatever that byte is, so "\x80" "A" is one
// character. A lead byte with nothing after it still counts as one character.
TEST(UnitFuncSjis, MojiLengthCountsCharacters)
{
    const struct {
        std::string s;
        int32_t expected;
    } cases[] = {
        {"", 0},
        {"ABC", 3},
        {"A" + kNi + "B" + kHon, 4},
        {kHalfDot + kFullDot, 2},
        {"A\x93", 2}, // a final lead byte is a character of its own
        {"\x80" "A", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MojiLength(c.s), c.expected) << c.s;
}

TEST(UnitFuncSjis, MojiAtGivesOneCharacterOrNothing)
{
    const std::string s = "A" + kNi + "B";
    EXPECT_EQ(MojiAt(s, 1), "A");
    EXPECT_EQ(MojiAt(s, 2), kNi);
    EXPECT_EQ(MojiAt(s, 3), "B");
    EXPECT_EQ(MojiAt(s, 0), "");
    EXPECT_EQ(MojiAt(s, -1), "");
    EXPECT_EQ(MojiAt(s, 4), "");
    EXPECT_EQ(MojiAt("", 1), "");
    // A final lead byte comes back padded with a NUL to two bytes, so this result has size 2
    // although the input ends after one byte.
    EXPECT_EQ(MojiAt("A\x93", 2), std::string("\x93\0", 2));
    // ByteLen gives the byte width of a returned character: 2 for a pair, 1 for a one-byte
    // character and 0 for the empty result of an index out of range.
    EXPECT_EQ(ByteLen(MojiAt(s, 2)), 2);
    EXPECT_EQ(ByteLen(MojiAt(s, 3)), 1);
    EXPECT_EQ(ByteLen(MojiAt(s, 9)), 0);
}

// MojiDelete removes n characters in place, starting at 1-based character i. A count that reaches
// past the end stops there, so {3, 9} removes "B" and kHon, and INT32_MAX from 2 leaves just "A".
// A start of 0 or past the last character changes nothing, and so does a count of 0 or below.
TEST(UnitFuncSjis, MojiDeleteCutsByCharacters)
{
    const std::string s = "A" + kNi + "B" + kHon;
    const struct {
        int32_t i, n;
        std::string expected;
    } cases[] = {
        {2, 1, "AB" + kHon},
        {1, 2, "B" + kHon},
        {3, 9, "A" + kNi},
        {4, 1, "A" + kNi + "B"},
        {5, 1, s},
        {0, 1, s},
        {2, 0, s},
        {2, -1, s},
        {2, INT32_MAX, "A"},
    };
    for (const auto& c : cases) {
        // Each case edits a fresh copy, because MojiDelete changes its argument.
        std::string t = s;
        MojiDelete(t, c.i, c.n);
        EXPECT_EQ(t, c.expected) << c.i << ", " << c.n;
    }
}

// MojiDropTail returns s without its last n characters. Dropping 1 removes only "B", and dropping
// 3 or more gives an empty string. An n of 0 or below returns s whole.
TEST(UnitFuncSjis, MojiDropTailKeepsTheFirstCharacters)
{
    const std::string s = "A" + kNi + "B";
    EXPECT_EQ(MojiDropTail(s, 1), "A" + kNi);
    EXPECT_EQ(MojiDropTail(s, 2), "A");
    EXPECT_EQ(MojiDropTail(s, 3), "");
    EXPECT_EQ(MojiDropTail(s, 4), "");
    EXPECT_EQ(MojiDropTail(s, 0), s);
    EXPECT_EQ(MojiDropTail(s, -2), s);
    EXPECT_EQ(MojiDropTail("", 1), "");
}

// The count runs backwards from the end and any other character stops it. Each full-width dot adds
// 1, and a half-width dot adds 0.5 only when it is the final character. So kFullDot + kHalfDot
// gives 1.5, kHalfDot + kFullDot gives 1, and a dot followed by "A" gives 0.
TEST(UnitFuncSjis, MojiDotWeightCountsTheDotsAtTheEnd)
{
    const struct {
        std::string s;
        double expected;
    } cases[] = {
        {"AB" + kFullDot + kFullDot, 2},
        {"AB" + kFullDot + kHalfDot, 1.5},
        {"AB" + kHalfDot + kFullDot, 1}, // the half-width dot counts only as the last one
        {"AB" + kHalfDot, 0.5},
        {kFullDot + kFullDot, 2},
        {kHalfDot, 0.5},
        {"AB", 0},
        {"", 0},
        {kFullDot + "A", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MojiDotWeight(c.s), c.expected) << c.s;
}

// A digit is returned only when the last two bytes are '^' and an ASCII digit. Every other input
// gives 0, the same result as a real "^0".
TEST(UnitFuncSjis, MojiCaretDigitReadsOnlyADecimalDigitAfterAFinalCaret)
{
    const struct {
        std::string s;
        int32_t expected;
    } cases[] = {
        {"ABCD^2", 2}, {"^9", 9}, {"AB^0", 0}, {"AB^x", 0}, {"AB^", 0},
        {"A2", 0},     {"", 0},   {"2", 0},    {"A^" + kNi, 0},
        {"A^\xA5", 0}, // the half-width dot is no digit
    };
    for (const auto& c : cases)
        EXPECT_EQ(MojiCaretDigit(c.s), c.expected) << c.s;
}

// MojiDigit holds a value only for exactly one ASCII digit. Empty input, longer input and any
// other character, the full-width zero included, give no value.
TEST(UnitFuncSjis, MojiDigitReadsOneDecimalDigit)
{
    EXPECT_EQ(MojiDigit("0"), 0);
    EXPECT_EQ(MojiDigit("7"), 7);
    for (const std::string s : {"", "a", "+", " ", "12", "\x82\x4F" /* full-width 0 */})
        EXPECT_FALSE(MojiDigit(s).has_value()) << s;
}

// The sixteen letters of this string are numbered from 1 in order, so "/" is 1 and "w" is 16. The
// match is case-sensitive, so n and N differ, and so do c and C. A string of two letters or a
// two-byte character gives 0.
TEST(UnitFuncSjis, MojiEscapeCodeNumbersTheLetters)
{
    const std::string letters = "/!-_$#*^nbBcudow";
    for (size_t i = 0; i < letters.size(); ++i)
        EXPECT_EQ(MojiEscapeCode(letters.substr(i, 1)), static_cast<int32_t>(i + 1)) << letters[i];
    for (const std::string s : {"", "a", "N", "C", "//", "\x81\x5E" /* full-width ^ */})
        EXPECT_EQ(MojiEscapeCode(s), 0) << s;
}

} // namespace
