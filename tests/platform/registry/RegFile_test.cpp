/*
 * Checks the .reg reader and writer. ParseRegFile turns file bytes into a RegHive, and
 * FormatRegFile turns a hive back into text. The reading tests feed three inputs: the editor's
 * newer export (plain, behind a UTF-8 BOM and as UTF-16LE), the older CP932 export, and Wine's
 * user hive. They look values up through ValueOf and TextOf. Other tests cover case folding of
 * names, deletion lines, blank input, and error messages that must name the file and the line. The
 * writing tests fix the exact output and check that text read back formats the same again.
 */
#include "platform/registry/RegFile.h"

#include "platform/Cp932.h"
#include "platform/registry/RegistryError.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Throws std::runtime_error instead of failing an expectation, so a missing key or value ends the
// test with its name in the message rather than dereferencing null.
const RegValue& ValueOf(const RegHive& hive, const std::string& key, const std::string& name)
{
    const RegKey* k = hive.FindKey(key);
    if (!k)
        throw std::runtime_error("no key " + key);
    const RegValue* v = k->Find(name);
    if (!v)
        throw std::runtime_error("no value " + name);
    return *v;
}

// Reads a REG_SZ value as UTF-8. The stored UTF-16 must end in one NUL unit, which is cut off
// before conversion, so "FF" held as F, F, NUL comes back as "FF".
std::string TextOf(const RegHive& hive, const std::string& key, const std::string& name)
{
    const RegValue& v = ValueOf(hive, key, name);
    EXPECT_EQ(v.type, REG_SZ) << name;
    std::u16string units = DataUnits(v.data);
    EXPECT_EQ(units.back(), u'\0') << name;
    return Utf16ToUtf8(units.substr(0, units.size() - 1));
}

// Writes each UTF-16 unit low byte first behind the FF FE byte-order mark, giving the parser the
// UTF-16LE form of the same content.
std::string Utf16LeWithBom(const std::string& utf8)
{
    std::string out = "\xFF\xFE";
    for (char16_t c : Utf8ToUtf16(utf8)) {
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    }
    return out;
}

// The full path with its root, as FindKey takes it. Wine's hive names the same key without the
// root, and the parser roots it at HKEY_CURRENT_USER, so this constant serves there too.
const char* const kPen = "HKEY_CURRENT_USER\\Software\\Jw_cad\\jw_win\\Pen";

// One content in the editor's newer export form.
const std::string kVersion5 =
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "; a comment\r\n"
    "[HKEY_CURRENT_USER\\Software\\Jw_cad\\jw_win\\Pen]\r\n"
    "\"Color01\"=\"FF\"\r\n"
    "\"Face\"=\"ＭＳ ゴシック\"\r\n"
    "\"Path\"=\"C:\\\\jww\\\\\\\"x\\\"\"\r\n"
    "@=\"default\"\r\n"
    "\"Wheel\"=dword:0000000a\r\n"
    "\"Form1\"=hex:2c,00,00,00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,\\\r\n"
    "  13,14\r\n"
    "\"Expand\"=hex(2):25,00,41,00,25,00,00,00\r\n"
    "\r\n";

TEST(RegFile, ReadsTheNewerExportInUtf8AndUtf16)
{
    // The three encodings of one content must give the same hive. A BOM picks UTF-8 or UTF-16, and
    // without one the newer header means UTF-8.
    for (const std::string& bytes : {kVersion5, "\xEF\xBB\xBF" + kVersion5, Utf16LeWithBom(kVersion5)}) {
        RegHive hive = ParseRegFile(bytes, "pen.reg");
        EXPECT_EQ(TextOf(hive, kPen, "Color01"), "FF");
        EXPECT_EQ(TextOf(hive, kPen, "Face"), "ＭＳ ゴシック");
        // Within quotes a doubled backslash stands for one backslash and a backslash before a
        // quote for the quote itself, so the Path value holds C:\jww\"x".
        EXPECT_EQ(TextOf(hive, kPen, "Path"), "C:\\jww\\\"x\"");
        // The empty name is the key's default value, written @ in the file.
        EXPECT_EQ(TextOf(hive, kPen, ""), "default");
        const RegValue& wheel = ValueOf(hive, kPen, "Wheel");
        EXPECT_EQ(wheel.type, REG_DWORD);
        // dword: takes eight hex digits, so 0000000a is 10.
        EXPECT_EQ(DwordOf(wheel.data), 10u);
        const RegValue& form = ValueOf(hive, kPen, "Form1");
        EXPECT_EQ(form.type, REG_BINARY);
        // The hex: list spans two lines through the trailing backslash: 22 bytes on the first line
        // and 2 on the indented continuation make 24.
        ASSERT_EQ(form.data.size(), 24u);
        EXPECT_EQ(form.data[0], 0x2c);
        EXPECT_EQ(form.data[23], 0x14);
        const RegValue& expand = ValueOf(hive, kPen, "Expand");
        EXPECT_EQ(expand.type, REG_EXPAND_SZ);
        // In the newer form, hex(2) bytes are UTF-16LE already. The four byte pairs equal
        // StringData of %A%, which appends the NUL terminator.
        EXPECT_EQ(expand.data, StringData(u"%A%"));
    }
}

