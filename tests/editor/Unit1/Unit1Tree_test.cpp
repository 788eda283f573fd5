// The tree of views as the user works it: check boxes, the selection and its order,
// the current view in red, the view menu, the flash of frames.
#include "editor/controls/Buttons.h"
#include "editor/OKCANCL2.h"
#include "editor/controls/PaintBox.h"
#include "editor/Unit1/Unit1.h"
#include "editor/Unit1/Unit1Flash.h"
#include "editor/controls/ViewNodes.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawView.h"
#include "platform/Cp932.h"
#include "tests/editor/support/LayoutDocument.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace testsupport;

class ViewTreeTest : public LayoutDocumentFixture {
protected:
    void OpenViews(int count)
    {
        std::vector<std::string> views;
        for (int n = 1; n <= count; ++n)
            views.push_back(std::string(1, static_cast<char>('a' + n - 1)));
        OpenDocument({{"layout1", views}});
        Form1->Modified = false;
    }
    CLayMain& Lay() const { return *CurrentLayout(); }
    std::vector<QString> Captions() const
    {
        std::vector<QString> captions;
        for (int32_t i = 1; Node(i); ++i)
            captions.push_back(Node(i)->text(0));
        return captions;
    }
};

// Each case unchecks and then rechecks one box: node 3, whose view draws its line at ViewLineY(3),
// and node 0, the base drawing, whose line lies at y 0. Each press is checked against the check
// state, the ViewShow flag, the drawing and Modified, and the current view must stay unchanged.
TEST_F(ViewTreeTest, CheckBoxesHideAndShowViewsAndTheBaseDrawing)
{
    OpenViews(3);
    struct Case {
        int32_t Node;
        double LineY; // where the node's view draws the line
    };
    for (const Case c : {Case{3, ViewLineY(3)}, Case{0, 0.0}}) {
        SCOPED_TRACE(c.Node);
        // The line must be drawn before the box is pressed, so the later EXPECT_FALSE shows that
        // the press itself hid it.
        ASSERT_TRUE(DrawnNear(0, c.LineY));
        ClickBox(c.Node);
        EXPECT_EQ(Node(c.Node)->checkState(0), Qt::Unchecked);
        EXPECT_FALSE(Lay().ViewShow[c.Node]);
        EXPECT_FALSE(DrawnNear(0, c.LineY));
        EXPECT_TRUE(Form1->Modified);
        if (c.Node == 0) {
            EXPECT_EQ(BaseShow, 0);
        }
        // The press on a box leaves the current view.
        EXPECT_EQ(Lay().ViewIndex, 0);
        ClickBox(c.Node);
        EXPECT_TRUE(Lay().ViewShow[c.Node]);
        EXPECT_TRUE(DrawnNear(0, c.LineY));
        if (c.Node == 0) {
            EXPECT_NE(BaseShow, 0);
            // Showing the base again repaints it into the back bitmap, so the pixel at the base
            // origin reads GrayColor once more.
            EXPECT_EQ(Form1->BackBmp->Pixel(BaseOrgPx.X, BaseOrgPx.Y), static_cast<TColor>(GrayColor));
        }
    }
    // The other views kept their flags throughout.
    EXPECT_TRUE(Lay().ViewShow[1]);
    EXPECT_TRUE(DrawnNear(0, ViewLineY(1)));
}

// Views 1 and 3 are selected with 3 current. A press on empty viewport space, with or without a
// drag across the nodes, must set Modified and change neither the selection, the current item nor
// any shown flag.
TEST_F(ViewTreeTest, APressOnEmptySpaceMarksTheDocumentAndNothingElse)
{
    OpenViews(3);
    ClickNode(1);
    ClickNode(3, Qt::LeftButton, Qt::ControlModifier);
    QWidget* viewport = Form1->TreeView1->viewport();
    // This point, 20 pixels in and 5 above the viewport's bottom edge, is taken to lie below the
    // last of the four rows (base plus three views), so it hits no node.
    const QPoint empty(20, viewport->height() - 5);
    struct Case {
        const char* Press;
        Qt::MouseButton Button;
        bool DragOverNodes;
    };
    for (const Case c : {Case{"left", Qt::LeftButton, false}, Case{"middle", Qt::MiddleButton, false},
                         Case{"left, dragged over the nodes", Qt::LeftButton, true}}) {
        SCOPED_TRACE(c.Press);
        // Cleared for each case, so every press must set Modified on its own.
        Form1->Modified = false;
        QTest::mousePress(viewport, c.Button, {}, empty);
        if (c.DragOverNodes) {
            QTest::mouseMove(viewport, NodeCentre(2));
            QTest::mouseMove(viewport, NodeCentre(0));
        }
        // In the dragged case the release lands on node 0, and the selection still must not move
        // there.
        QTest::mouseRelease(viewport, c.Button, {}, c.DragOverNodes ? NodeCentre(0) : empty);
        EXPECT_TRUE(Form1->Modified);
        EXPECT_EQ(SelectedViewIndices(*Form1->TreeView1), (std::vector<int32_t>{1, 3}));
        EXPECT_EQ(Lay().ViewIndex, 3);
        EXPECT_EQ(Form1->TreeView1->currentItem(), Node(3));
        EXPECT_EQ(Lay().ViewShow, (std::vector<bool>{true, true, true, true}));
    }
}

