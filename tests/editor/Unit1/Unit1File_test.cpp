// The file commands of the main window, driven through its actions and dialogs:
// New, Open, 読込, Save and Save As, what they enable and show, and every way an
// open can fail.
#include "editor/controls/Buttons.h"
#include "editor/controls/PaintBox.h"
#include "editor/controls/QtTreeView.h"
#include "editor/controls/StatusBar.h"
#include "editor/controls/TabControl.h"
#include "editor/Unit1/Unit1.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawTree.h"
#include "platform/Cp932.h"
#include "platform/runtime/InOutError.h"
#include "tests/editor/support/ScriptedDialogs.h"
#include "tests/support/FileFaults.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RenderFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TempRegistry.h"

#include <QAction>
#include <QTest>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

using namespace testsupport;

// GrayColor is set to kGrey in SetUp, so the base drawing's line can be found by this colour in
// the bitmap.
constexpr TColor kGrey = RGB(0x80, 0x80, 0x80);
constexpr TColor kWhite = RGB(0xFF, 0xFF, 0xFF);

// A drawing with a horizontal line through the sheet's centre and one block reference.
JwwDrawing PlanDrawing(const std::string& memo = "plan memo", uint32_t paperCode = 3)
{
    // The line runs along y = 0 from -100 to 100, so paper point (30, 0) lies on it. Block
    // reference 1 sits at (10, 20).
    JwwDrawing d = JwwDrawingOf({JwwSen(-100, 0, 100, 0), JwwBlockRef(1, 10, 20)});
    d.Header.Memo = memo;
    d.Header.PaperCode = paperCode;
    // Group 0's scale 100 and group 2's scale 50 appear as "S=1/100" and "S=1/50".
    d.Header.Groups[0].Scale = 100;
    d.Header.Groups[2].Scale = 50;
    // The block tree shows this block as "door", without the "@@1".
    d.Blocks = {JwwBlock(1, "door@@1", {JwwSen(0, 0, 1, 1)})};
    return d;
}

// A layout file over jww: tabs "layout1", "second"; the second is current, with
// views "north" (shown) and "北" (hidden) above the line, view viewIndex selected.
void SaveSampleLayout(const std::string& path, const std::string& jww, int32_t viewIndex = 2)
{
    // Two fresh layouts, with view 0 of the second shown. The two rectangle views added above
    // become views 1 (shown) and 2 (hidden), which is how the tree's check states come out.
    Lays.assign(2, FreshLayout());
    CLayMain& lay = Lays[1];
    lay.ViewShow[0] = true;
    AddRectView(lay, {-50, 100, 50, 200}, {0, 0}, true);
    AddRectView(lay, {60, 100, 160, 200}, {0, 0}, false);
    lay.Views[1].Name = "north";
    // Stored as CP932 bytes; the tree shows it as "2:北".
    lay.Views[2].Name = platform::Utf8ToCp932("北");
    lay.ViewIndex = viewIndex;
    LayHead.JwwFile = jww;
    // LayHigh is the index of the last layout: 1 for two layouts.
    LayHead.LayHigh = 1;
    LayHead.LayName = {"layout1", "second"};
    LayHead.LayIndex = 1;
    PaperNo = 3;
    // Writes the file from the globals set above.
    SaveLayoutFile(path);
}

class FileCommands : public TRenderTest {
protected:
    void SetUp() override
    {
        TRenderTest::SetUp();
        jww = dir.File("plan.jww");
        // The drawing and the layout are written before the form exists, so every test can open
        // them.
        WriteJww(jww, PlanDrawing());
        zov = dir.File("plan.zov");
        SaveSampleLayout(zov, jww);
        form = std::make_unique<TForm1>();
        // Form1 is the global form pointer that the program's code reaches the form through.
        Form1 = form.get();
        GrayColor = static_cast<int32_t>(kGrey);
        BackColor = static_cast<int32_t>(kWhite);
    }

    void TearDown() override
    {
        // Cleared so that no save question is pending when the form goes.
        form->Modified = false;
        form.reset();
        // Cleared so that nothing reaches the destroyed form through the global.
        Form1 = nullptr;
    }

    // The tool button 開く, clicked.
    void Open(const std::string& path)
    {
        // Queued before the click; the open dialog takes it as its answer.
        script.FileAnswers.push_back(path);
        QTest::mouseClick(form->tbsOpen1, Qt::LeftButton);
    }

