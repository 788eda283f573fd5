/*
 * Drives the eraser window TForm1 against a temporary registry by clicking or keying its two
 * buttons, then checks the recorded boxes, the keys seen through platform::TRegistry and the exact
 * bytes of the hive files. The fixture's members are built in declaration order: first the
 * temporary registry, then the recording boxes, then the form. So every box the form shows goes to
 * the recorder. They are destroyed in reverse order, so the form is gone before the recorder
 * uninstalls itself.
 */
#include "eraser/RegDel.h"

#include "eraser/RegDelBoxes.h"
#include "platform/registry/Registry.h"
#include "tests/support/TempRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using testsupport::ReadAll;
using testsupport::TempRegistry;

namespace {

// Boxes that record what they were to show, in order, as "message: ..." or "error: ...".
class TRecordedBoxes : public TRegDelBoxes {
public:
    // Installing in the constructor and clearing in the destructor ties the replacement boxes to
    // this object's lifetime, so SetBoxes is never left pointing at a destroyed recorder.
    TRecordedBoxes() { SetBoxes(this); }
    ~TRecordedBoxes() override { SetBoxes(nullptr); }
    void ShowMessage(QWidget*, const std::string& text) override { Shown.push_back("message: " + text); }
    void ShowError(QWidget*, const std::string& text) override { Shown.push_back("error: " + text); }
    // Texts are kept in call order, so whole vectors can be compared; a test that expects no box
    // checks that this is empty.
    std::vector<std::string> Shown;
};

// This one message follows every successful press of はい, even when there was nothing left to
// remove.
const std::string kErased = "message: レジストリ消去しました。";

// Folioset's key with what the settings dialog and the main window write, beside
// a neighbour under the same vendor key and Jw_cad's key.
const char* const kOwnHive =
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_CURRENT_USER\\Software\\Jw_cad\\jw_win\\Pen]\n\"Color01\"=\"FF\"\n\n"
    "[HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\Setting]\n\"MouseWheel\"=dword:00000001\n\n"
    "[HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\Color]\n\"Lay\"=\"FF\"\n\"Trans\"=\"FFFF00\"\n\n"
    "[HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\Window]\n\"Form1\"=hex:2c,00,00,00\n\n"
    "[HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\ToolBar]\n\"Main_Left\"=dword:00000000\n"
    "\"Main_Top\"=dword:00000010\n\n"
    "[HKEY_CURRENT_USER\\Software\\Quillfen\\Other]\n\"Kept\"=\"1\"\n";

// A new TRegistry is made on each call, so every check reads the state as it is after the form's
// latest write.
bool Exists(const std::string& key)
{
    return platform::TRegistry().KeyExists(key);
}

// Each test gets a shown form on a fresh registry; Yes and No press the two buttons with a left
// mouse click.
class RegDel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the window is never exposed, the assertion in SetUp stops the test before any click
        // is attempted.
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    }
    void Yes() { QTest::mouseClick(form_.btnOK, Qt::LeftButton); }
    void No() { QTest::mouseClick(form_.btnCansel, Qt::LeftButton); }

    TempRegistry reg_;
    TRecordedBoxes boxes_;
    TForm1 form_;
};

TEST_F(RegDel, WindowAsTheUserSeesIt)
{
    EXPECT_EQ(form_.windowTitle(), "レジストリ消去");
    // Size, positions and the focus chain are checked exactly, so any layout change to the form
    // shows up here.
    EXPECT_EQ(form_.size(), QSize(286, 90));
    EXPECT_EQ(form_.pos(), QPoint(0, 0));
    EXPECT_EQ(form_.Label1->text(), "Foliosetのレジストリを削除します。");
    EXPECT_EQ(form_.Label1->pos(), QPoint(32, 16));
    EXPECT_EQ(form_.btnOK->text(), "はい");
    EXPECT_EQ(form_.btnOK->geometry(), QRect(48, 48, 75, 25));
    EXPECT_EQ(form_.btnCansel->text(), "いいえ");
    EXPECT_EQ(form_.btnCansel->geometry(), QRect(161, 48, 75, 25));
    EXPECT_EQ(form_.btnOK->nextInFocusChain(), form_.btnCansel);
}

