// The closing's write of the window's placement and the tool bars' positions: one
// replacement of the hive, and a hive that cannot take them is told of once.
#include "platform/registry/Registry.h"
#include "tests/editor/support/MainWindowFixture.h"
#include "tests/support/FileFaults.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

using namespace testsupport;

namespace {

// The hive written before each start: one user key holding a single value. Its text is also the
// content a failed closing must leave in place.
const char* const kOwnHive = "Windows Registry Editor Version 5.00\n\n"
                             "[HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\Setting]\n"
                             "\"MouseWheel\"=dword:00000000\n";

using WindowPosWriteTest = MainWindowFixture;

// Starting with that hive, one Close must replace its file exactly once, ask nothing, and fill the
// Window and ToolBar keys.
TEST_F(WindowPosWriteTest, TheClosingReplacesTheHiveOnceWithAllItsValues)
{
    Registry.WriteOwn(kOwnHive);
    ASSERT_TRUE(Start());
    ReplacementCounter replacements(Registry.OwnFile());
    ASSERT_TRUE(Close());
    EXPECT_EQ(replacements.Count(), 1);
    EXPECT_TRUE(Script.Asked.empty());
    platform::TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Quillfen\\Folioset\\Window"));
    char placement[44];
    // ReadBinaryData returns the number of bytes read, and the placement must fill all 44.
    EXPECT_EQ(reg.ReadBinaryData("Form1", placement, sizeof placement), 44);
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Quillfen\\Folioset\\ToolBar"));
    for (const char* name : {"Main_Left", "Main_Top", "Lay_Left", "Lay_Top", "XY_Left", "XY_Top", "Mod_Left", "Mod_Top"})
        EXPECT_TRUE(reg.ValueExists(name)) << name;
    EXPECT_EQ(reg.ReadInteger("Main_Left"), 11);
}

// Each case spoils the hive after Start and then closes the window. The single message must be an
// error that names the hive in quotes and the case's cause, and the hive must keep its text.
TEST_F(WindowPosWriteTest, PositionsThatCannotBeWrittenAreToldOnceWithTheHiveAndTheCauseAndTheWindowCloses)
{
    struct TCase {
        const char* Name;
        // Spoils the hive for the closing; what it gives back ends the spoiling.
        std::function<std::shared_ptr<void>(const TempRegistry&)> Spoil;
        std::string Cause;
        const char* HiveAfter; // nullptr: not looked at
    };
    const std::string damaged = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\n";
    const TCase cases[] = {
        {"read-only hive", [](const TempRegistry& r) { return std::make_shared<ScopedMode>(r.OwnFile(), 0444); },
         "ファイル アクセスが拒否されました", kOwnHive},
        {"read-only folder", [](const TempRegistry& r) {
             // The stale lock file sits in the folder that is then made read-only.
             r.Dir().Write("own/registry.reg.lock", ""); // left by an earlier change
             return std::make_shared<ScopedMode>(r.Dir().File("own"), 0555);
         }, "ファイル アクセスが拒否されました", kOwnHive},
        {"full disk", [](const TempRegistry&) { return std::make_shared<ScopedFileSizeLimit>(40); },
         std::strerror(EFBIG), kOwnHive},
        {"hive edited into an unreadable state", [&](const TempRegistry& r) {
             r.WriteOwn(damaged);
             return std::shared_ptr<void>();
         }, "行目", damaged.c_str()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Registry.WriteOwn(kOwnHive);
        ASSERT_TRUE(Start());
        Script.Asked.clear();
        // One mrOk answer serves the one message the closing is expected to show.
        Script.MessageAnswers = {mrOk};
        {
            // The returned holder lives only across Close; leaving the block drops it and undoes
            // the spoiling before the hive is read back. The damaged case returns an empty holder,
            // so nothing is undone.
            const std::shared_ptr<void> spoiled = c.Spoil(Registry);
            EXPECT_TRUE(Close());
        }
        ASSERT_EQ(Script.Messages().size(), 1u);
        const std::string text = Script.Messages()[0];
        EXPECT_TRUE(text.starts_with("ウィンドウとツールバーの位置を保存できませんでした。")) << text;
        const std::string quotedHive = std::string("'").append(Registry.OwnFile()).append("'");
        EXPECT_NE(text.find(quotedHive), std::string::npos) << text;
        EXPECT_NE(text.find(c.Cause), std::string::npos) << text;
        EXPECT_EQ(Script.Asked[0].Type, TMsgDlgType::mtError);
        // In the damaged case the hive must still hold the damaged text, which shows the closing
        // did not overwrite it.
        EXPECT_EQ(ReadAll(Registry.OwnFile()), c.HiveAfter);
        Stop();
    }
}

} // namespace
