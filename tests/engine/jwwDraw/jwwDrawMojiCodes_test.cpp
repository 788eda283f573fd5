/*
 * Checks how a text record is split into glyphs. MojiTailRules strips trailing dot characters and
 * a trailing caret digit from a string and returns the spacing and width to use. LayOutMoji walks
 * the string and reports each character through a callback with its position, size, angle, font
 * code and colour. The tests build a record with Text, collect glyphs with Glyphs, and compare the
 * characters joined by '|' and their positions against worked numbers. Caret codes ("^" plus a
 * letter) change font, colour, lines or placement and draw nothing; an unlisted letter, or a code
 * with nothing to act on, stays as text.
 */
#include "engine/jwwDraw/jwwDrawMojiCodes.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

const std::string kNi = "\x93\xFA"; // 日
const std::string kHon = "\x96\x7B"; // 本
const std::string kFullDot = "\x81\x45";
const std::string kHalfDot = "\xA5";

// Colour number 2, so a glyph's colour shows whether a colour code or grey changed it.
CDataMoji Text(const std::string& text, double sizeX = 4, double sizeY = 4, double spacing = 0)
{
    CDataMoji rec;
    rec.Text = text;
    rec.SizeX = sizeX;
    rec.SizeY = sizeY;
    rec.Spacing = spacing;
    rec.Head.ColorNo = 2;
    return rec;
}

// Collects glyphs in the order LayOutMoji reports them; grey is handed to it as the grey flag.
std::vector<TMojiGlyph> Glyphs(const CDataMoji& rec, bool grey = false, TDPoint start = {})
{
    std::vector<TMojiGlyph> glyphs;
    LayOutMoji(rec, start, grey, [&](const TMojiGlyph& g) { glyphs.push_back(g); });
    return glyphs;
}

// A '|' after each glyph keeps two-byte characters and single bytes apart in one string.
std::string Chars(const std::vector<TMojiGlyph>& glyphs)
{
    std::string s;
    for (const auto& g : glyphs)
        s += g.Text + "|";
    return s;
}

void ExpectAt(const TMojiGlyph& g, double x, double y, double sizeX, double sizeY)
{
    EXPECT_NEAR(g.Pos.X, x, 1e-9) << g.Text;
    EXPECT_NEAR(g.Pos.Y, y, 1e-9) << g.Text;
    EXPECT_NEAR(g.SizeX, sizeX, 1e-9) << g.Text;
    EXPECT_NEAR(g.SizeY, sizeY, 1e-9) << g.Text;
}

TEST(jwwDrawMojiCodes, CharactersAdvanceByTheirBytesAlongTheAngle)
{
    auto rec = Text("A" + kNi + " B", 4, 3, 1);
    rec.Angle = 90;
    rec.MojiKind = 7;
    const auto g = Glyphs(rec, false, {10, 20});
    ASSERT_EQ(Chars(g), "A|" + kNi + "| |B|");
    // One-byte characters advance (SizeX + Spacing) / 2 = 2.5 and the two-byte kNi twice that: A
    // at 0, kNi at 2.5, the blank at 7.5, B at 10, all along y at 90 degrees; every glyph keeps
    // the full 4 x 3 size.
    const double steps[] = {0, 2.5, 7.5, 10};
    for (size_t i = 0; i < g.size(); ++i) {
        ExpectAt(g[i], 10, 20 + steps[i], 4, 3);
        EXPECT_EQ(g[i].AngleDeg, 90);
        // With no font code in the text, FontCode is the record's MojiKind.
        EXPECT_EQ(g[i].FontCode, 7);
        EXPECT_EQ(g[i].ColorNo, 2);
        EXPECT_FALSE(g[i].Underline || g[i].StrikeOut);
    }
}

TEST(jwwDrawMojiCodes, TrailingDotsSpreadTheCharactersBeforeThem)
{
    // The two trailing kFullDot are removed; with DotSpacing 4 from the table below, each one-byte
    // advance becomes (2 + 4) / 2 = 3.
    const auto g = Glyphs(Text("ABC" + kFullDot + kFullDot, 2, 2, 0));
    ASSERT_EQ(Chars(g), "A|B|C|");
    ExpectAt(g[1], 3, 0, 2, 2);
    ExpectAt(g[2], 6, 0, 2, 2);
}