TEST_F(RegDel, WithoutAnyKeyYesCreatesTheVendorKeyOnly)
{
    // With no hive at all, the erase still reports success, and the only trace it leaves is the
    // vendor key.
    Yes();
    EXPECT_EQ(boxes_.Shown, std::vector<std::string>{kErased});
    EXPECT_TRUE(Exists("\\Software\\Quillfen"));
    EXPECT_FALSE(Exists("\\Software\\Quillfen\\Folioset"));
    EXPECT_TRUE(form_.isVisible()); // the window stays open
}

TEST_F(RegDel, YesRemovesFoliosetsKeyWithItsFourSubkeysAndNothingElse)
{
    // The hive also holds a sibling under the vendor key and a key of another program; both must
    // survive.
    reg_.WriteOwn(kOwnHive);
    Yes();
    EXPECT_EQ(boxes_.Shown, std::vector<std::string>{kErased});
    for (const char* sub : {"", "\\Setting", "\\Color", "\\Window", "\\ToolBar"})
        EXPECT_FALSE(Exists(std::string("\\Software\\Quillfen\\Folioset") + sub)) << sub;
    EXPECT_TRUE(Exists("\\Software\\Quillfen\\Other"));
    EXPECT_TRUE(Exists("\\Software\\Jw_cad\\jw_win\\Pen"));
}

TEST_F(RegDel, AKeyThatOnlyWinesHiveHoldsIsGoneAfterwardsAndWinesFileUntouched)
{
    // The key exists only in the second hive file; after はい it must no longer be visible, yet that
    // file keeps every byte.
    const std::string wine = "WINE REGISTRY Version 2\n\n"
                             "[Software\\\\Quillfen\\\\Folioset\\\\Color] 1700000000\n\"Lay\"=\"FF\"\n";
    reg_.WriteWine(wine);
    Yes();
    EXPECT_EQ(boxes_.Shown, std::vector<std::string>{kErased});
    EXPECT_FALSE(Exists("\\Software\\Quillfen\\Folioset\\Color"));
    EXPECT_EQ(ReadAll(reg_.WineFile()), wine);
}

TEST_F(RegDel, YesAgainFindsNothingAndSaysSoEachTime)
{
    reg_.WriteOwn(kOwnHive);
    Yes();
    // The own hive as left by the first erase; pressing はい twice more must not change a byte of
    // it.
    const std::string after = ReadAll(reg_.OwnFile());
    Yes();
    Yes();
    EXPECT_EQ(boxes_.Shown, std::vector<std::string>(3, kErased));
    EXPECT_EQ(ReadAll(reg_.OwnFile()), after);
    EXPECT_TRUE(Exists("\\Software\\Quillfen"));
}

TEST_F(RegDel, NoAndTheCloseBoxEndWithoutTouchingTheRegistry)
{
    reg_.WriteOwn(kOwnHive);
    No();
    EXPECT_FALSE(form_.isVisible());
    // A second form checks the close box, because the first one is already hidden by いいえ.
    TForm1 again;
    again.show();
    again.close();
    EXPECT_FALSE(again.isVisible());
    EXPECT_TRUE(boxes_.Shown.empty());
    // No box and an untouched hive show that neither way out wrote anything.
    EXPECT_EQ(ReadAll(reg_.OwnFile()), kOwnHive);
}

