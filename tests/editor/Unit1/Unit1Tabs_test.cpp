// The layouts as tabs and the paper, as the user works them: the tab menu, dragging
// tabs, and the paper menu.
#include "editor/controls/Buttons.h"
#include "editor/OKCANCL2.h"
#include "editor/controls/PaintBox.h"
#include "editor/controls/StatusBar.h"
#include "editor/controls/TabControl.h"
#include "editor/Unit1/Unit1.h"
#include "editor/controls/ViewNodes.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "platform/Cp932.h"
#include "tests/editor/support/LayoutDocument.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using namespace testsupport;

// Fixture over an opened layout document whose helpers read the tab strip and the layout model
// side by side, so each test can check that the two stay in step after a user action.
class TabsTest : public LayoutDocumentFixture {
protected:
    TTabStrip& Tabs() const { return Form1->TabControl1->Tabs(); }
    // The centre of tab k's rectangle is the point the tests press, so a hit lands on tab k
    // whatever the tab widths are.
    QPoint TabCentre(int k) const { return Tabs().tabRect(k).center(); }
    // Captions in strip order, converted to std::string so they compare directly with the model's
    // names and with literal case data.
    std::vector<std::string> TabTexts() const
    {
        std::vector<std::string> texts;
        for (int k = 0; k < Tabs().count(); ++k)
            texts.push_back(Tabs().tabText(k).toStdString());
        return texts;
    }
    // Names in model order; LayName holds CP932 bytes, so each one is converted to UTF-8 before it
    // is compared with the tab captions.
    std::vector<std::string> LayoutNames() const
    {
        std::vector<std::string> names;
        for (const std::string& name : LayHead.LayName)
            names.push_back(platform::Cp932ToUtf8(name));
        return names;
    }
    // The model and the strip must agree: the same names in the same order, LayHigh as the last
    // index (three tabs give LayHigh 2), one CLayMain per tab, and `current` selected in both
    // LayHead and the strip.
    void ExpectModelFollowsTabs(int current)
    {
        EXPECT_EQ(LayoutNames(), TabTexts());
        EXPECT_EQ(LayHead.LayHigh + 1, Tabs().count());
        EXPECT_EQ(Lays.size(), static_cast<size_t>(Tabs().count()));
        EXPECT_EQ(LayHead.LayIndex, current);
        EXPECT_EQ(Tabs().currentIndex(), current);
    }
};

// Start() opens no document. Each button is tried in turn. Each press must show the one message in
// the plain box, clear status panel 1 and keep the tab menu shut, so two presses leave exactly two
// messages.
TEST_F(TabsTest, WithoutADrawingAPressOnTheTabsOnlyAsksForOne)
{
    ASSERT_TRUE(Start());
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        // Set afresh on each round, so that the clearing is seen for each button.
        Form1->StatusBar1->SetPanelText(1, QStringLiteral("busy"));
        Script.MessageAnswers = {mrOk};
        QTest::mouseClick(&Tabs(), button, {}, TabCentre(0));
        ProcessEvents();
        EXPECT_EQ(Script.Messages().back(), "元ファイルを先に読み込んで下さい。");
        EXPECT_EQ(Script.Asked.back().Type, TMsgDlgType::mtCustom) << "the plain box";
        EXPECT_EQ(Form1->StatusBar1->PanelText(1), "");
        EXPECT_FALSE(Form1->PopupMenu1->isVisible());
    }
    EXPECT_EQ(Script.Messages().size(), 2u);
}