    // The state New leaves, which every failed open must leave too.
    void ExpectEmptyDocument()
    {
        EXPECT_EQ(form->LayFileName, "");
        EXPECT_EQ(form->windowTitle(), "Folioset");
        EXPECT_EQ(form->StatusBar1->PanelText(0), "");
        EXPECT_EQ(form->sbtnScale->text(), "S=");
        EXPECT_EQ(form->TreeView1->topLevelItemCount(), 0);
        EXPECT_EQ(form->TreeView2->topLevelItemCount(), 0);
        EXPECT_EQ(form->BaseNode, nullptr);
        // An empty document still has a single tab, "layout1".
        EXPECT_EQ(form->TabControl1->Tabs().count(), 1);
        EXPECT_EQ(form->TabControl1->Tabs().tabText(0), "layout1");
        ASSERT_EQ(Lays.size(), 1u);
        EXPECT_EQ(Lays[0].ViewHigh, 0);
        EXPECT_EQ(LayHead.LayName, std::vector<std::string>{"layout1"});
        EXPECT_EQ(LayHead.JwwFile, "");
        EXPECT_TRUE(SenArr.empty());
        EXPECT_FALSE(DocLoaded);
        EXPECT_EQ(BaseShow, 0);
        EXPECT_FALSE(form->Modified);
        EXPECT_TRUE(form->tbsFileAs1->isEnabled());
        EXPECT_TRUE(form->mlF1->isEnabled());
        // With no document, both the tools and 上書 are disabled.
        ExpectDocumentCommands(false, false);
    }

    // The layout and edit tools, and 上書 (its button and menu item).
    void ExpectDocumentCommands(bool tools, bool save)
    {
        for (QWidget* w : std::initializer_list<QWidget*>{form->tbsShikaku1, form->tbsLine1, form->tbsDelLine1,
                                                          form->tbsChangeMove, form->tbsTransform})
            EXPECT_EQ(w->isEnabled(), tools) << w->objectName().toStdString();
        for (QAction* a : {form->mlRectang1, form->mlLine1, form->mlDelLine1, form->Move1, form->Transform1})
            EXPECT_EQ(a->isEnabled(), tools) << a->objectName().toStdString();
        EXPECT_EQ(form->tbsSave1->isEnabled(), save);
        EXPECT_EQ(form->Save1->isEnabled(), save);
        // Neither tbsChangeCopy nor tbsCircle1 is enabled in any state these tests reach.
        EXPECT_FALSE(form->tbsChangeCopy->isEnabled());
        EXPECT_FALSE(form->tbsCircle1->isEnabled());
    }

    // Whether a pixel next to the bitmap pixel of paper point (x, 0) has colour c.
    bool NearLineHas(double x, TColor c) const
    {
        // The pixel column of paper x. The rows just above and below the line are checked too, so
        // a line drawn one pixel off still counts.
        const int px = BaseOrgPx.X + static_cast<int>(x * Zoom);
        for (int dy = -1; dy <= 1; ++dy)
            if (form->BackBmp->Pixel(px, BaseOrgPx.Y + dy) == c)
                return true;
        return false;
    }

    TempRegistry registry;
    TScriptedDialogs script;
    TempDir dir;
    std::unique_ptr<TForm1> form;
    std::string jww;
    std::string zov;
};