TEST(jwwDrawMojiCodes, TailRulesTable)
{
    // Each row: input text, SizeX, Spacing, then the remaining text, dot weight and spacing, caret
    // digit, caret spacing and width. A trailing kFullDot weighs 1 and a kHalfDot 0.5; in the
    // second row the kHalfDot ahead of the final dot stays as text. A digit of 0 or a letter is no
    // caret rule, so that text comes back whole.
    const struct {
        std::string text;
        double sizeX, spacing;
        std::string left;
        double weight, dotSpacing;
        int32_t digit;
        double caretSpacing, caretSizeX;
    } cases[] = {
        {"ABC" + kFullDot + kFullDot, 2, 0, "ABC", 2, 4, 0, 0, 0},
        {"AB" + kHalfDot + kFullDot, 2, 0, "AB" + kHalfDot, 1, 2, 0, 0, 0},
        {"AB" + kFullDot + kHalfDot, 2, 0, "AB", 1.5, 6, 0, 0, 0},
        {"ABCD^2", 4, 1, "ABCD", 0, 0, 2, 1.0 / 3, 2},
        {"AB^0", 4, 1, "AB^0", 0, 0, 0, 0, 0},
        {"AB^x", 4, 1, "AB^x", 0, 0, 0, 0, 0},
        // Divisors of 0 or less keep the record's value.
        {"A" + kFullDot, 2, 1, "A", 1, 1, 0, 0, 0},
        {kFullDot, 2, 1, "", 1, 1, 0, 0, 0},
        {"^2", 4, 1, "", 0, 0, 2, 1, 4},
        {"A^3", 4, 1, "A", 0, 0, 3, 1, -8},
        {kNi + "^1", 4, 1, kNi, 0, 0, 1, 0, 2},
        // Both rules: the dots go first, then the caret.
        {"AB^2" + kFullDot, 2, 0, "AB", 1, 4.0 / 3, 2, 0, 0},
    };
    for (const auto& c : cases) {
        const auto r = MojiTailRules(c.text, c.sizeX, c.spacing);
        EXPECT_EQ(r.Text, c.left) << c.text;
        EXPECT_EQ(r.DotWeight, c.weight) << c.text;
        // Spacings are compared only where the rule applied.
        if (c.weight != 0) {
            EXPECT_NEAR(r.DotSpacing, c.dotSpacing, 1e-12) << c.text;
        }
        EXPECT_EQ(r.CaretDigit, c.digit) << c.text;
        if (c.digit != 0) {
            EXPECT_NEAR(r.CaretSpacing, c.caretSpacing, 1e-12) << c.text;
            EXPECT_NEAR(r.CaretSizeX, c.caretSizeX, 1e-12) << c.text;
        }
    }
}

TEST(jwwDrawMojiCodes, TrailingCaretDigitSqueezesEveryCharacter)
{
    // Each glyph is drawn CaretSizeX = 2 wide and advances (2 + 1/3) / 2, the values MojiTailRules
    // gives for "ABCD^2".
    const auto g = Glyphs(Text("ABCD^2", 4, 4, 1));
    ASSERT_EQ(Chars(g), "A|B|C|D|");
    const double advance = (2 + 1.0 / 3) / 2;
    for (size_t i = 0; i < g.size(); ++i)
        ExpectAt(g[i], advance * static_cast<double>(i), 0, 2, 4);
    // Digit 0 is no caret rule, so "^0" stays as two characters.
    EXPECT_EQ(Chars(Glyphs(Text("AB^0"))), "A|B|^|0|");
}

TEST(jwwDrawMojiCodes, FontAndLineCodes)
{
    // Rows: text, MojiKind, glyphs, then font code, underline and strike-out of the last glyph.
    // "^/" adds 10000, twice when repeated; "^!" on kind 0 gives 20000; "^_" and "^-" turn
    // underline and strike-out on; "^#" takes 30005 back to 5 with both lines off. A "^" at the
    // end or before an unlisted letter is kept as a character. The last row sums in 32 bits:
    // 2147483647 + 10000 comes out as -2147473649.
    const struct {
        std::string text;
        uint32_t kind;
        std::string chars;
        int32_t lastFont;
        bool underline, strikeOut;
    } cases[] = {
        {"^/A", 0, "A|", 10000, false, false},
        {"^!A", 0, "A|", 20000, false, false},
        {"^/^/A", 0, "A|", 20000, false, false},
        {"^^/A", 0, "^|A|", 10000, false, false},
        {"^_^-A", 0, "A|", 0, true, true},
        {"^_^-^#A", 30005, "A|", 5, false, false},
        {"^*^/^^^/A", 0, "^|/|A|", 10000, false, false},
        {"^*A^^", 0, "A|", 0, false, false},
        {"A^", 0, "A|^|", 0, false, false},
        {"^xA", 0, "^|x|A|", 0, false, false},
        // 32-bit font codes wrap.
        {"^/A", 2147483647u, "A|", -2147473649, false, false},
    };
    for (const auto& c : cases) {
        auto rec = Text(c.text);
        rec.MojiKind = c.kind;
        const auto g = Glyphs(rec);
        ASSERT_EQ(Chars(g), c.chars) << c.text;
        EXPECT_EQ(g.back().FontCode, c.lastFont) << c.text;
        EXPECT_EQ(g.back().Underline, c.underline) << c.text;
        EXPECT_EQ(g.back().StrikeOut, c.strikeOut) << c.text;
    }
}