// The name is the first free layoutN counting from 1. A gap is filled (1,3 gives 2), "Layout2"
// does not block "layout2", and a document with no layoutN name gets layout1.
TEST_F(TabsTest, ANewLayoutTakesTheFirstFreeNameAndOnlyViewZero)
{
    struct Case {
        std::vector<std::string> Names;
        std::string Added;
    };
    const Case cases[] = {
        {{"layout1", "layout3"}, "layout2"},
        {{"layout1", "Layout2"}, "layout2"},
        {{"plan"}, "layout1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Added);
        std::vector<TLayoutSpec> layouts;
        for (const std::string& name : c.Names)
            layouts.push_back({name, {"a", "b"}});
        OpenDocument(layouts);
        // Layout 0's view 0 differs from the current layout's, and it has a construction line.
        CLayMain& first = Lays[0];
        first.Views[0].Name = "base";
        first.Views[0].Groups[3].Layers[5].LayState = 3;
        first.ViewShow[0] = false;
        first.Sen.push_back({1230, -400, -150, 400, -150});
        first.SenHigh = 1;
        Form1->StatusBar1->SetPanelText(1, QStringLiteral("busy"));
        // The menu is opened on the last tab, so layout 0 is not current; the checks below show
        // that the new layout's view 0 comes from layout 0 all the same.
        TabMenu(static_cast<int>(c.Names.size()) - 1, Form1->Pop1New);
        EXPECT_EQ(Form1->StatusBar1->PanelText(1), "");
        std::vector<std::string> expected = c.Names;
        expected.push_back(c.Added);
        EXPECT_EQ(TabTexts(), expected);
        const int n = static_cast<int>(c.Names.size());
        // The new layout is appended at index n, the end, and becomes current.
        ExpectModelFollowsTabs(n);
        const CLayMain& added = Lays[n];
        // Only view 0 is taken, with its name, layer state and show flag. SenHigh 0 and a single
        // Sen entry show that layout 0's construction line is not carried over.
        EXPECT_EQ(added.ViewHigh, 0);
        EXPECT_EQ(added.SenHigh, 0);
        ASSERT_EQ(added.Views.size(), 1u);
        EXPECT_EQ(added.Views[0].Name, "base");
        EXPECT_EQ(added.Views[0].Groups[3].Layers[5].LayState, 3u);
        EXPECT_EQ(added.ViewShow, std::vector<bool>{false});
        EXPECT_EQ(added.Enko.size(), 1u);
        EXPECT_EQ(added.Shikaku.size(), 1u);
        EXPECT_EQ(added.Sen.size(), 1u);
        // The tree lists views from 1 up, so a layout with only view 0 has no child nodes.
        EXPECT_EQ(Form1->TreeView1->topLevelItem(0)->childCount(), 0);
        // Ends this case's document so that the next case opens a fresh one.
        Stop();
    }
}

// "A(1)" already takes number 1, so copying "A" gives "A(2)", appended at index 2 and made
// current.
TEST_F(TabsTest, ACopyIsNamedWithTheFirstFreeNumberAndOwnsItsViews)
{
    OpenDocument({{"A", {"a", "b"}}, {"A(1)", {}}});
    // A construction line across the sheet, as the line tool leaves it.
    Lays[0].Sen.push_back({1230, -400, -150, 400, -150});
    Lays[0].SenHigh = 1;
    TabMenu(0, Form1->Pop1Copy);
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"A", "A(1)", "A(2)"}));
    ExpectModelFollowsTabs(2);
    const CLayMain& source = Lays[0];
    const CLayMain& copy = Lays[2];
    // The copy takes every view of its source: ViewHigh, the current view, offsets, Shikaku and
    // Pline all match. Unlike a new layout, it also keeps the construction line (SenHigh 1).
    EXPECT_EQ(copy.ViewHigh, 2);
    EXPECT_EQ(copy.ViewIndex, source.ViewIndex);
    ASSERT_EQ(copy.Views.size(), 3u);
    EXPECT_EQ(copy.Views[2].Name, "b");
    EXPECT_EQ(copy.Views[2].OffsetY, source.Views[2].OffsetY);
    EXPECT_EQ(copy.Shikaku[2].X1, source.Shikaku[2].X1);
    EXPECT_EQ(copy.Pline.size(), 3u);
    EXPECT_EQ(copy.SenHigh, 1);
    EXPECT_TRUE(DrawnNear(300, -150));
    // The tree shows the copy's views; unchecking one leaves the source's flag.
    ASSERT_EQ(Form1->TreeView1->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(Node(2)->text(0), "2:b");
    // Unchecks view 2 in the copy. The source keeps its own flag, so switching back to tab 0 shows
    // the node checked and view 2's line drawn again.
    ClickBox(2);
    EXPECT_FALSE(Lays[2].ViewShow[2]);
    EXPECT_TRUE(Lays[0].ViewShow[2]);
    EXPECT_FALSE(DrawnNear(0, ViewLineY(2)));
    QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, TabCentre(0));
    EXPECT_EQ(LayHead.LayIndex, 0);
    EXPECT_EQ(Node(2)->checkState(0), Qt::Checked);
    EXPECT_TRUE(DrawnNear(0, ViewLineY(2)));
}