TEST_F(FileCommands, OpenShowsTheLayoutFileItsDrawingAndItsViews)
{
    form->Modified = true;
    // Modified makes Open ask the save question first; No goes on without saving, so the open
    // dialog is the second question.
    script.MessageAnswers = {mrNo};
    Open(zov);

    ASSERT_EQ(script.Asked.size(), 2u);
    EXPECT_EQ(script.Asked[1].Kind, "open");
    EXPECT_EQ(script.Asked[1].File.Filter, "Folioset Data Files (*.ZOV *.zov)");
    EXPECT_EQ(script.Asked[1].File.DefaultExt, "ZOV");
    EXPECT_EQ(form->LayFileName, zov);
    EXPECT_EQ(form->windowTitle(), "plan.zov - Folioset");
    EXPECT_EQ(form->StatusBar1->PanelText(0).toStdString(), "BaseFile-" + jww);
    // View 2 is selected: group 2's scale.
    EXPECT_EQ(form->sbtnScale->text(), "S=1/50");
    // "S=1/50" has six characters; the button is 8 pixels per character, 48 wide.
    EXPECT_EQ(form->sbtnScale->width(), 8 * 6);
    EXPECT_EQ(form->sbtnPaperSize->text(), "A-3");
    EXPECT_TRUE(form->PaperItems[3]->isChecked());
    EXPECT_FALSE(form->PaperItems[1]->isChecked());
    EXPECT_EQ(PaperNo, 3);

    QTabBar& tabs = form->TabControl1->Tabs();
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.tabText(1), "second");
    EXPECT_EQ(tabs.currentIndex(), 1);

    ASSERT_EQ(form->TreeView1->topLevelItemCount(), 1);
    QTreeWidgetItem* root = form->TreeView1->topLevelItem(0);
    EXPECT_EQ(root, form->BaseNode);
    EXPECT_EQ(root->text(0), "plan memo");
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), "1:north");
    EXPECT_EQ(root->child(1)->text(0), "2:北");
    EXPECT_EQ(root->checkState(0), Qt::Checked);
    EXPECT_EQ(root->child(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(root->child(1)->checkState(0), Qt::Unchecked);
    // View n is child n-1, so ViewIndex 2 makes the second child current.
    EXPECT_EQ(form->TreeView1->currentItem(), root->child(1));
    EXPECT_TRUE(root->isExpanded());

    ASSERT_EQ(form->TreeView2->topLevelItemCount(), 1);
    QTreeWidgetItem* blocks = form->TreeView2->topLevelItem(0);
    EXPECT_EQ(blocks->text(0), "BlockTree");
    ASSERT_EQ(blocks->childCount(), 1);
    EXPECT_EQ(blocks->child(0)->text(0), "door");

    EXPECT_TRUE(DocLoaded);
    EXPECT_EQ(BaseShow, 1);
    EXPECT_FALSE(form->Modified);
    // Loading a base drawing is disabled while one is loaded.
    EXPECT_FALSE(form->tbsFileAs1->isEnabled());
    EXPECT_FALSE(form->mlF1->isEnabled());
    ExpectDocumentCommands(true, true);

    // The base drawing is rendered in grey into the off-screen bitmap.
    EXPECT_GT(Zoom, 0.0);
    // At x = 30 the line is drawn in grey.
    EXPECT_TRUE(NearLineHas(30, kGrey));
}

TEST_F(FileCommands, TheScaleButtonFallsBackToTheWriteGroupThenGroupZero)
{
    // View 17 has no header group of its own.
    Lays.assign(1, FreshLayout());
    for (int i = 0; i < 17; ++i)
        AddRectView(Lays[0], {0, 0, 10, 10}, {0, 0});
    Lays[0].ViewIndex = 17;
    // One layout, index 0, over the drawing.
    LayHead = {jww, 0, {"layout1"}, 0};
    SaveLayoutFile(zov);
    struct TCase {
        uint32_t WriteGroup;
        const char* Caption;
    };
    // Write group 2 gives group 2's scale of 50; write group 16 gives group 0's scale of 100.
    for (const TCase& c : {TCase{2, "S=1/50"}, TCase{16, "S=1/100"}}) {
        JwwDrawing d = PlanDrawing();
        d.Header.WriteGroup = c.WriteGroup;
        WriteJww(jww, d);
        // Opens the file directly, without a file dialog.
        form->FileOpen1OpenDialogCanClose(zov);
        EXPECT_EQ(form->sbtnScale->text(), c.Caption);
    }
}

TEST_F(FileCommands, OpenOfADrawingWhoseMemoIsALineBreakCaptionsTheRootWithItsPath)
{
    // A memo that is only a line break is not used as the root's caption.
    WriteJww(jww, PlanDrawing("\r\n"));
    Open(zov);
    ASSERT_NE(form->BaseNode, nullptr);
    EXPECT_EQ(form->BaseNode->text(0).toStdString(), jww);
}

TEST_F(FileCommands, CancelInTheSaveQuestionOfOpenShowsNoOpenDialog)
{
    form->Modified = true;
    script.MessageAnswers = {mrCancel};
    form->FileOpen1->trigger();
    // Cancel ends Open right after the save question: no file dialog is asked.
    ASSERT_EQ(script.Asked.size(), 1u);
    EXPECT_EQ(script.Asked[0].Text, "内容が変更されています。変更を保存しますか？");
    EXPECT_TRUE(form->Modified);
}

TEST_F(FileCommands, CancellingTheOpenDialogKeepsTheDocument)
{
    Open(zov);
    // The open dialog gets no answer, as when the user cancels it.
    script.FileAnswers = {std::nullopt};
    form->FileOpen1->trigger();
    EXPECT_EQ(form->LayFileName, zov);
    EXPECT_TRUE(DocLoaded);
}

TEST_F(FileCommands, EveryFailedOpenLeavesTheEmptyDocumentWithoutAFileName)
{
    const std::string goodLayout = ReadAll(zov);
    const std::string goodDrawing = JwwBytes(PlanDrawing());
    const std::string cutShort = platform::EInOutError::MessageFor(platform::kErrEndOfFile);
    struct TCase {
        const char* Name;
        std::string Layout;  // the layout file's bytes
        std::string Drawing; // the drawing's bytes; none when empty
        std::string Message;
        TMsgDlgType Type;
    };
    // "NotAZov." and "NotAJww." each replace the first 8 bytes. The cut-short cases fail with the
    // runtime's end-of-file message as an error, while the other failures show custom messages.
    const TCase cases[] = {
        {"layout refused", "NotAZov." + goodLayout.substr(8), goodDrawing, "読み込みに失敗しました。",
         TMsgDlgType::mtCustom},
        {"drawing missing", goodLayout, "", "元JWWファイルが見つかりません。", TMsgDlgType::mtCustom},
        {"drawing refused", goodLayout, "NotAJww." + goodDrawing.substr(8), "読み込みに失敗しました。",
         TMsgDlgType::mtCustom},
        {"layout cut short", goodLayout.substr(0, goodLayout.size() - 1), goodDrawing, cutShort,
         TMsgDlgType::mtError},
        {"drawing cut short", goodLayout, goodDrawing.substr(0, goodDrawing.size() - 40), cutShort,
         TMsgDlgType::mtError},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A loaded document first, so that the failure has something to reset.
        WriteJww(jww, PlanDrawing());
        SaveSampleLayout(zov, jww);
        Open(zov);
        ASSERT_TRUE(DocLoaded);

        const std::string bad = dir.Write("bad.zov", c.Layout);
        // The drawing is removed each round and rewritten only when the case supplies bytes, so
        // "drawing missing" finds no file.
        std::filesystem::remove(jww);
        if (!c.Drawing.empty())
            dir.Write("plan.jww", c.Drawing);
        script.Asked.clear();
        script.MessageAnswers = {mrOk};
        Open(bad);
        ASSERT_EQ(script.Messages(), std::vector<std::string>{c.Message});
        EXPECT_EQ(script.Asked.back().Type, c.Type);
        ExpectEmptyDocument();

        // Ctrl+S now asks for a name and leaves the file that failed alone.
        script.Asked.clear();
        script.FileAnswers = {std::nullopt};
        form->FileSave1->trigger();
        ASSERT_EQ(script.Asked.size(), 1u);
        EXPECT_EQ(script.Asked[0].Kind, "save");
        EXPECT_EQ(ReadAll(bad), c.Layout);
    }
}

TEST_F(FileCommands, NewEmptiesTheDocumentAndEndsTheArmedTool)
{
    Open(zov);
    // An armed tool with its rubber band and transform frame showing, all of which New must end.
    LayMode = 100;
    RubberShown = true;
    TransformShown = true;
    form->tbsShikaku1->SetDown(true);
    QTest::mouseClick(form->tbsNew1, Qt::LeftButton);

    ExpectEmptyDocument();
    EXPECT_EQ(LayMode, 0);
    EXPECT_FALSE(RubberShown);
    EXPECT_FALSE(TransformShown);
    EXPECT_FALSE(form->tbsShikaku1->Down());
    EXPECT_FALSE(form->pnlLay->isEnabled());
    EXPECT_FALSE(form->pnlLayG->isEnabled());
    // The paper stays; the sheet is rendered empty.
    EXPECT_EQ(PaperNo, 3);
    EXPECT_FALSE(NearLineHas(30, kGrey));
    EXPECT_TRUE(script.Asked.size() == 1u); // only the open dialog: nothing was modified
}

// Yes in the save question of the closing, New and Open: the document is given up
// only once the layout file has been written; otherwise it stays as it was and no
// open dialog follows.
TEST_F(FileCommands, YesInTheSaveQuestionGoesOnOnlyAfterTheLayoutIsWritten)
{
    enum TCommand { kClose, kNew, kOpen };
    enum TSave { kNamed, kNamedWriteFails, kSaveAs, kSaveAsCancelled, kOverwriteDeclined };
    const char* const commands[] = {"closing", "New", "Open"};
    const char* const saves[] = {"named", "named, write fails", "save as", "save as cancelled",
                                 "overwrite declined"};
    const std::string savedAs = dir.File("saved.zov");
    const std::string existing = dir.File("kept.zov");
    for (TCommand command : {kClose, kNew, kOpen}) {
        for (TSave save : {kNamed, kNamedWriteFails, kSaveAs, kSaveAsCancelled, kOverwriteDeclined}) {
            SCOPED_TRACE(std::string(commands[command]) + ", " + saves[save]);
            std::filesystem::remove_all(zov);
            std::filesystem::remove(savedAs);
            dir.Write("kept.zov", "old");
            SaveSampleLayout(zov, jww);
            // The same layout under another name, which the Open command opens after the save.
            const std::string opened = dir.Write("other.zov", ReadAll(zov));
            form->Modified = false;
            // With Modified false, New empties the document without asking.
            form->FileNew1->trigger();
            const bool named = save == kNamed || save == kNamedWriteFails;
            // A named document is opened from the layout file. Otherwise only a drawing is loaded,
            // leaving no file name, so the save goes through Save As.
            if (named) {
                Open(zov);
            } else {
                script.FileAnswers = {jww};
                form->LayFileAs->trigger();
            }
            // Flips the shown flag of view 0; the flipped value is what must reach the file.
            const bool changed = !CurrentLayout()->ViewShow[0]; // the change to keep
            CurrentLayout()->ViewShow[0] = changed;
            form->Modified = true;
            const std::string before = form->LayFileName;

            script.Asked.clear();
            script.MessageAnswers = {mrYes};
            script.FileAnswers.clear();
            switch (save) {
            case kNamed: break;
            case kNamedWriteFails:
                std::filesystem::remove(zov);
                // A folder in the file's place makes writing fail; the extra mrOk answers the
                // error message.
                std::filesystem::create_directory(zov); // the write fails
                script.MessageAnswers.push_back(mrOk);
                break;
            case kSaveAs: script.FileAnswers = {savedAs}; break;
            case kSaveAsCancelled: script.FileAnswers = {std::nullopt}; break;
            case kOverwriteDeclined:
                script.FileAnswers = {existing};
                // The overwrite question for the existing kept.zov is answered No.
                script.MessageAnswers.push_back(mrNo);
                break;
            }
            const bool written = save == kNamed || save == kSaveAs;
            bool closed = false;
            switch (command) {
            case kClose: closed = form->close(); break;
            case kNew: form->FileNew1->trigger(); break;
            case kOpen:
                // Queued after any Save As answer, so the open dialog can take it only once the
                // save has used its own answer.
                script.FileAnswers.push_back(opened);
                form->FileOpen1->trigger();
                break;
            }

            // Every scripted answer was used, so each expected question was asked.
            EXPECT_TRUE(script.MessageAnswers.empty());
            ASSERT_FALSE(script.Messages().empty());
            EXPECT_EQ(script.Messages().front(), "内容が変更されています。変更を保存しますか？");
            if (written) {
                EXPECT_TRUE(script.FileAnswers.empty()) << "the open dialog follows";
                // Reloads the written file into the globals to check it. This replaces the
                // document, hence the continue.
                ASSERT_TRUE(LoadLayoutFile(save == kNamed ? zov : savedAs));
                EXPECT_EQ(CurrentLayout()->ViewShow[0], changed) << "the change was written";
                EXPECT_EQ(closed, command == kClose);
                if (command == kOpen) {
                    EXPECT_EQ(form->LayFileName, opened);
                } else if (command == kNew) {
                    EXPECT_EQ(form->LayFileName, "");
                }
                // In every case SaveAsResult is 0 once the command is over.
                EXPECT_EQ(form->SaveAsResult, 0);
                continue;
            }
            EXPECT_FALSE(closed);
            EXPECT_TRUE(form->Modified);
            EXPECT_EQ(form->LayFileName, before);
            EXPECT_TRUE(DocLoaded);
            EXPECT_FALSE(SenArr.empty());
            EXPECT_EQ(CurrentLayout()->ViewShow[0], changed) << "the change is still there";
            EXPECT_EQ(form->SaveAsResult, 0);
            EXPECT_EQ(ReadAll(existing), "old");
            EXPECT_FALSE(std::filesystem::exists(savedAs));
            if (command == kOpen) {
                // The path queued for Open is still there, so no open dialog was shown. It is
                // cleared so it does not reach the next round.
                EXPECT_EQ(script.FileAnswers.size(), 1u) << "no open dialog follows";
                script.FileAnswers.clear();
            }
        }
    }
}

TEST_F(FileCommands, LoadingABaseDrawingIntoTheEmptyDocument)
{
    struct TCase {
        uint32_t PaperCode;
        const char* Caption;
        uint32_t PaperNo;
    };
    // Paper code 3 gives A-3 (item 3). Code 5 and code 0xFFFFFFFF both give A-1 (item 1).
    for (const TCase& c : {TCase{3, "A-3", 3}, TCase{5, "A-1", 1}, TCase{0xFFFFFFFF, "A-1", 1}}) {
        SCOPED_TRACE(c.PaperCode);
        form->FileNew1->trigger();
        // A line-break memo, so the root is captioned with the drawing's path.
        WriteJww(jww, PlanDrawing("\r\n", c.PaperCode));
        script.Asked.clear();
        script.FileAnswers = {jww};
        QTest::mouseClick(form->tbsFileAs1, Qt::LeftButton);

        ASSERT_EQ(script.Asked.size(), 1u);
        EXPECT_EQ(script.Asked[0].File.Filter, "JWW CAD Data Files (*.JWW *.jww)");
        EXPECT_EQ(script.Asked[0].File.DefaultExt, "JWW");
        EXPECT_EQ(form->sbtnPaperSize->text(), c.Caption);
        EXPECT_TRUE(form->PaperItems[c.PaperNo]->isChecked());
        EXPECT_EQ(PaperNo, static_cast<int32_t>(c.PaperNo));
        EXPECT_EQ(form->StatusBar1->PanelText(0).toStdString(), "BaseFile-" + jww);
        ASSERT_NE(form->BaseNode, nullptr);
        EXPECT_EQ(form->BaseNode->text(0).toStdString(), jww);
        EXPECT_EQ(form->BaseNode->checkState(0), Qt::Checked);
        EXPECT_EQ(form->sbtnScale->text(), "S=1/100");
        EXPECT_TRUE(DocLoaded);
        EXPECT_EQ(BaseShow, 1);
        // A drawing loaded alone gives one layout with only view 0, shown.
        EXPECT_EQ(CurrentLayout()->ViewShow, std::vector<bool>{true});
        EXPECT_FALSE(form->tbsFileAs1->isEnabled());
        // 上書 stays disabled because no layout file is named yet.
        ExpectDocumentCommands(true, false);
        EXPECT_EQ(form->TreeView2->topLevelItem(0)->childCount(), 1);
        EXPECT_EQ(form->windowTitle(), "Folioset");
        EXPECT_TRUE(NearLineHas(30, kGrey));
    }
}

TEST_F(FileCommands, CancelledOrRefusedLoadingLeavesTheEmptyDocument)
{
    form->FileNew1->trigger();
    script.FileAnswers = {std::nullopt};
    form->LayFileAs->trigger();
    ExpectEmptyDocument();

    // Eight bytes that the drawing loader refuses.
    dir.Write("plan.jww", "NotAJww.");
    script.MessageAnswers = {mrOk};
    script.FileAnswers = {jww};
    form->LayFileAs->trigger();
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"読み込みに失敗しました。"});
    ExpectEmptyDocument();
}

