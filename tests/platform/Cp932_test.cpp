/*
 * Tests of the CP932 codec on the rows where CP932 differs from strict Shift-JIS. Each character
 * or broken UTF-8 byte without a CP932 form becomes one "?", and broken CP932 bytes decode to a
 * replacement character. The tests also cover which texts CP932 can hold and which bytes open a
 * double-byte character.
 */
#include "platform/Cp932.h"

#include <gtest/gtest.h>

using namespace platform;

// One row of the table: a label for the failure message and the same text in both encodings.
struct Cp932Case {
    const char* name;
    std::string cp932;
    std::string utf8;
};

TEST(Cp932, DecodesWindowsCodePageNotStrictJis)
{
    // Rows that differ between CP932 and strict Shift-JIS: the backslash, NEC
    // specials, the wave dash and IBM extensions.
    const Cp932Case cases[] = {
        {"ascii and backslash", "a\\b", "a\\b"},
        {"hiragana", "\x82\xa0", "あ"},
        {"circled one (NEC row 13)", "\x87\x40", "①"},
        {"full-width tilde", "\x81\x60", "～"},
        {"IBM extension", "\xfa\x40", "ⅰ"},
        {"half-width katakana", "\xb1", "ｱ"},
        {"MS Gothic face", "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e", "ＭＳ ゴシック"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.name;
        // Both directions are checked, so every row must round-trip exactly.
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.name;
    }
}

TEST(Cp932, CharactersWithoutACp932FormBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp932("a😀b"), "a?b");
    EXPECT_EQ(Utf8ToCp932("한x"), "?x");
    EXPECT_EQ(Utf16ToCp932(u"A\u3042\U0001F600Z"), "A\x82\xa0?Z");
    EXPECT_EQ(Utf16ToCp932(std::u16string(1, char16_t(0xD800))), "?"); // a lone surrogate
    // A lone surrogate is one character of its own: the unit after it stays.
    EXPECT_EQ(Utf16ToCp932(std::u16string{char16_t(0xD800), u'x', u'y'}), "?xy");
    EXPECT_EQ(Utf16ToCp932(std::u16string{char16_t(0xD800), u'\u3042'}), "?\x82\xa0");
    EXPECT_EQ(Utf16ToCp932(std::u16string{char16_t(0xD800), char16_t(0xD83D), char16_t(0xDE00), u'z'}), "??z");
}

TEST(Cp932, CanHoldOnlyWhatNeedsNoQuestionMark)
{
    EXPECT_TRUE(Cp932CanHold(""));
    // A literal "?" in the input is held; only a character that would turn into "?" fails.
    EXPECT_TRUE(Cp932CanHold("a?b"));
    EXPECT_TRUE(Cp932CanHold("北①～ｱ"));
    EXPECT_FALSE(Cp932CanHold("a😀b"));
    EXPECT_FALSE(Cp932CanHold("?한"));
    EXPECT_FALSE(Cp932CanHold("x\xE3\x81"));
}

TEST(Cp932, BrokenBytesDecodeToReplacementCharacters)
{
    // A lead byte at the end with no trail byte decodes to one replacement character.
    EXPECT_EQ(Cp932ToUtf8("a\x82"), "a\xEF\xBF\xBD");
    // The length is passed so both bytes are kept; 0xA0 alone becomes a replacement and the x
    // after it survives.
    EXPECT_EQ(Cp932ToUtf8(std::string("\xA0x", 2)), "\xEF\xBF\xBDx");
}

// Each byte that opens no well-formed UTF-8 sequence is one "?"; what follows is read afresh.
TEST(Cp932, InvalidUtf8BytesBecomeOneQuestionMarkEach)
{
    // Each row fixes how many "?" a broken sequence gives. For example, the overlong C0 AF and E0
    // 80 AF are five bytes, none opening a well-formed sequence, so five "?" come before z.
    const struct {
        const char* name;
        std::string utf8;
        std::string cp932;
    } cases[] = {
        {"cut-off lead", "x\xE3\x81yz", "x??yz"},
        {"stray lead at the end", "ab\xF0", "ab?"},
        {"lone continuation bytes", "\x80\xBF" "a", "??a"},
        {"lead without continuation", "\xC3(", "?("},
        {"overlong form", "\xC0\xAF\xE0\x80\xAFz", "?????z"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"bytes that are never UTF-8", "\xFE\xFF", "??"},
        {"valid character after a stray byte", "\xE3\xE3\x81\x82", "?\x82\xA0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.name;
}

TEST(Cp932, LeadBytes)
{
    EXPECT_TRUE(IsCp932LeadByte(0x81));
    EXPECT_TRUE(IsCp932LeadByte(0x9F));
    EXPECT_TRUE(IsCp932LeadByte(0xE0));
    EXPECT_TRUE(IsCp932LeadByte(0xFC));
    // 0x80 and 0xA0 lie just outside the lead ranges whose ends are checked above, and 0xB1 is a
    // single-byte character.
    EXPECT_FALSE(IsCp932LeadByte(0x80));
    EXPECT_FALSE(IsCp932LeadByte(0xA0));
    EXPECT_FALSE(IsCp932LeadByte(0xB1));
    EXPECT_FALSE(IsCp932LeadByte('a'));
}