// はい has the focus at start; the focused button is pressed by Enter (either key) or Space.
TEST_F(RegDel, TheKeyboardPressesTheFocusedButton)
{
    // The window must be active before the focus widget can be asked for; at start it has to be
    // はい.
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    ASSERT_EQ(QApplication::focusWidget(), form_.btnOK);
    reg_.WriteOwn(kOwnHive);
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    } keys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}};
    for (const auto& k : keys)
        QTest::keyClick(form_.btnOK, k.Key, k.Modifiers);
    EXPECT_EQ(boxes_.Shown, std::vector<std::string>(3, kErased));
    EXPECT_FALSE(Exists("\\Software\\Quillfen\\Folioset"));

    // Each press of いいえ hides the form, so it is shown again and the focus moved back before the
    // next key.
    for (const auto& k : keys) {
        form_.show();
        form_.btnCansel->setFocus();
        QTest::keyClick(form_.btnCansel, k.Key, k.Modifiers);
        EXPECT_FALSE(form_.isVisible()) << k.Key;
    }
    // Still three boxes, exactly those from the はい presses, so いいえ showed nothing by any key.
    EXPECT_EQ(boxes_.Shown.size(), 3u);
}

TEST_F(RegDel, AHiveThatCannotBeWrittenShowsTheRegistrysErrorAndClaimsNothing)
{
    struct TCase {
        const char* Name;
        const char* Hive;      // the own hive's text; nullptr for no file
        const char* ErrorPart; // a part of the error box's text
    };
    const TCase cases[] = {
        {"key present", kOwnHive, "registry.reg.lock"},
        {"no key to open", nullptr, "Software\\Quillfen"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The own hive folder is cleared each round, so the lock folder and hive of the first case
        // cannot carry into the second.
        std::filesystem::remove_all(reg_.Dir().File("own"));
        if (c.Hive)
            reg_.WriteOwn(c.Hive);
        // A folder where the lock file belongs: no change can be made, whoever runs the test.
        std::filesystem::create_directories(reg_.OwnFile() + ".lock");
        // Only the boxes of this round are counted.
        boxes_.Shown.clear();
        Yes();
        ASSERT_EQ(boxes_.Shown.size(), 1u);
        EXPECT_TRUE(boxes_.Shown[0].starts_with("error: ")) << boxes_.Shown[0];
        EXPECT_NE(boxes_.Shown[0].find(c.ErrorPart), std::string::npos) << boxes_.Shown[0];
        // Only the case that has a hive can show whether the key and the file's bytes stayed as
        // they were.
        if (c.Hive) {
            EXPECT_TRUE(Exists("\\Software\\Quillfen\\Folioset\\Color"));
            EXPECT_EQ(ReadAll(reg_.OwnFile()), c.Hive);
        }
    }
}

// A hive without a write bit is not replaced, also for root, whom the bits do not bind.
TEST_F(RegDel, AReadOnlyHiveIsRefusedWithTheAccessDeniedErrorAndKeptAsItWas)
{
    reg_.WriteOwn(kOwnHive);
    // Only the owner's read bit is left, so the hive file carries no write bit.
    std::filesystem::permissions(reg_.OwnFile(), std::filesystem::perms::owner_read);
    Yes();
    ASSERT_EQ(boxes_.Shown.size(), 1u);
    // The whole error text is compared, including the file's path, taken from the fixture.
    EXPECT_EQ(boxes_.Shown[0],
              "error: レジストリファイル '" + reg_.OwnFile() + "' を書き込めません: ファイル アクセスが拒否されました");
    EXPECT_EQ(ReadAll(reg_.OwnFile()), kOwnHive);
    EXPECT_TRUE(Exists("\\Software\\Quillfen\\Folioset\\Color"));
}

TEST_F(RegDel, ADamagedHiveShowsItsMessage)
{
    // The key's bracket is never closed, so reading the hive fails; the error names the hive file.
    reg_.WriteOwn("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\n");
    Yes();
    ASSERT_EQ(boxes_.Shown.size(), 1u);
    EXPECT_TRUE(boxes_.Shown[0].starts_with("error: ")) << boxes_.Shown[0];
    EXPECT_NE(boxes_.Shown[0].find("registry.reg"), std::string::npos) << boxes_.Shown[0];
}

} // namespace