// Each step clicks a node with the given modifiers, then checks the selection in picking order,
// the current view and the tree's current item. For example, 3, then Ctrl+1 and Ctrl+4 give {3, 1,
// 4}; Ctrl+4 again drops 4, and the current view falls back to 3, the earliest still selected.
TEST_F(ViewTreeTest, CtrlAndShiftClicksKeepTheOrderOfSelecting)
{
    OpenViews(4);
    struct Step {
        int32_t Node;
        Qt::KeyboardModifiers Keys;
        std::vector<int32_t> Selected; // in the order of selecting
        int32_t Current;
    };
    const Step steps[] = {
        {3, {}, {3}, 3},
        {1, Qt::ControlModifier, {3, 1}, 1},
        {4, Qt::ControlModifier, {3, 1, 4}, 4},
        // The current view leaves: the earliest selected one takes its place.
        {4, Qt::ControlModifier, {3, 1}, 3},
        // Another view leaves: the current one stays.
        {1, Qt::ControlModifier, {3}, 3},
        // The last selected node stays selected.
        {3, Qt::ControlModifier, {3}, 3},
        {2, {}, {2}, 2},
        {4, Qt::ShiftModifier, {2, 3, 4}, 4},
    };
    // The last step shift-clicks from 2 to 4, which selects 2, 3 and 4 in row order and makes 4
    // current.
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "node " << s.Node << " keys " << s.Keys.toInt());
        ClickNode(s.Node, Qt::LeftButton, s.Keys);
        EXPECT_EQ(SelectedViewIndices(*Form1->TreeView1), s.Selected);
        EXPECT_EQ(Lay().ViewIndex, s.Current);
        EXPECT_EQ(Form1->TreeView1->currentItem(), Node(s.Current));
    }
    // 選択解除 keeps the current view alone.
    QTest::mouseClick(Form1->SpeedButton1, Qt::LeftButton);
    // View 4 was current after the shift click, so it is the only one left.
    EXPECT_EQ(SelectedViewIndices(*Form1->TreeView1), std::vector<int32_t>{4});
    EXPECT_EQ(Lay().ViewIndex, 4);
}

// Pixels of a node's row whose red stands out: the caption drawn in red.
int RedPixels(const QImage& image, const QRect& row)
{
    // A pixel counts as red when its red channel is above 180 and both green and blue are below
    // 90; any count above zero marks the row as red.
    int red = 0;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison yields a bool, which adds 0 or 1 to the count.
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    return red;
}

// A view whose write group differs from the former view's shows that group's layers.
TEST_F(ViewTreeTest, TheLayerButtonsShowTheWriteGroupOfTheViewMadeCurrent)
{
    OpenViews(2);
    ClickNode(1);
    ASSERT_EQ(Form1->WriteGroupNo, 0);
    // View 2's group and layer states are written straight into the model before it becomes
    // current, so the switch must read them from there.
    CLayCount& view = Lay().Views[2];
    view.Groups[0].GroupState = 2;
    view.Groups[3].GroupState = 3;
    view.Groups[3].Layers[0].LayState = 2;
    view.Groups[3].Layers[5].LayState = 3;
    // View 1 writes to group 0, so the write group 3 set here makes the switch reload the layer
    // buttons.
    view.WriteGroup = 3;
    ClickNode(2);
    EXPECT_EQ(Form1->WriteGroupNo, 3);
    EXPECT_EQ(Form1->WriteLay, 5);
    EXPECT_TRUE(Form1->RayButtons[5]->Down());
    // The button caption starts with the layer and then the group, here "[5-3]".
    EXPECT_TRUE(Form1->sbtnLayName->text().startsWith(QStringLiteral("[5-3]")))
        << Form1->sbtnLayName->text().toStdString();
}

