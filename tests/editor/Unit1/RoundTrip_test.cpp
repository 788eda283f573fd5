// A document composed through the program's own commands, saved with Save As and
// opened again with Open, comes back whole.
#include "editor/controls/Buttons.h"
#include "editor/OKCANCL2.h"
#include "editor/controls/TabControl.h"
#include "editor/Unit1/Unit1.h"
#include "editor/controls/ViewNodes.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "tests/editor/support/LayoutDocument.h"
#include "tests/support/JwwWriter.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace testsupport;

class RoundTripTest : public LayoutDocumentFixture {
protected:
    // A view named through the name dialog from the tool's two points, then given
    // its node, the drawing's layer table and its shown flag, as the tools do.
    void NameView(int32_t mode, const TDRect& points, const QString& name)
    {
        // The tool's mode and its two points go into the globals, where the name dialog reads
        // them.
        LayMode = mode;
        StartX = points.X1;
        StartY = points.Y1;
        EndX = points.X2;
        EndY = points.Y2;
        // Queued before ShowModal so that it runs once the modal dialog is open: it types the name
        // and presses OK.
        Script.ModalScripts.push_back([name](QDialog& dialog) {
            auto& dlg = static_cast<TDlgLayoutName&>(dialog);
            QTest::keyClicks(dlg.Edit1, name);
            QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
        });
        DlgLayoutName->setWindowTitle(QString::fromUtf8("レイアウト名"));
        DlgLayoutName->ShowModal();
        // The dialog must leave the mode as it found it.
        ASSERT_EQ(LayMode, mode);
        CLayMain& lay = *CurrentLayout();
        // After the dialog, ViewHigh is the new view's index; its tree node, the drawing's layer
        // states and its shown flag are set for that index.
        Form1->BuildViewTree(lay.ViewHigh);
        Form1->CopyJwwLayState(lay.ViewHigh);
        lay.ViewShow[lay.ViewHigh] = true;
        // Returns to mode 0 so that the next command starts with no tool armed.
        LayMode = 0;
    }

    // A construction line across the sheet at height y, as the line tool appends it.
    static void AddLine(double y)
    {
        CLayMain& lay = *CurrentLayout();
        // Kind 1230 across x = -420.5 to 420.5. SenHigh is raised along with the push so the two
        // stay in step.
        lay.Sen.push_back({1230, -420.5, y, 420.5, y});
        lay.SenHigh += 1;
    }

};

// Compares every stored field of two layouts. Enko and Shikaku are indexed alongside Views, so
// each must have at least as many entries as Views. Groups is compared with == inside EXPECT_TRUE.
void ExpectSameLayout(const CLayMain& a, const CLayMain& b)
{
    EXPECT_EQ(a.ViewHigh, b.ViewHigh);
    EXPECT_EQ(a.ViewIndex, b.ViewIndex);
    ASSERT_EQ(a.Views.size(), b.Views.size());
    for (size_t i = 0; i < a.Views.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "view " << i);
        EXPECT_EQ(a.Views[i].ClipKind, b.Views[i].ClipKind);
        EXPECT_EQ(a.Views[i].Name, b.Views[i].Name);
        EXPECT_EQ(a.Views[i].OffsetX, b.Views[i].OffsetX);
        EXPECT_EQ(a.Views[i].OffsetY, b.Views[i].OffsetY);
        EXPECT_EQ(a.Views[i].WriteGroup, b.Views[i].WriteGroup);
        EXPECT_TRUE(a.Views[i].Groups == b.Views[i].Groups);
        EXPECT_EQ(a.Enko[i].Kind, b.Enko[i].Kind);
        EXPECT_EQ(a.Enko[i].CX, b.Enko[i].CX);
        EXPECT_EQ(a.Enko[i].CY, b.Enko[i].CY);
        EXPECT_EQ(a.Enko[i].R, b.Enko[i].R);
        EXPECT_EQ(a.Shikaku[i].Kind, b.Shikaku[i].Kind);
        EXPECT_EQ(a.Shikaku[i].X1, b.Shikaku[i].X1);
        EXPECT_EQ(a.Shikaku[i].Y1, b.Shikaku[i].Y1);
        EXPECT_EQ(a.Shikaku[i].X2, b.Shikaku[i].X2);
        EXPECT_EQ(a.Shikaku[i].Y2, b.Shikaku[i].Y2);
    }
    EXPECT_EQ(a.ViewShow, b.ViewShow);
    EXPECT_EQ(a.SenHigh, b.SenHigh);
    ASSERT_EQ(a.Sen.size(), b.Sen.size());
    for (size_t i = 0; i < a.Sen.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i);
        EXPECT_EQ(a.Sen[i].Kind, b.Sen[i].Kind);
        EXPECT_EQ(a.Sen[i].X1, b.Sen[i].X1);
        EXPECT_EQ(a.Sen[i].Y1, b.Sen[i].Y1);
        EXPECT_EQ(a.Sen[i].X2, b.Sen[i].X2);
        EXPECT_EQ(a.Sen[i].Y2, b.Sen[i].Y2);
    }
}