TEST(jwwDrawMojiCodes, ColourCodeTakesOnlyADigit)
{
    // The colour code takes no advance: A still starts at the origin, in colour 3.
    auto g = Glyphs(Text("^$3A"));
    ASSERT_EQ(Chars(g), "A|");
    EXPECT_EQ(g[0].ColorNo, 3);
    ExpectAt(g[0], 0, 0, 4, 4);
    // Without a digit the code's characters stay text.
    EXPECT_EQ(Chars(Glyphs(Text("^$xA"))), "^|$|x|A|");
    // At the end the code has no digit, and the colour stays the record's 2.
    g = Glyphs(Text("A^$"));
    ASSERT_EQ(Chars(g), "A|^|$|");
    EXPECT_EQ(g[2].ColorNo, 2);
}

TEST(jwwDrawMojiCodes, GreyTextIsColourTwelveAlsoAfterAColourCode)
{
    // Grey outranks both the record's colour and ^$3.
    for (const auto& g : Glyphs(Text("B^$3A"), true))
        EXPECT_EQ(g.ColorNo, 12) << g.Text;
}

TEST(jwwDrawMojiCodes, OverstrikeDrawsTheNextCharacterOneAdvanceBack)
{
    // ^n puts the next character one advance of the previous one back: B over A at 0, then C at 2;
    // kHon over kNi at 4.
    const auto g = Glyphs(Text("A^nBC" + kNi + "^n" + kHon));
    ASSERT_EQ(Chars(g), "A|B|C|" + kNi + "|" + kHon + "|");
    ExpectAt(g[1], 0, 0, 4, 4);
    ExpectAt(g[2], 2, 0, 4, 4);
    ExpectAt(g[3], 4, 0, 4, 4);
    ExpectAt(g[4], 4, 0, 4, 4);
}

TEST(jwwDrawMojiCodes, ShiftBackCodes)
{
    // b: back by 0.6 of the previous character's width, B by 0.7, then on as before.
    auto g = Glyphs(Text("AB^bCD", 4, 4, 0.5));
    ASSERT_EQ(Chars(g), "A|B|C|D|");
    // C starts at B's end, 4.5, moved back by 0.6 × 2 (B's width, SizeX / 2) and by the spacing
    // 0.5, so at 2.8; D stands where C would have.
    ExpectAt(g[2], 4.5 - (1.2 + 0.5), 0, 4, 4);
    ExpectAt(g[3], 4.5, 0, 4, 4);
    g = Glyphs(Text(kNi + "^BC"));
    ASSERT_EQ(Chars(g), kNi + "|C|");
    // kNi is 4 wide, so ^B moves back 0.7 × 4 = 2.8, to 1.2.
    ExpectAt(g[1], 4 - 2.8, 0, 4, 4);
    // Not at the first position.
    EXPECT_EQ(Chars(Glyphs(Text("^bA"))), "^|b|A|");
    EXPECT_EQ(Chars(Glyphs(Text("^BA"))), "^|B|A|");
}

TEST(jwwDrawMojiCodes, HalfCellCodesRaiseAHalfSizeCharacter)
{
    // The letter sets the raise within the height of 4: c gives 1, u gives 2, d gives 0.
    const struct {
        char letter;
        double raise;
    } cases[] = {{'c', 1}, {'u', 2}, {'d', 0}};
    for (const auto& c : cases) {
        const auto g = Glyphs(Text(std::string("A^") + c.letter + "x" + kNi + "^" + c.letter + kHon + "C"));
        ASSERT_EQ(Chars(g), "A|x|" + kNi + "|" + kHon + "|C|") << c.letter;
        // A one-byte character keeps its width and halves its height; a two-byte one halves both
        // and takes a one-byte advance, so C follows at 10, not 12.
        ExpectAt(g[1], 2, c.raise, 4, 2);
        ExpectAt(g[2], 4, 0, 4, 4);
        ExpectAt(g[3], 8, c.raise, 2, 2);
        ExpectAt(g[4], 10, 0, 4, 4);
    }
    // Without a character after the letter the code is not applied.
    for (const std::string letter : {"c", "u", "d"})
        EXPECT_EQ(Chars(Glyphs(Text("A^" + letter))), "A|^|" + letter + "|");
}

