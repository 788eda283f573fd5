/*
 * Tests the jwwstream readers for counted strings and count words directly on temporary files, and
 * checks that every JwwCString form the test writer produces reads back unchanged. A string is a
 * length byte, or 0xFF followed by a 16-bit length, or 0xFF 0xFFFF followed by a 32-bit length.
 * 0xFF 0xFFFE marks a UTF-16 string whose own length follows in the same scheme, counted in 16-bit
 * units, and which comes back converted to CP932.
 */
#include "engine/jwwunit/jwwunitStream.h"
#include "platform/Cp932.h"
#include "platform/runtime/InOutError.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// These helpers copy in-memory bytes, so they are little-endian only on a little-endian host.
std::string Byte(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string U16(uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); }
std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string Utf16(const std::u16string& s) { return std::string(reinterpret_cast<const char*>(s.data()), s.size() * 2); }
std::string Cp932(const char* utf8) { return platform::Utf8ToCp932(utf8); }

class StreamTest : public ::testing::Test {
protected:
    // Opens a file of these bytes.
    platform::TByteFile& Open(const std::string& bytes)
    {
        // Each call rewrites the same temporary file and reopens file_ on it.
        file_.Reset(dir_.Write("bytes", bytes));
        return file_;
    }

    TempDir dir_;
    platform::TByteFile file_;
};

struct StringCase {
    const char* name;
    std::string bytes;
    std::string text;
};

TEST_F(StreamTest, CountedStringForms)
{
    const std::string b255(255, 'b');
    const std::string b300(300, 'c');
    const StringCase cases[] = {
        {"empty", std::string(1, '\0'), ""},
        {"length byte", "\x03" "abc", "abc"},
        {"254 bytes", "\xFE" + std::string(254, 'a'), std::string(254, 'a')},
        {"255 bytes take the u16 form", Byte(0xFF) + U16(255) + b255, b255},
        {"u16 length", Byte(0xFF) + U16(300) + b300, b300},
        {"u32 length", Byte(0xFF) + U16(0xFFFF) + U32(3) + "xyz", "xyz"},
        {"Shift-JIS bytes", "\x04" + Cp932("日本"), Cp932("日本")},
        {"Unicode", Byte(0xFF) + U16(0xFFFE) + "\x02" + Utf16(u"日本"), Cp932("日本")},
        {"Unicode, empty", Byte(0xFF) + U16(0xFFFE) + std::string(1, '\0'), ""},
        {"Unicode, u16 length", Byte(0xFF) + U16(0xFFFE) + Byte(0xFF) + U16(3) + Utf16(u"a図b"), Cp932("a図b")},
        {"Unicode, u32 length", Byte(0xFF) + U16(0xFFFE) + Byte(0xFF) + U16(0xFFFF) + U32(2) + Utf16(u"ﾃｽ"), Cp932("ﾃｽ")},
        {"Unicode without Shift-JIS form", Byte(0xFF) + U16(0xFFFE) + "\x05" + Utf16(u"a\U0001F600한b"), "a??b"},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& f = Open(c.bytes + "!");
        EXPECT_EQ(jwwstream::ReadCString(f), c.text);
        EXPECT_EQ(platform::ReadU8(f), '!'); // nothing more was read
    }
}

TEST_F(StreamTest, TheWriterProducesEveryForm)
{
    const std::string texts[] = {"", "abc", Cp932("図面の文字"), std::string(255, 'x'), std::string(70000, 'y')};
    const JwwStringForm forms[] = {
        JwwStringForm::Plain, JwwStringForm::Long, JwwStringForm::Unicode, JwwStringForm::UnicodeLong};
    for (JwwStringForm form : forms) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(form) << ", " << text.size() << " bytes");
            auto& f = Open(JwwCString(text, form));
            EXPECT_EQ(jwwstream::ReadCString(f), text);
            // Eof shows that the reader consumed exactly the writer's bytes.
            EXPECT_TRUE(f.Eof());
        }
    }
    // The long forms use the 32-bit length even for a 2-byte string.
    EXPECT_EQ(JwwCString("ab", JwwStringForm::Long), Byte(0xFF) + U16(0xFFFF) + U32(2) + "ab");
    EXPECT_EQ(JwwCString("ab", JwwStringForm::UnicodeLong),
        Byte(0xFF) + U16(0xFFFE) + Byte(0xFF) + U16(0xFFFF) + U32(2) + Utf16(u"ab"));
}

TEST_F(StreamTest, AStringLongerThanTheFileRaisesTheEndOfFileError)
{
    // Each case claims more bytes than remain. In "Unicode, odd bytes", 2 UTF-16 units need 4
    // bytes but only 3 follow.
    const StringCase cases[] = {
        {"length byte", "\x05" "abc", ""},
        {"u16 length", Byte(0xFF) + U16(1000) + "abc", ""},
        {"cut-off u16 length", "\xFF\x01", ""},
        {"huge u32 length", Byte(0xFF) + U16(0xFFFF) + U32(0xFFFFFFFF) + "abc", ""},
        {"Unicode, odd bytes", Byte(0xFF) + U16(0xFFFE) + "\x02" + "abc", ""},
        {"Unicode, huge u32 length", Byte(0xFF) + U16(0xFFFE) + Byte(0xFF) + U16(0xFFFF) + U32(0xFFFFFFFF) + "ab", ""},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& f = Open(c.bytes);
        try {
            jwwstream::ReadCString(f);
            ADD_FAILURE() << "no error";
        } catch (const platform::EInOutError& e) {
            EXPECT_EQ(e.ErrorCode(), platform::kErrEndOfFile);
            EXPECT_STREQ(e.what(), "ファイルの末尾以降を読み込みました");
        }
    }
}

TEST_F(StreamTest, CountWords)
{
    const std::pair<std::string, uint32_t> cases[] = {
        {U16(0), 0}, {U16(5), 5}, {U16(0xFFFE), 0xFFFE}, {U16(0xFFFF) + U32(70000), 70000},
        {U16(0xFFFF) + U32(0xFFFFFFFF), 0xFFFFFFFF}};
    for (const auto& [bytes, count] : cases) {
        auto& f = Open(bytes);
        EXPECT_EQ(jwwstream::ReadCount(f), count);
        EXPECT_TRUE(f.Eof());
    }
    // After the escape, only 2 of the 4 count bytes are present.
    EXPECT_THROW(jwwstream::ReadCount(Open(U16(0xFFFF) + "ab")), platform::EInOutError);
}

} // namespace