TEST_F(FileCommands, SaveAsAppendsTheExtensionAsTheNameAsks)
{
    // A folder named set.zov, used by the last case.
    std::filesystem::create_directory(dir.Path() / "set.zov");
    struct TCase {
        std::string Typed;
        std::string Written;
    };
    // Only a lower-case ".zov" suffices: "plan3.ZOV" gets ".zov" appended. As the last case shows,
    // a path that contains ".zov" in a folder name gets nothing appended.
    const TCase cases[] = {
        {dir.File("plan2"), dir.File("plan2.zov")},
        {dir.File("plan3.ZOV"), dir.File("plan3.ZOV.zov")},
        {dir.File("plan4.zov"), dir.File("plan4.zov")},
        {dir.File("set.zov/plan5"), dir.File("set.zov/plan5")},
    };
    // Loads the drawing directly, so that there is a document to save.
    form->FileOpen2CanClose(jww);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        form->Modified = true;
        script.Asked.clear();
        script.FileAnswers = {c.Typed};
        QTest::mouseClick(form->tbsSaveAs1, Qt::LeftButton);
        ASSERT_EQ(script.Asked.size(), 1u);
        EXPECT_EQ(script.Asked[0].File.Filter, "ZOV Data Files (*.ZOV *.zov)");
        EXPECT_TRUE(std::filesystem::exists(c.Written));
        EXPECT_EQ(form->LayFileName, c.Written);
        EXPECT_EQ(form->windowTitle().toStdString(),
                  std::filesystem::path(c.Written).filename().string() + " - Folioset");
        EXPECT_TRUE(form->tbsSave1->isEnabled());
        EXPECT_TRUE(form->Save1->isEnabled());
        EXPECT_EQ(form->StatusBar1->PanelText(1), "保存完了。");
        // 1 after a written Save As. A cancelled dialog, a declined overwrite or a failed write
        // leaves 2.
        EXPECT_EQ(form->SaveAsResult, 1);
        EXPECT_FALSE(form->Modified);
    }
    // The dialog opens next in the folder of the file saved before.
    script.FileAnswers = {std::nullopt};
    form->FileSaveAs1->trigger();
    // The dialog starts in the folder of the last saved file.
    EXPECT_EQ(script.Asked.back().File.InitialDir, dir.Path().string());
    EXPECT_EQ(form->SaveAsResult, 2);
}