TEST(RegFile, ReadsTheOlderExportInCp932)
{
    std::string bytes = Utf8ToCp932("REGEDIT4\r\n\r\n"
                                    "[HKEY_CURRENT_USER\\Software\\Jw_cad\\jw_win\\MOJI]\r\n"
                                    "\"名前\"=\"ＭＳ 明朝\"\r\n"
                                    "\"Expand\"=hex(2):25,41,25,00\r\n"
                                    "\"Multi\"=hex(7):82,a0,00,62,00,00\r\n");
    RegHive hive = ParseRegFile(bytes, "moji.reg");
    const std::string key = "HKEY_CURRENT_USER\\Software\\Jw_cad\\jw_win\\MOJI";
    EXPECT_EQ(TextOf(hive, key, "名前"), "ＭＳ 明朝");
    // The older form keeps strings' bytes in the code page; the hive holds UTF-16.
    EXPECT_EQ(ValueOf(hive, key, "Expand").data, StringData(u"%A%"));
    // The hex(7) bytes are converted from the code page like the hex(2) ones, so the NUL bytes
    // that end the list's strings become NUL units.
    EXPECT_EQ(ValueOf(hive, key, "Multi").data, StringData(std::u16string(u"あ\0b\0", 4)));
}

TEST(RegFile, ReadsWinesUserHive)
{
    // Wine's form doubles the backslashes in key paths, gives them relative to the user root, puts
    // a number after each bracketed header and adds # metadata lines. The parser skips the
    // metadata and roots each key at HKEY_CURRENT_USER.
    const std::string bytes =
        "WINE REGISTRY Version 2\n"
        ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n"
        "\n"
        "#arch=win32\n"
        "\n"
        "[Software\\\\Jw_cad\\\\jw_win\\\\Pen] 1700000000\n"
        "#time=1da0b0c0d0e0f00\n"
        "\"Color01\"=\"FF\"\n"
        "\"Face\"=\"\\xff2d\\xff33 \\x30b4\\x30b7\\x30c3\\x30af\"\n"
        "\"Hex4\"=\"\\x0030b41\"\n"
        "\"Escapes\"=\"a\\\\b\\\"c\\td\\n\\101\\0\"\n"
        "\"Wheel\"=dword:00000001\n"
        "\"Expand\"=str(2):\"%SystemRoot%\"\n"
        "\"Bin\"=hex:01,02,\\\n"
        "  03\n"
        "\n"
        "[Software\\\\Wine] 1700000001\n"
        "@=\"w\"\n";
    RegHive hive = ParseRegFile(bytes, "user.reg");
    EXPECT_EQ(TextOf(hive, kPen, "Color01"), "FF");
    // Wine writes non-ASCII characters as \x escapes of UTF-16 code units in hex.
    EXPECT_EQ(TextOf(hive, kPen, "Face"), "ＭＳ ゴシック");
    // With four digits taken, the next character is no digit of the escape.
    EXPECT_EQ(TextOf(hive, kPen, "Hex4"), "0b41");
    // \t and \n give control characters, \101 is an octal escape for A and \0 a NUL unit.
    // StringData then adds the terminator, so the data holds eleven units.
    EXPECT_EQ(ValueOf(hive, kPen, "Escapes").data, StringData(std::u16string(u"a\\b\"c\td\nA\0", 10)));
    EXPECT_EQ(DwordOf(ValueOf(hive, kPen, "Wheel").data), 1u);
    EXPECT_EQ(ValueOf(hive, kPen, "Expand").type, REG_EXPAND_SZ);
    EXPECT_EQ(ValueOf(hive, kPen, "Expand").data, StringData(u"%SystemRoot%"));
    EXPECT_EQ(ValueOf(hive, kPen, "Bin").data, "\x01\x02\x03");
    EXPECT_EQ(TextOf(hive, "HKEY_CURRENT_USER\\Software\\Wine", ""), "w");
    // Only the two bracketed sections become keys; the parent paths they imply are not listed.
    EXPECT_EQ(hive.Keys().size(), 2u);
}