TEST(jwwDrawMojiCodes, ShiftBackAfterAHalfCellUsesHalfTheWidth)
{
    // Spacing 0.5 makes the one-byte advance 2.25.
    const auto g = Glyphs(Text("A^cx^by", 4, 4, 0.5));
    ASSERT_EQ(Chars(g), "A|x|y|");
    // After x the position is A's end plus half a full cell: 2.25 + 2.25.
    ExpectAt(g[2], 4.5 - (0.6 * 2 + 0.5), 0, 4, 4);
}

TEST(jwwDrawMojiCodes, InsideCodeDrawsAHalfSizeCharacterInThePreviousOne)
{
    // ^o draws the next character at half size, centred in the previous cell and raised by a
    // quarter of the height, without advancing: A, 1 wide, at 2 - 0.5 = 1.5, and C at 4.
    auto g = Glyphs(Text(kNi + "^oAC"));
    ASSERT_EQ(Chars(g), kNi + "|A|C|");
    ExpectAt(g[1], 1.5, 1, 2, 2);
    ExpectAt(g[2], 4, 0, 4, 4);
    g = Glyphs(Text(kNi + "^o" + kHon));
    ASSERT_EQ(Chars(g), kNi + "|" + kHon + "|");
    // A two-byte inner character is 2 wide, so it starts at 1.
    ExpectAt(g[1], 1, 1, 2, 2);
}

TEST(jwwDrawMojiCodes, PairCodeDrawsTwoSmallCharactersSideBySide)
{
    auto g = Glyphs(Text(kNi + "^wABC"));
    ASSERT_EQ(Chars(g), kNi + "|A|B|C|");
    // ^w puts two half-size one-byte characters side by side in the middle of the previous cell,
    // raised 1: A at 1, B at 2.
    ExpectAt(g[1], 1, 1, 2, 2);
    ExpectAt(g[2], 2, 1, 2, 2);
    ExpectAt(g[3], 4, 0, 4, 4);
    // A two-byte character after the first one: one small character only.
    g = Glyphs(Text(kNi + "^wA" + kHon));
    ASSERT_EQ(Chars(g), kNi + "|A|" + kHon + "|");
    ExpectAt(g[1], 1.5, 1, 2, 2);
    ExpectAt(g[2], 4, 0, 4, 4);
    // A two-byte character after the letter: the code stands as text.
    EXPECT_EQ(Chars(Glyphs(Text(kNi + "^w" + kHon))), kNi + "|^|w|" + kHon + "|");
}

TEST(jwwDrawMojiCodes, VerticalTextStepsByTheHeightBeforeEachCharacter)
{
    const struct {
        uint16_t flags;
        bool vertical;
    } cases[] = {{0x20, true}, {0x60, true}, {0x2F, true}, {8, false},
                 {16, false},  {0x30, false}, {0, false}};
    // In these rows the text is vertical exactly when bit 0x20 is set and bit 0x10 is clear.
    for (const auto& c : cases)
        EXPECT_EQ(IsMojiVertical(c.flags), c.vertical) << c.flags;

    auto rec = Text("A" + kNi, 4, 4, 1);
    rec.Head.Flags = 32;
    rec.Angle = 10;
    const auto g = Glyphs(rec);
    ASSERT_EQ(g.size(), 2u);
    // The glyphs turn by 90 degrees while the steps follow the record's 10 degrees: half the
    // height, 2, before A, then kNi's two bytes × (4 + 1) / 2 = 5.
    EXPECT_EQ(g[0].AngleDeg, 100);
    const double theta = 10 * 3.141592653589793 / 180;
    const double along[] = {2, 2 + 5};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(g[i].Pos.X, along[i] * std::cos(theta), 1e-9);
        EXPECT_NEAR(g[i].Pos.Y, along[i] * std::sin(theta), 1e-9);
    }
}

} // namespace
