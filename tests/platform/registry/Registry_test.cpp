/*
 * Checks TRegistry and TRegIniFile, the registry classes the program calls, over the files
 * TempRegistry sets up. Names and string values cross this interface as CP932 while the files hold
 * Unicode. A leading backslash starts a path at the root; any other path starts at the open key.
 * What one object writes, another sees at its next call. The last two tests let writers in two
 * processes and in two threads each add sixty values to one key and check that none is lost.
 */
#include "platform/registry/Registry.h"

#include "platform/Cp932.h"
#include "tests/support/TempRegistry.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using testsupport::ReadAll;
using testsupport::TempRegistry;

namespace {

// CP932 of a UTF-8 literal, as the program's strings are.
std::string S(const char* utf8) { return Utf8ToCp932(utf8); }

// Returns the message of an ERegistryException thrown by call, or "(no error)" when none is
// thrown; other exceptions pass through.
std::string ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const ERegistryException& e) {
        return e.what();
    }
    return "(no error)";
}

// A Wine hive with two keys, whose MOJI font name is stored as \x escapes of UTF-16 units.
const char* const kJwCad =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n"
    "\n"
    "[Software\\\\Jw_cad\\\\jw_win\\\\Pen] 1700000000\n"
    "#time=1da0b0c0d0e0f00\n"
    "\"Color01\"=\"FF\"\n"
    "\"Width01\"=\"1\"\n"
    "\n"
    "[Software\\\\Jw_cad\\\\jw_win\\\\MOJI] 1700000000\n"
    "\"Font\"=\"\\xff2d\\xff33 \\x660e\\x671d\"\n";

TEST(Registry, OpensKeysOnlyWhenTheyExistOrMayBeCreated)
{
    TempRegistry reg;
    TRegistry r;
    // Without create, a missing key is not opened, and no key is open afterwards.
    EXPECT_FALSE(r.OpenKey("\\Software\\Jw_cad", false));
    EXPECT_FALSE(r.OpenKeyReadOnly("\\Software\\Quillfen\\Folioset\\Window"));
    EXPECT_EQ(r.CurrentPath(), "");
    // With create, OpenKey makes the key, and its parents exist through it.
    ASSERT_TRUE(r.OpenKey("\\Software\\Quillfen\\Folioset\\Window", true));
    EXPECT_EQ(r.CurrentPath(), "Software\\Quillfen\\Folioset\\Window");
    EXPECT_FALSE(r.OpenKey("\\Software\\Jw_cad", false)); // a failed open keeps the open key
    EXPECT_EQ(r.CurrentPath(), "Software\\Quillfen\\Folioset\\Window");
    r.CloseKey();
    EXPECT_EQ(r.CurrentPath(), "");
    EXPECT_TRUE(TRegistry().KeyExists("\\Software\\Quillfen\\Folioset\\Window")); // in the file at once
    EXPECT_NE(ReadAll(reg.OwnFile()).find("[HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\Window]"),
              std::string::npos);
}

TEST(Registry, PathsAreAbsoluteWithALeadingBackslashAndRelativeOtherwise)
{
    TempRegistry reg;
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("Software\\Quillfen", true)); // from the root: no key is open
    // A relative path extends the open key.
    ASSERT_TRUE(r.OpenKey("Folioset\\Color", true));
    EXPECT_EQ(r.CurrentPath(), "Software\\Quillfen\\Folioset\\Color");
    EXPECT_TRUE(r.KeyExists("\\Software\\Quillfen\\Folioset"));
    EXPECT_FALSE(r.KeyExists("Folioset")); // below Color, there is none
    // Opening another existing key without create replaces the open one.
    ASSERT_TRUE(r.OpenKey("\\Software\\Quillfen", false));
    EXPECT_TRUE(r.KeyExists("Folioset\\Color"));
    EXPECT_EQ(r.CurrentPath(), "Software\\Quillfen");
}

TEST(Registry, NamesIgnoreCase)
{
    TempRegistry reg;
    TRegistry w;
    ASSERT_TRUE(w.OpenKey("\\Software\\Quillfen\\Folioset\\Color", true));
    w.WriteString("Lay", "FF");
    TRegistry r;
    ASSERT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\quillfen\\FOLIOSET\\color"));
    EXPECT_TRUE(r.ValueExists("LAY"));
    EXPECT_EQ(r.ReadString("lay"), "FF");
    // CurrentPath gives the spelling passed to OpenKeyReadOnly, not the stored one.
    EXPECT_EQ(r.CurrentPath(), "SOFTWARE\\quillfen\\FOLIOSET\\color");
    w.WriteString("LAY", "00");
    // The reader sees the other object's write at its next read.
    EXPECT_EQ(r.ReadString("Lay"), "00");
    EXPECT_EQ(ReadAll(reg.OwnFile()).find("LAY"), std::string::npos); // the first spelling stays
}