TEST_F(FileCommands, SaveAsOntoAnExistingFileAsksFirst)
{
    Open(zov);
    const std::string other = dir.Write("other.zov", "old bytes");
    script.MessageAnswers = {mrNo};
    script.FileAnswers = {other};
    form->FileSaveAs1->trigger();
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"同名ファイルがあります。上書き保存しますか？"});
    // The overwrite question offers only Yes and No.
    EXPECT_EQ(script.Asked.back().Buttons, unsigned(mbYes | mbNo));
    EXPECT_EQ(ReadAll(other), "old bytes");
    EXPECT_EQ(form->LayFileName, zov);
    EXPECT_EQ(form->windowTitle(), "plan.zov - Folioset");
    EXPECT_EQ(form->SaveAsResult, 2);

    script.MessageAnswers = {mrYes};
    script.FileAnswers = {other};
    form->FileSaveAs1->trigger();
    // Nothing changed since the open, so the written file equals plan.zov.
    EXPECT_EQ(ReadAll(other), ReadAll(zov));
    EXPECT_EQ(form->LayFileName, other);
    EXPECT_EQ(form->windowTitle(), "other.zov - Folioset");
}

TEST_F(FileCommands, AFailedWriteIsShownAndChangesNothing)
{
    Open(zov);
    form->Modified = true;
    script.MessageAnswers = {mrOk};
    script.FileAnswers = {dir.File("missing/folder/plan.zov")};
    form->FileSaveAs1->trigger();
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Asked.back().Type, TMsgDlgType::mtError);
    EXPECT_EQ(form->LayFileName, zov);
    EXPECT_TRUE(form->Modified);
    EXPECT_EQ(form->SaveAsResult, 2);
    // "保存完了。" appears only after a successful write; the status panel stays empty here.
    EXPECT_EQ(form->StatusBar1->PanelText(1), "");

    // Save onto a file that has become a folder: shown, nothing changes, the save question stops.
    std::filesystem::remove(zov);
    std::filesystem::create_directory(zov);
    script.Asked.clear();
    script.MessageAnswers = {mrOk};
    // The Save handler reports the failure by returning false, which is what stops the save
    // question of a closing, New or Open.
    EXPECT_FALSE(form->FileSave1Execute());
    EXPECT_EQ(script.Asked.size(), 1u);
    EXPECT_TRUE(form->Modified);
}