// The cases run against tabs one/two/three. Deleting index 1 makes "three" current at index 1.
// Deleting the last tab falls back to "two" at index 1. Deleting index 0 makes "two" current at
// index 0.
TEST_F(TabsTest, DeletingALayoutMakesTheNextOneCurrentElseThePreviousOne)
{
    struct Case {
        int Deleted;
        std::vector<std::string> Left;
        int Current;
    };
    for (const Case& c : {Case{1, {"one", "three"}, 1}, Case{2, {"one", "two"}, 1}, Case{0, {"two", "three"}, 0}}) {
        SCOPED_TRACE(c.Deleted);
        OpenDocument({{"one", {"a"}}, {"two", {"a", "b"}}, {"three", {"a", "b", "c"}}});
        // Confirms the warning box, which offers Yes and No and names the layout being deleted.
        Script.MessageAnswers = {mrYes};
        TabMenu(c.Deleted, Form1->Pop1Delete);
        const char* names[] = {"one", "two", "three"};
        EXPECT_EQ(Script.Messages().back(), std::string(names[c.Deleted]) + " を削除していいですか？");
        EXPECT_EQ(Script.Asked.back().Type, TMsgDlgType::mtWarning);
        EXPECT_EQ(Script.Asked.back().Buttons, unsigned(mbYes | mbNo));
        EXPECT_EQ(TabTexts(), c.Left);
        ExpectModelFollowsTabs(c.Current);
        // The tree shows the new current layout's views.
        EXPECT_EQ(Form1->TreeView1->topLevelItem(0)->childCount(), CurrentLayout()->ViewHigh);
        Stop();
    }
}

// Deleting the only layout turns into a new document. No keeps "only" loaded, while Yes leaves
// DocLoaded false and a single default "layout1" tab.
TEST_F(TabsTest, DeletingTheOnlyLayoutAsksTheNewQuestion)
{
    for (int answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer);
        OpenDocument({{"only", {"a"}}});
        Script.MessageAnswers = {answer};
        TabMenu(0, Form1->Pop1Delete);
        EXPECT_EQ(Script.Messages().back(), "新規作成になります。よろしいですか？");
        EXPECT_EQ(DocLoaded, answer == mrNo);
        EXPECT_EQ(TabTexts(), std::vector<std::string>{answer == mrNo ? "only" : "layout1"});
        Stop();
    }
}

// Tab "one" has ViewHigh 1 and "two" has ViewHigh 2, so the tree count is Current + 1, and view
// 2's line is drawn only while "two" is current.
TEST_F(TabsTest, ARightPressMakesThePressedTabCurrentBeforeTheMenu)
{
    OpenDocument({{"one", {"a"}}, {"two", {"a", "b"}}});
    struct Case {
        const char* Where;
        QPoint At;
        int Current;
    };
    const QRect last = Tabs().tabRect(1);
    // Right of the last tab lies no tab: the menu is for the current layout.
    const Case cases[] = {
        {"tab two", last.center(), 1},
        {"no tab", QPoint(last.right() + 20, last.center().y()), 1},
        {"tab one", Tabs().tabRect(0).center(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Where);
        // Guards the case points: a point outside the strip would not be delivered to it.
        ASSERT_TRUE(Tabs().rect().contains(c.At));
        QTest::mouseClick(&Tabs(), Qt::RightButton, {}, c.At);
        ProcessEvents();
        EXPECT_TRUE(Form1->PopupMenu1->isVisible());
        EXPECT_EQ(LayHead.LayIndex, c.Current);
        EXPECT_EQ(Tabs().currentIndex(), c.Current);
        EXPECT_EQ(Form1->TreeView1->topLevelItem(0)->childCount(), c.Current + 1);
        EXPECT_EQ(DrawnNear(0, ViewLineY(2)), c.Current == 1);
        // Closed so that the next case sees the menu open again on its own press.
        Form1->PopupMenu1->close();
    }
}

// Cancel runs first and OK second, on the same document. Each round queues a script that runs when
// the name dialog opens modally.
TEST_F(TabsTest, RenamingATabCaptionsItAndCancelLeavesIt)
{
    OpenDocument({{"one", {}}, {"two", {}}});
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        std::string title;
        // Captured by reference: the title is written while the dialog runs, before TabMenu
        // returns.
        Script.ModalScripts.push_back([&title, ok](QDialog& dialog) {
            auto& dlg = static_cast<TDlgLayoutName&>(dialog);
            title = dlg.windowTitle().toStdString();
            dlg.Edit1->setText(QStringLiteral("北面"));
            QTest::mouseClick(ok ? dlg.OKBtn : dlg.CancelBtn, Qt::LeftButton);
        });
        TabMenu(1, Form1->Pop1Rename);
        EXPECT_EQ(title, "レイアウト図面名変更");
        EXPECT_EQ(LayMode, 0);
        EXPECT_EQ(TabTexts(), (std::vector<std::string>{"one", ok ? "北面" : "two"}));
        ExpectModelFollowsTabs(1);
        // Neither layout has views: the tree kept its selected node, so nothing marked the document.
        EXPECT_FALSE(Form1->Modified);
    }
}