TEST(Registry, JapaneseNamesAndValuesAreCp932HereAndUnicodeInTheFile)
{
    TempRegistry reg;
    TRegistry r;
    // "ソ" ends in the byte of "\": it is no separator.
    ASSERT_TRUE(r.OpenKey(S("\\Software\\ソフト\\設定"), true));
    EXPECT_EQ(r.CurrentPath(), S("Software\\ソフト\\設定"));
    r.WriteString(S("書体"), S("ＭＳ ゴシック"));
    EXPECT_EQ(r.ReadString(S("書体")), S("ＭＳ ゴシック"));
    // In the file the key, the name and the value are UTF-8, in the newer export form.
    EXPECT_NE(ReadAll(reg.OwnFile()).find("[HKEY_CURRENT_USER\\Software\\ソフト\\設定]\n\"書体\"=\"ＭＳ ゴシック\""),
              std::string::npos);
}

TEST(Registry, ReadsJwCadsSettingsFromWinesHive)
{
    TempRegistry reg;
    reg.WriteWine(kJwCad);
    TRegistry r;
    // A key that exists in Wine's hive only as the parent of its subkeys can still be opened.
    EXPECT_TRUE(r.OpenKey("\\Software\\Jw_cad", false));
    r.CloseKey();
    ASSERT_TRUE(r.OpenKeyReadOnly("\\Software\\Jw_cad\\jw_win\\Pen"));
    EXPECT_EQ(r.ReadString("Color01"), "FF");
    EXPECT_EQ(r.ReadString("Width01"), "1");
    EXPECT_EQ(r.ReadString("Color02"), ""); // missing: empty, as the loader expects
    ASSERT_TRUE(r.OpenKeyReadOnly("\\Software\\Jw_cad\\jw_win\\MOJI"));
    // The UTF-16 escapes of Wine's hive come back as CP932.
    EXPECT_EQ(r.ReadString("Font"), S("ＭＳ 明朝"));
    // Reading alone never creates the own file.
    EXPECT_FALSE(std::filesystem::exists(reg.OwnFile()));
}

TEST(Registry, ValuesKeepTheirTypes)
{
    TempRegistry reg;
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\Software\\Quillfen\\Folioset\\Window", true));
    // The index times 7 wraps past 255 through the cast, so a byte dropped or moved shows in the
    // comparison.
    std::array<unsigned char, 44> placement{};
    for (size_t i = 0; i < placement.size(); ++i)
        placement[i] = static_cast<unsigned char>(i * 7);
    placement[0] = 44;
    r.WriteBinaryData("Form1", placement.data(), static_cast<int>(placement.size()));
    r.WriteInteger("Main_Left", -12);
    r.WriteInteger("Main_Top", 2147483647);

    TRegistry back;
    ASSERT_TRUE(back.OpenKeyReadOnly("\\Software\\Quillfen\\Folioset\\Window"));
    std::array<unsigned char, 44> read{};
    // ReadBinaryData returns the number of bytes copied, and 0 for a missing value.
    EXPECT_EQ(back.ReadBinaryData("Form1", read.data(), static_cast<int>(read.size())), 44);
    EXPECT_EQ(read, placement);
    EXPECT_EQ(back.ReadBinaryData("Nothing", read.data(), 44), 0);
    EXPECT_EQ(back.ReadInteger("Main_Left"), -12);
    // Integers keep their sign and the full signed 32-bit range.
    EXPECT_EQ(back.ReadInteger("Main_Top"), 2147483647);
}