TEST_F(RoundTripTest, ViewsLinesLayerStatesTabsAndPaperComeBackFieldByField)
{
    const std::string jww = Dir.File("plan.jww");
    JwwDrawing d = JwwDrawingOf({JwwSen(-100, 0, 100, 0)});
    d.Header.Memo = "plan";
    d.Header.Groups[1].Layers[4].LayState = 1;
    // Layer 4 of group 1 has a nonzero state, which CopyJwwLayState carries into each view.
    WriteJww(jww, d);
    ASSERT_TRUE(Start());
    Script.FileAnswers = {jww};
    QTest::mouseClick(Form1->tbsFileAs1, Qt::LeftButton);
    ASSERT_TRUE(DocLoaded);

    NameView(1200, {-50, -20, 10, 30}, "north");
    NameView(1200, {0, 0, 80, 40}, "south");
    // From (5,5) to (8,9) the distance is 5 (a 3-4-5 triangle), which is the radius checked at the
    // end for view 3, along with clip kind 2.
    NameView(1210, {5, 5, 8, 9}, "round");
    CLayMain& lay = *CurrentLayout();
    // For view n the offsets are 12.5n and -7.25n and the write group is n; layer n+4 gets state n
    // % 4, so view 3 sets layer 7 to state 3.
    for (int32_t n = 1; n <= 3; ++n) {
        lay.Views[n].OffsetX = 12.5 * n;
        lay.Views[n].OffsetY = -7.25 * n;
        lay.Views[n].WriteGroup = n;
        lay.Views[n].Groups[n].GroupState = 3;
        lay.Views[n].Groups[n].Layers[n + 4].LayState = static_cast<uint32_t>(n % 4);
        lay.Views[n].Groups[n].Scale = 20.0 * n;
    }
    AddLine(30);
    AddLine(-45.5);
    ClickBox(2);
    ClickNode(3);
    QTest::mouseClick(Form1->sbtnPaperSize, Qt::LeftButton);
    ProcessEvents();
    // Paper item 2 is chosen from the paper button's menu; PaperNo must be 2 after reopening.
    ChooseFromMenu(*Form1->PopupMenu2, *Form1->PaperItems[2]);
    // A copy that hides another view, and an empty layout.
    TabMenu(0, Form1->Pop1Copy);
    ClickBox(1);
    AddLine(100);
    // The new empty layout is "layout2"; LayHigh 2 is the index of the last of the three layouts.
    TabMenu(1, Form1->Pop1New);
    ASSERT_EQ(LayHead.LayHigh, 2);

    const std::string zov = Dir.File("plan.zov");
    Script.FileAnswers = {zov};
    QTest::mouseClick(Form1->tbsSaveAs1, Qt::LeftButton);
    ASSERT_FALSE(Form1->Modified);
    // Snapshots taken after the save, so that reopening can be checked against exactly what was
    // written.
    const ZOVHead head = LayHead;
    const std::vector<CLayMain> lays = Lays;

    Script.FileAnswers = {zov};
    QTest::mouseClick(Form1->tbsOpen1, Qt::LeftButton);
    ASSERT_TRUE(DocLoaded);
    EXPECT_EQ(LayHead.JwwFile, head.JwwFile);
    EXPECT_EQ(LayHead.LayHigh, head.LayHigh);
    EXPECT_EQ(LayHead.LayName, (std::vector<std::string>{"layout1", "layout1(1)", "layout2"}));
    EXPECT_EQ(LayHead.LayName, head.LayName);
    EXPECT_EQ(LayHead.LayIndex, head.LayIndex);
    EXPECT_EQ(PaperNo, 2);
    ASSERT_EQ(Lays.size(), lays.size());
    for (size_t k = 0; k < lays.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "layout " << k);
        ExpectSameLayout(Lays[k], lays[k]);
        // Pline is empty after reopening.
        EXPECT_TRUE(Lays[k].Pline.empty());
    }
    EXPECT_EQ(lays[0].ViewShow, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(lays[1].ViewShow, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(lays[0].Views[3].ClipKind, 2);
    EXPECT_EQ(lays[0].Enko[3].R, 5.0);
}

} // namespace
