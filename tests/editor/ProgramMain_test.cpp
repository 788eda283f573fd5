// The program's start: refused without Jw_cad's key, else the four forms in their order.
#include "editor/DLG_pb.h"
#include "editor/OKCANCL2.h"
#include "editor/ProgramMain.h"
#include "editor/TABPGDLG/TABPGDLG.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "tests/editor/support/MainWindowFixture.h"

#include <QApplication>
#include <filesystem>

using namespace testsupport;

using ProgramMainTest = MainWindowFixture;

// The Wine hive holds only Software\Other, so Jw_cad's key is absent; the single queued OK answers
// the one error box, and the program's own registry file must not exist afterwards.
TEST_F(ProgramMainTest, RefusesToStartWithoutJwCadsKeyAndWritesNothing)
{
    Registry.WriteWine("WINE REGISTRY Version 2\n\n[Software\\\\Other] 1700000000\n\n");
    // Each queued answer serves one box in turn, and Asked records what the box showed.
    Script.MessageAnswers = {mrOk};
    EXPECT_FALSE(Start());
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(PagesDlg, nullptr);
    ASSERT_EQ(Script.Asked.size(), 1u);
    EXPECT_EQ(Script.Asked[0].Text, "JWWのレジストリが見つかりません。");
    EXPECT_EQ(Script.Asked[0].Type, TMsgDlgType::mtError);
    EXPECT_EQ(Script.Asked[0].Buttons, unsigned(mbOK));
    EXPECT_FALSE(std::filesystem::exists(Registry.OwnFile()));
}

TEST_F(ProgramMainTest, MakesTheFourFormsAndNamesTheFirstLayout)
{
    // Both are zeroed so that the values expected below (100 and 1.0) can only have come from
    // Start.
    NiniBairitu = 0;
    PrintBairitu = 0;
    ASSERT_TRUE(Start());
    ASSERT_NE(Form1, nullptr);
    EXPECT_NE(PagesDlg, nullptr);
    EXPECT_NE(DlgLayoutName, nullptr);
    EXPECT_NE(dlgPBairitu, nullptr);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(PagesDlg->isVisible());
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Folioset"));
    // A fresh start holds exactly one layout, named layout1.
    EXPECT_EQ(LayHead.LayName, std::vector<std::string>{"layout1"});
    EXPECT_EQ(NiniBairitu, 100);
    EXPECT_EQ(PrintBairitu, 1.0);
    EXPECT_TRUE(Script.Asked.empty());
}

TEST_F(ProgramMainTest, MessageBoxesSpeakJapanese)
{
    ASSERT_TRUE(Start());
    // After Start, Qt's own standard-button text, looked up in the QPlatformTheme context, comes
    // back in Japanese.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
}