TEST(Registry, ReadErrorsNameTheValue)
{
    TempRegistry reg;
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\Software\\Quillfen\\Folioset\\Setting", true));
    r.WriteString("Text", "1");
    r.WriteInteger("Number", 1);
    // Eight bytes are stored here and later read into a four-byte buffer.
    char big[8] = {};
    r.WriteBinaryData("Bytes", big, 8);
    char buf[4];
    // A missing value and a value of the wrong type give different messages, each quoting the
    // name.
    EXPECT_EQ(ErrorOf([&] { r.ReadInteger("MouseWheel"); }), "'MouseWheel' の取得に失敗しました");
    EXPECT_EQ(ErrorOf([&] { r.ReadInteger("Text"); }), "'Text' のデータ型が不正です");
    EXPECT_EQ(ErrorOf([&] { r.ReadInteger("Bytes"); }), "'Bytes' のデータ型が不正です");
    EXPECT_EQ(ErrorOf([&] { r.ReadString("Number"); }), "'Number' のデータ型が不正です");
    EXPECT_EQ(ErrorOf([&] { r.ReadBinaryData("Text", buf, 4); }), "'Text' のデータ型が不正です");
    EXPECT_EQ(ErrorOf([&] { r.ReadBinaryData("Bytes", buf, 4); }), "'Bytes' のデータ型が不正です"); // too big
    // The name is passed in CP932 but quoted in the message as UTF-8, the encoding of this file's
    // literals.
    EXPECT_EQ(ErrorOf([&] { r.ReadInteger(S("ホイール")); }), "'ホイール' の取得に失敗しました");
    r.CloseKey();
    // With no key open, ReadString returns empty and ValueExists false, but ReadInteger still
    // throws.
    EXPECT_EQ(r.ReadString("Text"), ""); // no key open: nothing to read
    EXPECT_FALSE(r.ValueExists("Text"));
    EXPECT_EQ(ErrorOf([&] { r.ReadInteger("Number"); }), "'Number' の取得に失敗しました");
}

TEST(Registry, WritesNeedAKeyOpenForWriting)
{
    TempRegistry reg;
    TRegistry r;
    // Writing with no key open throws.
    EXPECT_EQ(ErrorOf([&] { r.WriteInteger("MouseWheel", 1); }), "'MouseWheel' の設定に失敗しました");
    ASSERT_TRUE(r.OpenKey("\\Software\\Quillfen\\Folioset\\Setting", true));
    ASSERT_TRUE(r.OpenKeyReadOnly("\\Software\\Quillfen\\Folioset\\Setting"));
    // A key opened read-only refuses writes, though it exists.
    EXPECT_EQ(ErrorOf([&] { r.WriteString("Lay", "FF"); }), "'Lay' の設定に失敗しました");
    ASSERT_TRUE(r.OpenKey("\\Software\\Quillfen\\Folioset\\Setting", false));
    TRegistry().DeleteKey("\\Software\\Quillfen\\Folioset"); // by someone else, meanwhile
    // The open key was deleted through another object, so the write fails instead of making the
    // key again.
    EXPECT_EQ(ErrorOf([&] { r.WriteInteger("MouseWheel", 1); }), "'MouseWheel' の設定に失敗しました");
    EXPECT_FALSE(TRegistry().KeyExists("\\Software\\Quillfen\\Folioset"));
}

// The program's whole key, as the main window and the settings dialog leave it.
void WriteFoliosetKey()
{
    TRegistry r;
    // One object reopens with create for each key in turn and writes one integer into each.
    for (const char* key : {"Setting", "Color", "Window", "ToolBar"}) {
        ASSERT_TRUE(r.OpenKey(std::string("\\Software\\Quillfen\\Folioset\\") + key, true));
        r.WriteInteger("x", 1);
    }
}

TEST(Registry, DeletingAKeyTakesAllBelowIt)
{
    TempRegistry reg;
    WriteFoliosetKey();
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\Software\\Quillfen\\Folioset Old", true));
    ASSERT_TRUE(r.OpenKey("\\Software\\Quillfen\\Folioset2\\Color", true));
    ASSERT_TRUE(r.OpenKey("\\Software\\Quillfen", false));
    EXPECT_TRUE(r.DeleteKey("FOLIOSET")); // relative to the open key
    for (const char* key : {"", "\\Setting", "\\Color", "\\Window", "\\ToolBar"})
        EXPECT_FALSE(r.KeyExists(std::string("\\Software\\Quillfen\\Folioset") + key)) << key;
    EXPECT_TRUE(r.KeyExists("\\Software\\Quillfen"));
    // Siblings whose names begin with the deleted name stay.
    EXPECT_TRUE(r.KeyExists("\\Software\\Quillfen\\Folioset Old"));
    EXPECT_TRUE(r.KeyExists("\\Software\\Quillfen\\Folioset2\\Color"));
    // Deleting again returns false, and the root cannot be deleted.
    EXPECT_FALSE(r.DeleteKey("Folioset"));
    EXPECT_FALSE(r.DeleteKey("\\"));
    EXPECT_TRUE(r.KeyExists("\\Software"));
}