// The run time opens no read-only file for writing: 上書 and Save As onto it are
// refused with its error, the file stays byte for byte, root running the program or not.
TEST_F(FileCommands, SavingOntoAReadOnlyFileIsRefusedAndKeepsIt)
{
    struct TCase {
        const char* Name;
        std::function<void()> Save;
    };
    const TCase cases[] = {
        {"上書", [&] {
             script.MessageAnswers = {mrOk};
             QTest::mouseClick(form->tbsSave1, Qt::LeftButton);
         }},
        {"Save As", [&] {
             // Yes answers the overwrite question and Ok answers the access error.
             script.MessageAnswers = {mrYes, mrOk};
             script.FileAnswers = {zov};
             form->FileSaveAs1->trigger();
         }},
    };
    Open(zov);
    const std::string before = ReadAll(zov);
    // The file is read-only while readOnly is in scope.
    const ScopedMode readOnly(zov, 0444);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CurrentLayout()->Views[1].Name = "renamed";
        form->Modified = true;
        script.Asked.clear();
        c.Save();
        ASSERT_FALSE(script.Asked.empty());
        EXPECT_EQ(script.Asked.back().Text, "ファイル アクセスが拒否されました");
        EXPECT_EQ(script.Asked.back().Type, TMsgDlgType::mtError);
        EXPECT_EQ(ReadAll(zov), before);
        // Exactly two entries remain, so no temporary or second copy was left beside the file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2); // plan.jww, plan.zov
        EXPECT_EQ(form->StatusBar1->PanelText(1), "");
        EXPECT_TRUE(form->Modified);
    }
}

