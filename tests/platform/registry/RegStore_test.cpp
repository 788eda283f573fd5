/*
 * Checks RegStore, which answers registry calls from two .reg files: its own hive, read and
 * written, and Wine's user hive, only read. A key in the own hive stands for the whole key. Keys
 * the own hive lacks are looked up in Wine's, and the own hive's deletion marks hide Wine's
 * subtrees. Changes by another RegStore show at the next call, and a change needs a lock at the
 * own file's path plus .lock. TempRegistry points both files at a temporary place, and damaged
 * files raise ERegistryException naming the file and line.
 */
#include "platform/registry/RegStore.h"

#include "platform/registry/RegistryError.h"
#include "tests/support/TempRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;
using testsupport::ReadAll;
using testsupport::ScopedEnv;
using testsupport::TempRegistry;

namespace {

const char* const kWineHive =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n"
    "\n"
    "[Software\\\\Jw_cad\\\\jw_win\\\\Pen] 1700000000\n"
    "\"Color01\"=\"FF\"\n"
    "\"Color02\"=\"FF00\"\n"
    "\n"
    "[Software\\\\Quillfen\\\\Folioset\\\\Color] 1700000000\n"
    "\"Lay\"=\"00FF00\"\n";

// Gives the text up to the first NUL unit, or "(none)" when the lookup found nothing, so a failed
// expectation shows which happened.
std::string TextOf(const std::optional<RegValue>& v)
{
    if (!v)
        return "(none)";
    std::u16string units = DataUnits(v->data);
    return Utf16ToUtf8(units.substr(0, units.find(u'\0')));
}

// Builds a REG_SZ value from UTF-8 text, stored as UTF-16 with its terminator.
RegValue Text(const std::string& name, const std::string& text) { return {name, REG_SZ, StringData(Utf8ToUtf16(text))}; }

TEST(RegStore, FilesComeFromTheEnvironment)
{
    testsupport::TempDir home;
    // HOME stays set for the whole test while the blocks below vary the other three variables.
    ScopedEnv h("HOME", home.Path().string());
    {
        ScopedEnv own("FOLIOSET_REGISTRY", std::nullopt);
        ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
        ScopedEnv wine("WINEPREFIX", std::nullopt);
        // With nothing else set, the own file lies below HOME/.config and Wine's below HOME/.wine.
        EXPECT_EQ(RegStore().OwnFile(), home.Path().string() + "/.config/Quillfen/registry.reg");
        EXPECT_EQ(RegStore().WineFile(), home.Path().string() + "/.wine/user.reg");
    }
    {
        // An empty FOLIOSET_REGISTRY counts as unset, while the XDG and Wine variables replace the
        // HOME-based folders.
        ScopedEnv own("FOLIOSET_REGISTRY", "");
        ScopedEnv xdg("XDG_CONFIG_HOME", "/cfg");
        ScopedEnv wine("WINEPREFIX", "/pfx");
        EXPECT_EQ(RegStore().OwnFile(), "/cfg/Quillfen/registry.reg");
        EXPECT_EQ(RegStore().WineFile(), "/pfx/user.reg");
    }
    {
        ScopedEnv own("FOLIOSET_REGISTRY", "/x/my.reg");
        EXPECT_EQ(RegStore().OwnFile(), "/x/my.reg");
        // The nested ScopedEnv unsets the variable again for the rest of this block.
        ScopedEnv own2("FOLIOSET_REGISTRY", std::nullopt);
        ScopedEnv xdg("XDG_CONFIG_HOME", "relative/cfg"); // not to be used
        EXPECT_EQ(RegStore().OwnFile(), home.Path().string() + "/.config/Quillfen/registry.reg");
    }
}

TEST(RegStore, MissingFilesHoldNothing)
{
    TempRegistry reg;
    RegStore store;
    EXPECT_TRUE(store.KeyExists("")); // the root is always there
    EXPECT_FALSE(store.KeyExists("Software"));
    EXPECT_FALSE(store.FindValue("Software", "x"));
}

TEST(RegStore, KeysTheOwnHiveLacksComeFromWines)
{
    TempRegistry reg;
    reg.WriteWine(kWineHive);
    reg.WriteOwn("Windows Registry Editor Version 5.00\n\n"
                 "[HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\Color]\n\"Trans\"=\"FFFF00\"\n");
    RegStore store;
    EXPECT_TRUE(store.KeyExists("Software\\Jw_cad")); // only parent of a key in Wine's hive
    // Key paths and value names in Wine's hive are matched without regard to case too.
    EXPECT_EQ(TextOf(store.FindValue("software\\jw_cad\\jw_win\\pen", "color01")), "FF");
    // The own hive's key stands for the whole key: Wine's "Lay" is not mixed in.
    EXPECT_EQ(TextOf(store.FindValue("Software\\Quillfen\\Folioset\\Color", "Trans")), "FFFF00");
    EXPECT_FALSE(store.FindValue("Software\\Quillfen\\Folioset\\Color", "Lay"));
}

TEST(RegStore, AKeyFirstChangedHereKeepsWhatWineGaveIt)
{
    TempRegistry reg;
    reg.WriteWine(kWineHive);
    std::string wineBefore = ReadAll(reg.WineFile());
    RegStore store;
    // The key exists only in Wine's hive. Setting one value copies the whole key into the own
    // hive, so Color02 survives.
    ASSERT_TRUE(store.SetValue("Software\\Jw_cad\\jw_win\\Pen", Text("Color01", "00FF")));
    EXPECT_EQ(TextOf(store.FindValue("Software\\Jw_cad\\jw_win\\Pen", "Color01")), "00FF");
    EXPECT_EQ(TextOf(store.FindValue("Software\\Jw_cad\\jw_win\\Pen", "Color02")), "FF00");
    EXPECT_EQ(ReadAll(reg.WineFile()), wineBefore); // never written
}

TEST(RegStore, ADeletedTreeStaysHiddenInWinesHive)
{
    TempRegistry reg;
    reg.WriteWine(kWineHive);
    RegStore store;
    // Creating the subkey makes Folioset exist in both hives at once.
    ASSERT_TRUE(store.CreateKey("Software\\Quillfen\\Folioset\\Window"));
    // DeleteKey removes the own hive's tree and leaves a deletion mark, because Wine's hive still
    // holds Folioset\Color and is never written.
    EXPECT_TRUE(store.DeleteKey("Software\\Quillfen\\Folioset"));
    EXPECT_FALSE(store.KeyExists("Software\\Quillfen\\Folioset"));
    EXPECT_FALSE(store.KeyExists("Software\\Quillfen\\Folioset\\Color"));
    EXPECT_FALSE(store.KeyExists("Software\\Quillfen")); // it had nothing else
    EXPECT_TRUE(store.KeyExists("Software\\Jw_cad"));
    // The mark appears in the own file in the newer export form.
    EXPECT_NE(ReadAll(reg.OwnFile()).find("[-HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset]"), std::string::npos);
    // A second delete finds nothing visible and returns false.
    EXPECT_FALSE(store.DeleteKey("Software\\Quillfen\\Folioset"));
    // Made anew, the key starts empty.
    ASSERT_TRUE(store.CreateKey("Software\\Quillfen\\Folioset\\Color"));
    EXPECT_FALSE(store.FindValue("Software\\Quillfen\\Folioset\\Color", "Lay"));
    ASSERT_TRUE(store.SetValue("Software\\Quillfen\\Folioset\\Color", Text("Lay", "FF")));
    EXPECT_EQ(TextOf(store.FindValue("Software\\Quillfen\\Folioset\\Color", "Lay")), "FF");
}

TEST(RegStore, AValueNeedsItsKey)
{
    TempRegistry reg;
    RegStore store;
    // SetValue does not create the key: with none in either hive it returns false.
    EXPECT_FALSE(store.SetValue("Software\\Nowhere", Text("a", "b")));
    EXPECT_FALSE(std::filesystem::exists(reg.OwnFile())); // nothing was written
}

TEST(RegStore, ChangesOfAnotherWriterAreSeenAtOnce)
{
    TempRegistry reg;
    RegStore reader;
    RegStore writer;
    ASSERT_TRUE(writer.CreateKey("K"));
    for (const char* text : {"1", "22", "3"}) { // "3" has the size of "1": the replacement tells
        ASSERT_TRUE(writer.SetValue("K", Text("v", text)));
        EXPECT_EQ(TextOf(reader.FindValue("K", "v")), text);
    }
}

TEST(RegStore, ADamagedHiveIsReportedAndNeverOverwritten)
{
    TempRegistry reg;
    const std::string damaged = "Windows Registry Editor Version 5.00\n\n"
                                "[HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\Color]\n"
                                "\"Lay\"=\"FF\n";
    reg.WriteOwn(damaged);
    RegStore store;
    auto expectReport = [&](auto call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const ERegistryException& e) {
            EXPECT_NE(std::string(e.what()).find("'" + reg.OwnFile() + "' の 4 行目"), std::string::npos) << e.what();
        }
    };
    expectReport([&] { store.KeyExists("Software"); });
    expectReport([&] { store.FindValue("Software\\Quillfen\\Folioset\\Color", "Lay"); });
    expectReport([&] { store.CreateKey("Software\\New"); });
    expectReport([&] { store.SetValue("Software\\Quillfen\\Folioset\\Color", Text("Lay", "00")); });
    expectReport([&] { store.DeleteKey("Software\\Quillfen"); });
    // No call rewrote the damaged file.
    EXPECT_EQ(ReadAll(reg.OwnFile()), damaged);
}