TEST(Registry, TheEraserRemovesTheProgramsKey)
{
    TempRegistry reg;
    { // no key at all: the eraser's key is made and nothing is deleted
        // The constructor opens its key with create, so the key exists even when nothing else
        // does.
        TRegIniFile ini("\\Software\\Quillfen");
        // EraseSection deletes the named subkey of the object's key with all below it.
        ini.EraseSection("Folioset");
    }
    EXPECT_TRUE(TRegistry().KeyExists("\\Software\\Quillfen"));
    WriteFoliosetKey();
    {
        TRegIniFile ini("\\Software\\Quillfen");
        ini.EraseSection("Folioset");
    }
    EXPECT_TRUE(TRegistry().KeyExists("\\Software\\Quillfen"));
    EXPECT_FALSE(TRegistry().KeyExists("\\Software\\Quillfen\\Folioset"));
    // With no Wine hive, the own file keeps neither a key nor a deletion mark under the erased
    // name.
    EXPECT_EQ(ReadAll(reg.OwnFile()).find("Folioset"), std::string::npos);
}

TEST(Registry, ADamagedHiveStopsReadsAndWrites)
{
    TempRegistry reg;
    reg.WriteOwn("Windows Registry Editor Version 5.00\n\n\"Lay\"=\"FF\"\n");
    std::string expected = "レジストリファイル '" + reg.OwnFile() + "' の 3 行目が不正です";
    TRegistry r;
    // OpenKey with either flag and the TRegIniFile constructor all throw on the damaged hive.
    EXPECT_NE(ErrorOf([&] { r.OpenKey("\\Software\\Jw_cad", false); }).find(expected), std::string::npos);
    EXPECT_NE(ErrorOf([&] { r.OpenKey("\\Software\\Quillfen", true); }).find(expected), std::string::npos);
    EXPECT_NE(ErrorOf([&] { TRegIniFile ini("\\Software\\Quillfen"); }).find(expected), std::string::npos);
}

// Writes count values named prefix + i into one key, each through its own object.
void WriteMany(const std::string& prefix, int count)
{
    // A new object for each value, so the writes share no opened key.
    for (int i = 0; i < count; ++i) {
        TRegistry r;
        if (!r.OpenKey("\\Software\\Quillfen\\Folioset\\Race", true))
            throw ERegistryException("cannot open");
        r.WriteInteger(prefix + std::to_string(i), i);
    }
}

void ExpectAllThere(const std::vector<std::string>& prefixes, int count)
{
    TRegistry r;
    // Reads every name of every prefix, from 0 to count - 1, and expects each to hold its index.
    ASSERT_TRUE(r.OpenKeyReadOnly("\\Software\\Quillfen\\Folioset\\Race"));
    for (const std::string& prefix : prefixes) {
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(r.ReadInteger(prefix + std::to_string(i)), i) << prefix << i;
    }
}

TEST(Registry, WritersInTwoProcessesLoseNothing)
{
    TempRegistry reg;
    constexpr int kCount = 60;
    // The child writes the child values while the parent writes the parent values to the same key
    // at the same time.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit status and leaves with _exit, which skips atexit handlers
    // and stdio flushing, so the test framework's exit work runs only in the parent.
    if (child == 0) {
        int rc = 0;
        try {
            WriteMany("child", kCount);
        } catch (...) {
            rc = 1;
        }
        ::_exit(rc);
    }
    WriteMany("parent", kCount);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // All 120 values must be there; any write that overwrote the other process's values would
    // leave some missing.
    ExpectAllThere({"child", "parent"}, kCount);
}

TEST(Registry, WritersInTwoThreadsLoseNothing)
{
    TempRegistry reg;
    constexpr int kCount = 60;
    std::string otherError;
    // The same race between two threads of one process. The other thread's error text is kept and
    // must stay empty.
    std::thread other([&] {
        try {
            WriteMany("other", kCount);
        } catch (const std::exception& e) {
            otherError = e.what();
        }
    });
    WriteMany("main", kCount);
    other.join();
    EXPECT_EQ(otherError, "");
    // Again both sets of 60 values must be present.
    ExpectAllThere({"other", "main"}, kCount);
}

} // namespace