// For current view 2 and then node 0, the viewport is grabbed, and only the current node's row may
// hold red pixels; rows 0 to 2 are each checked.
TEST_F(ViewTreeTest, TheCurrentViewsCaptionIsRed)
{
    OpenViews(2);
    for (int32_t current : {2, 0}) {
        SCOPED_TRACE(current);
        ClickNode(current);
        ProcessEvents();
        const QImage shot = Form1->TreeView1->viewport()->grab().toImage();
        for (int32_t i = 0; i <= 2; ++i)
            EXPECT_EQ(RedPixels(shot, Form1->TreeView1->visualItemRect(Node(i))) > 0, i == current) << i;
    }
}

TEST_F(ViewTreeTest, ARightPressSelectsAndOpensTheMenuOnViewsOnly)
{
    OpenViews(2);
    // A right press on node 0 makes it the current item, yet no menu opens there.
    ClickNode(0, Qt::RightButton);
    ProcessEvents();
    EXPECT_EQ(Form1->TreeView1->currentItem(), Node(0));
    EXPECT_FALSE(Form1->PopupMenu3->isVisible());

    // A right press on view 2's check box selects the view and opens PopupMenu3, unlike the left
    // press on a box, which toggles the box.
    ClickBox(2, Qt::RightButton);
    ProcessEvents();
    EXPECT_EQ(Lay().ViewIndex, 2);
    EXPECT_EQ(Form1->TreeView1->currentItem(), Node(2));
    EXPECT_EQ(Node(2)->checkState(0), Qt::Checked);
    EXPECT_TRUE(Lay().ViewShow[2]);
    EXPECT_TRUE(Form1->PopupMenu3->isVisible());
    // Closed here so the open menu does not outlive the test.
    Form1->PopupMenu3->close();
}