TEST(RegFile, KeysAndValuesAreFoundWithoutRegardToCase)
{
    // The two sections differ only in case, the second also in a full-width letter, so they fold
    // to one key.
    RegHive hive = ParseRegFile("Windows Registry Editor Version 5.00\n\n"
                                "[hkey_current_user\\Software\\Ａbc]\n\"Lay\"=\"1\"\n"
                                "[HKEY_CURRENT_USER\\SOFTWARE\\ａBC]\n\"LAY\"=\"2\"\n",
                                "case.reg");
    ASSERT_EQ(hive.Keys().size(), 1u);
    const RegKey& key = hive.Keys().begin()->second;
    EXPECT_EQ(key.path, "HKEY_CURRENT_USER\\Software\\Ａbc"); // the root in its own spelling
    ASSERT_EQ(key.Values().size(), 1u);
    // The value name keeps its first spelling too, while its data comes from the later line.
    EXPECT_EQ(key.Values()[0].name, "Lay");
    EXPECT_EQ(TextOf(hive, "HKEY_CURRENT_USER\\software\\ａbc", "lay"), "2");
}

TEST(RegFile, DeletionLinesRemoveWhatCameBeforeAndStayAsMarks)
{
    // Later lines act on what earlier lines built. The second section drops x from A\B, and the
    // [-...] line drops C together with C\D, made above it.
    RegHive hive = ParseRegFile("Windows Registry Editor Version 5.00\n\n"
                                "[HKEY_CURRENT_USER\\A\\B]\n\"x\"=\"1\"\n\"y\"=\"2\"\n"
                                "[HKEY_CURRENT_USER\\A\\B]\n\"x\"=-\n"
                                "[HKEY_CURRENT_USER\\C\\D]\n"
                                "[-HKEY_CURRENT_USER\\C]\n",
                                "del.reg");
    const RegKey* b = hive.FindKey("HKEY_CURRENT_USER\\A\\B");
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->Find("x"));
    EXPECT_TRUE(b->Find("y"));
    EXPECT_FALSE(hive.HasKeyAtOrBelow("HKEY_CURRENT_USER\\C"));
    // The removed tree stays as a deletion mark that covers every key below C.
    EXPECT_TRUE(hive.IsDeleted("HKEY_CURRENT_USER\\C\\D"));
}

TEST(RegFile, ABlankFileHoldsAnEmptyHive)
{
    // An empty input, blank lines of either ending and a lone UTF-8 BOM need no header line and
    // give an empty hive.
    for (const char* bytes : {"", "\n\r\n  \n", "\xEF\xBB\xBF"}) {
        RegHive hive = ParseRegFile(bytes, "blank.reg");
        EXPECT_TRUE(hive.Keys().empty());
        EXPECT_TRUE(hive.Deletions().empty());
    }
}

TEST(RegFile, ADamagedFileIsReportedWithItsNameAndLine)
{
    const std::string v5 = "Windows Registry Editor Version 5.00\n\n";
    const std::string key = "[HKEY_CURRENT_USER\\Software]\n";
    struct Case {
        std::string bytes;
        int line;
        std::string reason;
    };
    const Case cases[] = {
        {"\n[HKEY_CURRENT_USER\\Software]\n", 2, "見出し"},
        {v5 + "\"a\"=\"1\"\n", 3, "キーの行より前に値があります"},
        {v5 + key + "\"a\"=\"1\n", 4, "閉じていません"},
        {v5 + key + "\"a\"=hex:01,xy\n", 4, "16 進数"},
        {v5 + key + "\"a\"=dword:123456789\n", 4, "dword"},
        {v5 + key + "\"a\"=hex(2:00\n", 4, "型"},
        {v5 + key + "\"a\"=42\n", 4, "値の形式"},
        {v5 + key + "\"a\" \"1\"\n", 4, "="},
        {v5 + key + "\"a\"=hex:01,\\\n", 4, "続きの行"},
        {v5 + key + "garbage\n", 4, "行の形式"},
        {v5 + "[HKEY_NOWHERE\\Software]\n", 3, "ルートキー 'HKEY_NOWHERE'"},
        {v5 + "[HKEY_CURRENT_USER\\Software\n", 3, "]"},
        {v5 + "[HKEY_CURRENT_USER\\Software] x\n", 3, "余分な文字"},
        {v5 + key + "\"a\"=\"\xff\xfe\"\n", 4, "UTF-8"},
        {"REGEDIT4\n\n" + key + "\"a\"=\"\x82\"\n", 4, "CP932"},
        {"WINE REGISTRY Version 2\n\n[Software] 12x\n", 3, "余分な文字"},
        {"\xFF\xFE\x41", 1, "UTF-16"},
    };
    for (const Case& c : cases) {
        try {
            // The path serves only as the name quoted in the message; nothing is read from it.
            ParseRegFile(c.bytes, "/home/u/registry.reg");
            ADD_FAILURE() << "accepted: " << c.bytes;
        } catch (const ERegistryException& e) {
            std::string what = e.what();
            // The message must hold the quoted file name and the line number in this fixed form.
            EXPECT_NE(what.find("'/home/u/registry.reg' の " + std::to_string(c.line) + " 行目"), std::string::npos)
                << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
        }
    }
}