// The columns of the strip's picture whose whole height over tab k is black.
std::vector<int> BlackColumns(TTabStrip& tabs, int k)
{
    // A column counts only if every pixel from the tab's top to its bottom is exactly black, which
    // picks out the drop bar and not the text. The scan runs 4 pixels past each side of the tab,
    // clamped to the picture.
    const QImage shot = tabs.grab().toImage();
    const QRect r = tabs.tabRect(k);
    std::vector<int> columns;
    for (int x = std::max(r.left() - 4, 0); x <= std::min(r.right() + 4, shot.width() - 1); ++x) {
        bool black = true;
        // Stops at the first non-black pixel of the column.
        for (int y = r.top(); y <= r.bottom() && black; ++y)
            black = shot.pixelColor(x, y) == Qt::black;
        if (black)
            columns.push_back(x);
    }
    return columns;
}

// Inclusive list first..last; it is empty when first > last.
std::vector<int> Range(int first, int last)
{
    std::vector<int> values;
    for (int v = first; v <= last; ++v)
        values.push_back(v);
    return values;
}

// The dragged layout is taken out and put in at the target index, so 0 onto 2 gives two, three,
// one. The target becomes current.
TEST_F(TabsTest, DraggingATabMarksItsPlaceAndMovesTheLayout)
{
    struct Case {
        int From, To;
        std::vector<std::string> Order;
    };
    const Case cases[] = {
        {0, 2, {"two", "three", "one"}},
        {2, 0, {"three", "one", "two"}},
        {1, 2, {"one", "three", "two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.From << " onto " << c.To);
        OpenDocument({{"one", {"a"}}, {"two", {"a", "b"}}, {"three", {"a", "b", "c"}}});
        // Cleared so that the final check shows a reorder alone does not mark the document.
        Form1->Modified = false;
        // Remembered to show that the whole layout, views included, moves with its tab.
        const int views = Lays[c.From].ViewHigh;
        QTest::mousePress(&Tabs(), Qt::LeftButton, {}, TabCentre(c.From));
        // The press by itself already selects the pressed tab.
        EXPECT_EQ(LayHead.LayIndex, c.From);
        // Less than 5 pixels starts no drag.
        QTest::mouseMove(&Tabs(), TabCentre(c.From) + QPoint(3, 0));
        EXPECT_FALSE(Tabs().Dragging());
        QTest::mouseMove(&Tabs(), TabCentre(c.To));
        ASSERT_TRUE(Tabs().Dragging());
        const QRect r = Tabs().tabRect(c.To);
        // Rightwards the bar ends one pixel past the target's right edge, leftwards it begins
        // one before its left (the strip's own edge cuts it off before the first tab).
        EXPECT_EQ(BlackColumns(Tabs(), c.To),
                  c.From < c.To ? Range(r.right() - 2, r.right() + 1) : Range(std::max(r.left() - 1, 0), r.left() + 2));
        // Over the dragged tab itself no bar.
        QTest::mouseMove(&Tabs(), TabCentre(c.From) + QPoint(0, 1));
        EXPECT_EQ(BlackColumns(Tabs(), c.To), std::vector<int>{});
        QTest::mouseMove(&Tabs(), TabCentre(c.To));
        QTest::mouseRelease(&Tabs(), Qt::LeftButton, {}, TabCentre(c.To));
        ProcessEvents();
        EXPECT_EQ(TabTexts(), c.Order);
        ExpectModelFollowsTabs(c.To);
        EXPECT_EQ(Lays[c.To].ViewHigh, views);
        // After the drop no bar rectangle is left.
        EXPECT_EQ(Tabs().Bar(), QRect());
        EXPECT_FALSE(Form1->Modified);
        Stop();
    }
}

// Every case drags tab 0 over tab 2, where the bar must show, then releases somewhere other than
// another tab. The order, the current layout, the bar and the drag state must all come back
// unchanged. The same document serves all three cases.
TEST_F(TabsTest, ADropOnNoOtherTabChangesNothing)
{
    OpenDocument({{"one", {"a"}}, {"two", {}}, {"three", {}}});
    const QRect last = Tabs().tabRect(2);
    struct Case {
        const char* Where;
        QPoint At;
    };
    const Case cases[] = {
        {"the dragged tab", TabCentre(0) + QPoint(0, 2)},
        {"right of the last tab", QPoint(last.right() + 20, last.center().y())},
        {"the sheet", Tabs().mapFromGlobal(Form1->PaintBox1->mapToGlobal(Form1->PaintBox1->rect().center()))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Where);
        QTest::mousePress(&Tabs(), Qt::LeftButton, {}, TabCentre(0));
        QTest::mouseMove(&Tabs(), TabCentre(2));
        ASSERT_FALSE(BlackColumns(Tabs(), 2).empty());
        QTest::mouseMove(&Tabs(), c.At);
        QTest::mouseRelease(&Tabs(), Qt::LeftButton, {}, c.At);
        ProcessEvents();
        EXPECT_EQ(TabTexts(), (std::vector<std::string>{"one", "two", "three"}));
        ExpectModelFollowsTabs(0);
        EXPECT_EQ(Tabs().Bar(), QRect());
        EXPECT_FALSE(Tabs().Dragging());
    }
}

TEST_F(TabsTest, TheNamesSavedAfterADragFollowTheNewOrder)
{
    OpenDocument({{"one", {"a"}}, {"two", {}}, {"three", {}}});
    QTest::mousePress(&Tabs(), Qt::LeftButton, {}, TabCentre(0));
    QTest::mouseMove(&Tabs(), TabCentre(2));
    QTest::mouseRelease(&Tabs(), Qt::LeftButton, {}, TabCentre(2));
    // Saves, then reads the file back into LayHead and Lays.
    QTest::mouseClick(Form1->tbsSave1, Qt::LeftButton);
    ASSERT_TRUE(LoadLayoutFile(Zov));
    // The saved names follow the dragged order, and index 2 is still "one", current and with its
    // single view.
    EXPECT_EQ(LayHead.LayName, (std::vector<std::string>{"two", "three", "one"}));
    EXPECT_EQ(LayHead.LayIndex, 2);
    EXPECT_EQ(Lays[2].ViewHigh, 1);
}

TEST_F(TabsTest, TheWheelOverTheTabsChoosesNoLayout)
{
    OpenDocument({{"one", {"a"}}, {"two", {}}, {"three", {}}});
    // From the middle tab the wheel could go either way.
    QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, TabCentre(1));
    const double zoom = Zoom;
    const QPoint at = TabCentre(1);
    // Each notch of 120 is sent straight to the strip. After each one, layout 1 must stay current
    // and the zoom must not change.
    for (int delta : {-120, 120, 120}) {
        SCOPED_TRACE(delta);
        // Position and global position at tab 1's centre, no pixel delta, and a vertical angle
        // delta.
        QWheelEvent wheel(QPointF(at), QPointF(Tabs().mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Tabs(), &wheel);
        ProcessEvents();
        ExpectModelFollowsTabs(1);
        EXPECT_EQ(Zoom, zoom);
    }
}

TEST_F(TabsTest, ThePaperMenuSetsThePaperOfAllLayoutsWithoutAFit)
{
    OpenDocument({{"one", {"a"}}, {"two", {}}});
    // Saved so that the checks show choosing a paper does not refit the view.
    const double zoom = Zoom;
    const auto win = ViewWin;
    struct Case {
        int Item;
        double HalfWidth; // mm: where the sheet's outline crosses y = 0
    };
    // Each case chooses an item and checks that the sheet's outline moves to ±HalfWidth, that the
    // button caption becomes "A-<item>" and that the item is checked.
    for (const Case c : {Case{3, 210.0}, Case{4, 148.5}, Case{0, 594.5}}) {
        SCOPED_TRACE(c.Item);
        // Before the choice there is no outline at this width, so a missing redraw would fail.
        EXPECT_FALSE(DrawnNear(c.HalfWidth, 0));
        QTest::mouseClick(Form1->sbtnPaperSize, Qt::LeftButton);
        ProcessEvents();
        ChooseFromMenu(*Form1->PopupMenu2, *Form1->PaperItems[c.Item]);
        EXPECT_EQ(PaperNo, c.Item);
        EXPECT_EQ(Form1->sbtnPaperSize->text().toStdString(), "A-" + std::to_string(c.Item));
        EXPECT_TRUE(Form1->PaperItems[c.Item]->isChecked());
        // No case chooses item 1, so its check must be off.
        EXPECT_FALSE(Form1->PaperItems[1]->isChecked());
        EXPECT_EQ(Zoom, zoom);
        EXPECT_EQ(ViewWin.X1, win.X1);
        // A paper change must not mark the document modified.
        EXPECT_FALSE(Form1->Modified);
        EXPECT_TRUE(DrawnNear(c.HalfWidth, 0));
        EXPECT_TRUE(DrawnNear(-c.HalfWidth, 0));
    }
    // The other layout is on the same paper.
    QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, TabCentre(1));
    EXPECT_EQ(LayHead.LayIndex, 1);
    EXPECT_TRUE(DrawnNear(594.5, 0));
    EXPECT_EQ(Form1->sbtnPaperSize->text(), "A-0");
}

} // namespace