TEST(RegStore, ADamagedWineHiveIsReportedWhenItIsNeeded)
{
    TempRegistry reg;
    reg.WriteOwn("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quillfen]\n\"a\"=\"b\"\n");
    reg.WriteWine("WINE REGISTRY Version 2\n\n[Software\\\\Jw_cad] 1\n\"a\"=dword:xyz\n");
    RegStore store;
    // A lookup answered by the own hive succeeds though Wine's hive is damaged; the error comes
    // once Wine's hive must be read.
    EXPECT_EQ(TextOf(store.FindValue("Software\\Quillfen", "a")), "b");
    try {
        store.KeyExists("Software\\Jw_cad");
        ADD_FAILURE() << "no error";
    } catch (const ERegistryException& e) {
        EXPECT_NE(std::string(e.what()).find("'" + reg.WineFile() + "' の 4 行目"), std::string::npos) << e.what();
    }
}

TEST(RegStore, AnExportPutInPlaceKeepsAllItHeld)
{
    TempRegistry reg;
    // An export with CRLF endings and a key outside HKEY_CURRENT_USER, stored below as UTF-16LE
    // behind a BOM.
    std::string utf8 = "Windows Registry Editor Version 5.00\r\n\r\n"
                       "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n\"m\"=\"1\"\r\n\r\n"
                       "[HKEY_CURRENT_USER\\Software\\Jw_cad\\jw_win\\Pen]\r\n\"Color01\"=\"FF\"\r\n";
    std::string utf16 = "\xFF\xFE";
    for (char16_t c : Utf8ToUtf16(utf8)) {
        utf16 += static_cast<char>(c & 0xFF);
        utf16 += static_cast<char>(c >> 8);
    }
    reg.WriteOwn(utf16);
    RegStore store;
    // The first change rewrites the whole file.
    ASSERT_TRUE(store.CreateKey("Software\\Quillfen"));
    std::string text = ReadAll(reg.OwnFile());
    // The rewritten file is UTF-8 with LF endings and keeps the HKEY_LOCAL_MACHINE key and the
    // values already there.
    EXPECT_TRUE(text.starts_with("Windows Registry Editor Version 5.00\n"));
    EXPECT_NE(text.find("[HKEY_LOCAL_MACHINE\\Software\\Other]\n\"m\"=\"1\"\n"), std::string::npos);
    EXPECT_NE(text.find("\"Color01\"=\"FF\""), std::string::npos);
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Quillfen]"), std::string::npos);
}

TEST(RegStore, AFileThatCannotBeWrittenRefusesChanges)
{
    TempRegistry reg;
    const std::string held = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n";
    reg.WriteOwn(held);
    // A folder in the lock file's place: no change can take the lock, whoever runs the test.
    std::filesystem::create_directories(reg.OwnFile() + ".lock");
    RegStore store;
    EXPECT_FALSE(store.CreateKey("Software\\Quillfen")); // as a key one may not create
    EXPECT_FALSE(store.KeyExists("Software\\Quillfen"));
    // SetValue and DeleteKey throw where CreateKey returned false. Key K and the file stay as they
    // were.
    EXPECT_THROW(store.SetValue("K", Text("a", "b")), ERegistryException);
    EXPECT_THROW(store.DeleteKey("K"), ERegistryException);
    EXPECT_TRUE(store.KeyExists("K"));
    EXPECT_EQ(ReadAll(reg.OwnFile()), held);
}

} // namespace