TEST(RegFile, WritesTheNewerExportInUtf8)
{
    RegHive hive;
    hive.AddDeletion("HKEY_CURRENT_USER\\Software\\Old");
    RegKey& key = hive.AddKey("HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\Window");
    key.Set({"", REG_SZ, StringData(u"d")});
    // Quotes and backslashes in a name get one backslash each.
    key.Set({"名\"前\\", REG_SZ, StringData(u"ＭＳ ゴシック")});
    key.Set({"Wheel", REG_DWORD, DwordData(0xFFFFFFFE)});
    // A string holding a line break cannot be quoted on one line, so it is written as hex(1) with
    // its UTF-16LE bytes and terminator.
    key.Set({"Lines", REG_SZ, StringData(u"a\nb")});
    // Thirty bytes wrap after 22 on the first line, with a trailing backslash and a two-space
    // indent before the other 8.
    key.Set({"Form1", REG_BINARY, std::string(30, '\xab')});
    // REG_MULTI_SZ goes out as hex(7): a, its NUL unit and the terminator StringData adds make six
    // bytes.
    key.Set({"Multi", REG_MULTI_SZ, StringData(std::u16string(u"a\0", 2))});
    hive.AddKey("HKEY_CURRENT_USER\\Software\\Quillfen");
    // Deletion marks come first, then keys in the order of their folded paths. The key added last
    // therefore precedes its subkey, and a key without values still gets its header line. The
    // output uses LF endings and ends with a blank line.
    EXPECT_EQ(FormatRegFile(hive),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[-HKEY_CURRENT_USER\\Software\\Old]\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Quillfen]\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\Window]\n"
              "@=\"d\"\n"
              "\"名\\\"前\\\\\"=\"ＭＳ ゴシック\"\n"
              "\"Wheel\"=dword:fffffffe\n"
              "\"Lines\"=hex(1):61,00,0a,00,62,00,00,00\n"
              "\"Form1\"=hex:ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,\\\n"
              "  ab,ab,ab,ab,ab,ab,ab,ab\n"
              "\"Multi\"=hex(7):61,00,00,00,00,00\n"
              "\n");
}

TEST(RegFile, WhatIsWrittenReadsBackTheSame)
{
    // Parse, format and parse again. The values must match key by key, and formatting the second
    // hive must repeat the first text exactly, so the written text is a fixed point of the round
    // trip.
    for (const std::string& bytes : {kVersion5, Utf16LeWithBom(kVersion5)}) {
        RegHive first = ParseRegFile(bytes, "a.reg");
        std::string text = FormatRegFile(first);
        RegHive second = ParseRegFile(text, "b.reg");
        ASSERT_EQ(second.Keys().size(), first.Keys().size());
        for (const auto& [folded, key] : first.Keys())
            EXPECT_EQ(second.Keys().at(folded).Values(), key.Values());
        EXPECT_EQ(FormatRegFile(second), text);
    }
}

TEST(RegFile, ANameThatTheFormatCannotHoldIsRefused)
{
    RegHive hive;
    // Data with a line break can go out as hex(1), but a value name has only the quoted form, so
    // formatting throws.
    hive.AddKey("HKEY_CURRENT_USER\\A").Set({"a\nb", REG_SZ, StringData(u"x")});
    EXPECT_THROW(FormatRegFile(hive), ERegistryException);
}

} // namespace