TEST_F(FileCommands, SaveWritesTheNamedFileAndCtrlSAfterNewAsksForAName)
{
    Open(zov);
    CurrentLayout()->Views[1].Name = "renamed";
    form->Modified = true;
    form->FileSave1->trigger();
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(form->StatusBar1->PanelText(1), "保存完了。");
    EXPECT_FALSE(form->Modified);
    // Reading the file back shows the renamed view was written.
    ASSERT_TRUE(LoadLayoutFile(zov));
    EXPECT_EQ(Lays[1].Views[1].Name, "renamed");

    const std::string before = ReadAll(zov);
    form->FileNew1->trigger();
    script.Asked.clear();
    script.FileAnswers = {std::nullopt};
    form->FileSave1->trigger(); // Ctrl+S: the action works while 上書 is disabled
    ASSERT_EQ(script.Asked.size(), 1u);
    EXPECT_EQ(script.Asked[0].Kind, "save");
    EXPECT_EQ(ReadAll(zov), before);
    // A save dialog cancelled after New leaves SaveAsResult at 0.
    EXPECT_EQ(form->SaveAsResult, 0);
}

TEST_F(FileCommands, ALayoutSavedAfterLoadingADrawingOpensWithOneViewAndOneEmptyLine)
{
    script.FileAnswers = {jww};
    form->LayFileAs->trigger();
    const std::string saved = dir.File("fresh.zov");
    script.FileAnswers = {saved};
    form->FileSaveAs1->trigger();
    form->FileNew1->trigger();
    Open(saved);
    ASSERT_EQ(Lays.size(), 1u);
    EXPECT_EQ(Lays[0].ViewHigh, 0);
    EXPECT_EQ(Lays[0].SenHigh, 0);
    // SenHigh 0 with one entry in Sen: the layout carries one empty line.
    EXPECT_EQ(Lays[0].Sen.size(), 1u);
    EXPECT_EQ(LayHead.JwwFile, jww);
    // No child nodes: the layout has no view beyond view 0.
    EXPECT_EQ(form->BaseNode->childCount(), 0);
    EXPECT_EQ(form->BaseNode->checkState(0), Qt::Checked);
}

TEST_F(FileCommands, TheBlockTreesDataIsFreedAndNewEmptiesBothTrees)
{
    Open(zov);
    TQtTreeNode* door = AsTreeNode(form->TreeView2->topLevelItem(0)->child(0));
    ASSERT_NE(door, nullptr);
    const auto* data = dynamic_cast<const TBlockNodeData*>(door->Data());
    ASSERT_NE(data, nullptr);
    // The node's data holds block reference 1's base point (10, 20) from PlanDrawing.
    EXPECT_EQ(data->BaseX, 10);
    EXPECT_EQ(data->BaseY, 20);
    EXPECT_EQ(data->BlockNo, 1);
    // Frees the data of each block node but keeps the nodes themselves.
    form->BlockTreeClear();
    EXPECT_EQ(AsTreeNode(form->TreeView2->topLevelItem(0)->child(0)), door); // the nodes stay
    EXPECT_EQ(door->Data(), nullptr);
    form->FileNew1->trigger();
    // New removes the nodes of both trees.
    EXPECT_EQ(form->TreeView2->topLevelItemCount(), 0);
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 0);
}

} // namespace