TEST_F(ViewTreeTest, SelectingTheBaseDrawingEndsTheTransformToolAndDisablesTheLayers)
{
    OpenViews(1);
    ClickNode(1);
    EXPECT_TRUE(Form1->pnlLay->isEnabled());
    EXPECT_TRUE(Form1->RayButtons[3]->isEnabled());
    // The transform state is set directly, so choosing node 0 alone must clear LayMode, the button
    // and TransformShown.
    LayMode = 171;
    Form1->tbsTransform->SetDown(true);
    TransformShown = true;
    ClickNode(0);
    EXPECT_EQ(LayMode, 0);
    EXPECT_FALSE(Form1->tbsTransform->Down());
    EXPECT_FALSE(TransformShown);
    for (QWidget* w : std::initializer_list<QWidget*>{Form1->pnlLay, Form1->pnlLayG, Form1->SpBtnLayall,
                                                      Form1->SpBtnLayGpall, Form1->Panel5, Form1->RayButtons[20]})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(ViewTreeTest, TheTransformHandlesFollowTheCurrentView)
{
    OpenViews(3);
    ClickNode(1);
    QTest::mouseClick(Form1->tbsTransform, Qt::LeftButton);
    // Pressing the tool button puts LayMode at 170, and the last check shows it is still 170 after
    // the view changes.
    ASSERT_EQ(LayMode, 170);
    // The left handle: view n's cut-out starts at x = -100 + 10 n and shows 40 n higher.
    auto expectHandlesOf = [](int32_t n) {
        EXPECT_DOUBLE_EQ(TransHandles[0].X, -100 + 10.0 * n);
        EXPECT_DOUBLE_EQ(TransHandles[0].Y, ViewLineY(n));
    };
    // For view 1 the left handle is expected at x -90; for view 3, at x -70.
    expectHandlesOf(1);
    ClickNode(3, Qt::LeftButton, Qt::ControlModifier);
    expectHandlesOf(3);
    // The current view leaves the selection: the handles go to the first one left.
    ClickNode(3, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Lay().ViewIndex, 1);
    expectHandlesOf(1);
    EXPECT_EQ(LayMode, 170);
}

// Each case opens a fresh document, may hide one view, and deletes a view through its menu. It
// then checks the tree, the model and the drawing, and checks them again after the document is
// saved and reopened.
TEST_F(ViewTreeTest, DeletingAViewSelectsTheNextElseThePreviousOne)
{
    struct Case {
        int Views;
        int32_t Hidden; // the view hidden by its check box before the deletion; 0 none
        int32_t Deleted;
        std::vector<QString> Captions;
        int32_t Current;
        std::vector<int32_t> Left;  // the remaining views, by their former number
        std::vector<bool> ViewShow; // after the deletion, view 0 first
    };
    // Case one: deleting view 2 of four renumbers a, c and d as 1 to 3, makes the next view, now
    // 2, current, and carries the hidden flag of d to index 3. Case two: deleting view 4 leaves no
    // next view, so 3 becomes current. Case three: deleting the only view leaves no view nodes and
    // makes node 0 current.
    const Case cases[] = {
        {4, 4, 2, {"1:a", "2:c", "3:d"}, 2, {1, 3, 4}, {true, true, true, false}},
        {4, 1, 4, {"1:a", "2:b", "3:c"}, 3, {1, 2, 3}, {true, false, true, true}},
        {1, 0, 1, {}, 0, {}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Views << " views, delete " << c.Deleted);
        OpenViews(c.Views);
        if (c.Hidden > 0)
            ClickBox(c.Hidden);
        // A non-zero mode here lets the check after the deletion tell whether the deletion reset
        // it.
        LayMode = 1200;
        ClickNode(c.Deleted, Qt::RightButton);
        // Cleared after the right press, so Modified must come from the deletion itself.
        Form1->Modified = false;
        ChooseFromMenu(*Form1->PopupMenu3, *Form1->treeV1Del);
        EXPECT_TRUE(Form1->Modified);
        EXPECT_EQ(Captions(), c.Captions);
        EXPECT_EQ(Lay().ViewHigh, c.Views - 1);
        EXPECT_EQ(Lay().ViewIndex, c.Current);
        EXPECT_EQ(Form1->TreeView1->currentItem(), Node(c.Current));
        EXPECT_EQ(Lay().ViewShow, c.ViewShow);
        // Shikaku's size stays one more than ViewHigh; index 0 is counted too.
        EXPECT_EQ(Lay().Shikaku.size(), static_cast<size_t>(c.Views));
        for (size_t n = 0; n < c.Left.size(); ++n) {
            // Each remaining view keeps its own cut-out, offset and shown flag.
            const auto now = static_cast<int32_t>(n + 1);
            // The offset is the negative line height of the view's former number, which shows that
            // each entry moved with its view.
            EXPECT_DOUBLE_EQ(Lay().Views[now].OffsetY, -ViewLineY(c.Left[n]));
            EXPECT_EQ(Node(now)->checkState(0) == Qt::Checked, c.ViewShow[now]);
            EXPECT_EQ(DrawnNear(0, ViewLineY(c.Left[n])), c.ViewShow[now]);
        }
        EXPECT_FALSE(DrawnNear(0, ViewLineY(c.Deleted)));
        // Deleting the last view resets the tools.
        EXPECT_EQ(LayMode, c.Views == 1 ? 0 : 1200);
        LayMode = 0;
        // Saved and opened again, the views are the same.
        QTest::mouseClick(Form1->tbsSave1, Qt::LeftButton);
        // The open dialog is answered with Zov, so the reopening reads back the document just
        // saved.
        Script.FileAnswers = {Zov};
        QTest::mouseClick(Form1->tbsOpen1, Qt::LeftButton);
        EXPECT_EQ(Captions(), c.Captions);
        EXPECT_EQ(Lay().ViewShow, c.ViewShow);
        for (size_t n = 0; n < c.Left.size(); ++n)
            EXPECT_DOUBLE_EQ(Lay().Views[n + 1].OffsetY, -ViewLineY(c.Left[n]));
        // Stop ends this case's document before the next OpenViews.
        Stop();
    }
}

// The case with Cancel runs first, then the case with OK. The dialog script types the same text
// both times, so only OK recaptions node 2 as "2:東" and stores the new name.
TEST_F(ViewTreeTest, RenamingAViewCaptionsItsNodeAndCancelLeavesIt)
{
    struct Case {
        bool Ok;
        QString Caption;
    };
    OpenViews(2);
    for (const Case& c : {Case{false, "2:b"}, Case{true, "2:東"}}) {
        SCOPED_TRACE(c.Ok);
        std::string title;
        // The script runs when the rename dialog opens: it records the title, fills Edit1 and
        // presses OK or Cancel for this case.
        Script.ModalScripts.push_back([&title, c](QDialog& dialog) {
            auto& dlg = static_cast<TDlgLayoutName&>(dialog);
            title = dlg.windowTitle().toStdString();
            dlg.Edit1->setText(QStringLiteral("東"));
            QTest::mouseClick(c.Ok ? dlg.OKBtn : dlg.CancelBtn, Qt::LeftButton);
        });
        ClickNode(2, Qt::RightButton);
        ChooseFromMenu(*Form1->PopupMenu3, *Form1->treeV1Chenge);
        EXPECT_EQ(title, "レイアウト名変更");
        EXPECT_EQ(Node(2)->text(0), c.Caption);
        EXPECT_EQ(LayMode, 0);
        // The model keeps the name in CP932, so the expected value is converted before the
        // comparison.
        EXPECT_EQ(Lay().Views[2].Name, platform::Utf8ToCp932(c.Ok ? "東" : "b"));
    }
}

// Tests of the double-click flash replace FlashPause to sample the screen while the frames are
// drawn; TearDown puts SleepFor back before the base teardown runs.
class FlashTest : public ViewTreeTest {
protected:
    void TearDown() override
    {
        FlashPause = SleepFor;
        ViewTreeTest::TearDown();
    }

    // The screen pixel at the centre of view n's frame.
    TColor ScreenAtView(int32_t n) const
    {
        // Samples the paper point offset by 2 from view n's line, converted to pixels and shifted
        // by the paint box's size, on the paint box's screen.
        const TPoint p = PaperToPx({0, ViewLineY(n) + 2});
        return Form1->PaintBox1->Screen().Pixel(p.X - Form1->PaintBox1->width(), p.Y - Form1->PaintBox1->height());
    }
};

// A double click on view 2 draws its frame in XOR with grey during the pause, leaves view 1 as it
// is, restores view 2 afterwards and keeps node 0 expanded. A double click on node 0 flashes
// nothing.
TEST_F(FlashTest, ADoubleClickFlashesTheSelectedViewInXorAndRestoresIt)
{
    OpenViews(3);
    const TColor before = ScreenAtView(2);
    std::vector<TColor> during;
    // The callback runs during the pause, while the frames are drawn, so it captures views 1 to 3
    // as they look mid-flash.
    FlashPause = [&](int) { during = {ScreenAtView(1), ScreenAtView(2), ScreenAtView(3)}; };
    DoubleClickNode(2);
    ASSERT_EQ(during.size(), 3u);
    // XOR with the same grey a second time gives back the former pixel, which is why the check
    // after the flash compares with the pixel taken before.
    EXPECT_EQ(during[1], before ^ static_cast<TColor>(GrayColor));
    EXPECT_EQ(during[0], ScreenAtView(1));
    EXPECT_EQ(ScreenAtView(2), before);
    EXPECT_TRUE(Node(0)->isExpanded());

    during.clear();
    DoubleClickNode(0);
    // The vector stays empty because no pause ran for node 0.
    EXPECT_TRUE(during.empty());
    EXPECT_TRUE(Node(0)->isExpanded());
}

// With the move tool down, the selected views 1 and 3 are painted solid grey during the pause,
// while the unselected view 2 is not.
TEST_F(FlashTest, WithTheMoveToolEverySelectedViewFlashesGrey)
{
    OpenViews(3);
    ClickNode(1);
    ClickNode(3, Qt::LeftButton, Qt::ControlModifier);
    Form1->tbsChangeMove->SetDown(true);
    std::vector<TColor> during;
    FlashPause = [&](int) { during = {ScreenAtView(1), ScreenAtView(2), ScreenAtView(3)}; };
    // The double click on the current view keeps the others selected.
    DoubleClickNode(3);
    EXPECT_EQ(SelectedViewIndices(*Form1->TreeView1), (std::vector<int32_t>{1, 3}));
    const auto grey = static_cast<TColor>(GrayColor);
    ASSERT_EQ(during.size(), 3u);
    EXPECT_EQ(during[0], grey);
    EXPECT_NE(during[1], grey);
    EXPECT_EQ(during[2], grey);
    // The repaint takes the picture from the off-screen bitmap again.
    ProcessEvents();
    EXPECT_NE(ScreenAtView(1), grey);
    // The button is raised again so the move tool does not carry into TearDown.
    Form1->tbsChangeMove->SetDown(false);
}

} // namespace
