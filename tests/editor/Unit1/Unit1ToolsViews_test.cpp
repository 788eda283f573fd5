// The tools that make and change views, as a user works them: a rectangle view
// named in the name dialog, moving the selected views, reshaping a view by
// dragging an edge, and the frame flashes of the move and transform buttons.
#include "editor/controls/Buttons.h"
#include "editor/controls/CheckBox.h"
#include "editor/OKCANCL2.h"
#include "editor/controls/StatusBar.h"
#include "editor/Unit1/Unit1Flash.h"
#include "editor/controls/ViewNodes.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawLayout.h"
#include "platform/Cp932.h"
#include "tests/editor/support/ToolsFixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <tuple>

using namespace testsupport;

namespace {

constexpr char kCannotMove[] = "元ファイルは移動出来ません。";
constexpr char kCannotTransform[] = "元ファイルは変形出来ません。";
constexpr char kRefused[] = "変形不可能です。";

class ViewToolsTest : public ToolsFixture {
protected:
    // The user names the view in the dialog and presses OK.
    void NameIt(std::string name)
    {
        Script.ModalScripts.push_back([name](QDialog& d) {
            auto& dlg = static_cast<TDlgLayoutName&>(d);
            QTest::keyClicks(dlg.Edit1, QString::fromStdString(name));
            QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
        });
    }
    // The left, bottom, right and top handles of the current view.
    QPoint Handle(int i) const { return Px(TransHandles[i]); }
};

TEST_F(ViewToolsTest, ARectangleNamedInTheDialogBecomesTheCurrentShownCheckedView)
{
    Press(Form1->tbsShikaku1);
    Click(TDPoint{60, 40});
    Move(TDPoint{20, 70});
    NameIt("east");
    Click(TDPoint{20, 70});
    ASSERT_TRUE(Script.ModalScripts.empty());
    EXPECT_EQ(DlgLayoutName->windowTitle(), "レイアウト名");

    CLayMain& lay = Lay();
    ASSERT_EQ(lay.ViewHigh, 4);
    EXPECT_EQ(lay.Views[4].Name, "east");
    EXPECT_EQ(lay.Views[4].ClipKind, 1);
    // Normalised: the corners in either order give the same cut-out.
    const CLayShikaku& cut = lay.Shikaku[4];
    EXPECT_EQ(cut.Kind, 1200);
    EXPECT_DOUBLE_EQ(cut.X1, 20);
    EXPECT_DOUBLE_EQ(cut.Y1, 40);
    EXPECT_DOUBLE_EQ(cut.X2, 60);
    EXPECT_DOUBLE_EQ(cut.Y2, 70);
    EXPECT_EQ(lay.ViewIndex, 4);
    EXPECT_TRUE(lay.ViewShow[4]);
    EXPECT_EQ(lay.Views[4].Groups[0].GroupState, JwwHeader.Groups[0].GroupState);
    EXPECT_EQ(lay.Views[4].WriteGroup, static_cast<int32_t>(JwwHeader.WriteGroup));
    QTreeWidgetItem* node = ViewNodeAt(*Form1->TreeView1, 4);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(0), "4:east");
    EXPECT_EQ(node->parent(), Form1->BaseNode);
    EXPECT_EQ(Form1->TreeView1->currentItem(), node);
    EXPECT_TRUE(node->isSelected());
    EXPECT_TRUE(ViewNodeChecked(*node));
    EXPECT_TRUE(Form1->Move1->isEnabled());
    EXPECT_TRUE(Form1->Modified);
    EXPECT_EQ(LayMode, 100); // ready for the next rectangle
    // Rendered with its frame.
    EXPECT_GE(CountNear(Screen(), Px(40, 40), 1, kToolLay), 2);
}

TEST_F(ViewToolsTest, EveryClosingOfTheDialogWithoutANameSwallowsExactlyOneClick)
{
    const struct {
        const char* Way;
        std::function<void(TDlgLayoutName&)> Close;
    } closings[] = {
        {"Cancel button", [](TDlgLayoutName& d) { QTest::mouseClick(d.CancelBtn, Qt::LeftButton); }},
        {"Esc", [](TDlgLayoutName& d) { QTest::keyClick(d.Edit1, Qt::Key_Escape); }},
        {"close box", [](TDlgLayoutName& d) { d.close(); }},
    };
    for (const auto& c : closings) {
        SCOPED_TRACE(c.Way);
        const int32_t views = Lay().ViewHigh;
        const int nodes = Form1->BaseNode->childCount();
        const std::vector<bool> shown = Lay().ViewShow;
        std::vector<std::array<JwwGroup, 16>> tables;
        for (const CLayCount& v : Lay().Views)
            tables.push_back(v.Groups);
        Press(Form1->tbsShikaku1);
        Click(TDPoint{60, 40});
        // A name typed, then the dialog closed without it.
        Script.ModalScripts.push_back([&c](QDialog& d) {
            auto& dlg = static_cast<TDlgLayoutName&>(d);
            QTest::keyClicks(dlg.Edit1, "typed");
            c.Close(dlg);
        });
        Click(TDPoint{20, 70});
        EXPECT_EQ(LayMode, 10100);
        EXPECT_EQ(Lay().ViewHigh, views);
        EXPECT_EQ(Form1->BaseNode->childCount(), nodes);
        EXPECT_EQ(Lay().ViewShow, shown);
        for (size_t i = 0; i < tables.size(); ++i)
            EXPECT_EQ(Lay().Views[i].Groups, tables[i]) << "view " << i;

        Click(TDPoint{0, 60}); // swallowed
        EXPECT_EQ(LayMode, 100);
        Click(TDPoint{0, 60});
        EXPECT_EQ(LayMode, 200);
        EXPECT_DOUBLE_EQ(StartX, 0);
        Esc();
    }
}

TEST_F(ViewToolsTest, ALockedRectangleIsFlatAndASnappedOneSpansTheSnapPoint)
{
    struct TCase {
        bool Horizontal, Vertical, RightClick;
        TDRect Expected;
    } cases[] = {
        {true, false, false, {0, 40, 30, 40}},            // zero height
        {false, true, false, {0, 40, 0, 60}},             // zero width
        {true, true, true, {0, 40, kDrawingPoint.X, kDrawingPoint.Y}}, // the snap ignores the locks
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(n);
        Form1->cbSuihei->setChecked(c.Horizontal);
        Form1->cbSuityoku->setChecked(c.Vertical);
        Press(Form1->tbsShikaku1);
        Click(TDPoint{0, 40});
        NameIt(std::string("v").append(std::to_string(n++)));
        if (c.RightClick)
            Click(Px(kDrawingPoint) + QPoint(2, 2), Qt::RightButton);
        else
            Click(TDPoint{30, 60});
        const CLayShikaku& cut = Lay().Shikaku[Lay().ViewHigh];
        EXPECT_DOUBLE_EQ(cut.X1, c.Expected.X1);
        EXPECT_DOUBLE_EQ(cut.Y1, c.Expected.Y1);
        EXPECT_DOUBLE_EQ(cut.X2, c.Expected.X2);
        EXPECT_DOUBLE_EQ(cut.Y2, c.Expected.Y2);
        Esc();
    }
}

TEST_F(ViewToolsTest, TheSelectedViewsMoveByOneDisplacementWithTheirFramesFollowingTheMouse)
{
    // The base drawing selected with them stays where it is.
    SelectOnly(0);
    CtrlClickNode(1);
    CtrlClickNode(2);
    ASSERT_EQ(Lay().ViewIndex, 2);
    Press(Form1->tbsChangeMove);
    EXPECT_EQ(LayMode, 150);
    const TDPoint from{-60, -30}, to{-40, -50}; // (20, -20) on paper
    Click(from);
    EXPECT_EQ(LayMode, 250);
    EXPECT_EQ(Prompt(), "移動終了点を指示して下さい。");
    Move(to);
    // Both frames moved with the mouse, in XOR, and the segment from the start.
    QImage s = Screen();
    EXPECT_EQ(ColorAt(s, Px(kNorthCut.X1 + 20, -10 + 40)), XorOnWhite(kToolLay));   // north's left edge
    EXPECT_EQ(ColorAt(s, Px(kSouthCut.X1 + kSouthOffset.X + 20, -60)), XorOnWhite(kToolLay)); // south's left edge
    EXPECT_GE(CountNear(s, Px(-50, -40), 1, XorOnWhite(kToolLay)), 1);
    Click(to);
    EXPECT_EQ(LayMode, 150);
    EXPECT_TRUE(Form1->Modified);
    const CLayMain& lay = Lay();
    EXPECT_DOUBLE_EQ(lay.Views[1].OffsetX, 20);
    EXPECT_DOUBLE_EQ(lay.Views[1].OffsetY, 20); // drawn at y - OffsetY: 20 mm lower
    EXPECT_DOUBLE_EQ(lay.Views[2].OffsetX, kSouthOffset.X + 20);
    EXPECT_DOUBLE_EQ(lay.Views[2].OffsetY, kSouthOffset.Y + 20);
    EXPECT_DOUBLE_EQ(lay.Views[3].OffsetX, kRoundOffset.X);
    EXPECT_DOUBLE_EQ(lay.Views[0].OffsetX, 0);
    EXPECT_DOUBLE_EQ(lay.Views[0].OffsetY, 0);
    // The north view now stands 20 mm right and 20 mm lower.
    s = Screen();
    EXPECT_EQ(ColorAt(s, Px(kNorthCut.X1 + 20, 10)), kToolLay);
    EXPECT_EQ(ColorAt(s, Px(kNorthCut.X1, 60)), kToolBack);
}

TEST_F(ViewToolsTest, TheMovesLockBoxesAndAnEmptySelection)
{
    struct TCase {
        bool Horizontal, Vertical;
        TDPoint To;       // from (-60, -30)
        TDPoint Expected; // the displacement on paper
    } cases[] = {
        {true, false, {-40, -50}, {20, 0}},
        {false, true, {-40, -50}, {0, -20}},
        {true, true, {-30, -40}, {30, 0}},
        {true, true, {-50, -60}, {0, -30}},
    };
    SelectOnly(1);
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.To.X << "," << c.To.Y);
        Form1->cbSuihei->setChecked(c.Horizontal);
        Form1->cbSuityoku->setChecked(c.Vertical);
        const CLayCount before = Lay().Views[1];
        Press(Form1->tbsChangeMove);
        Click(TDPoint{-60, -30});
        Click(c.To);
        EXPECT_DOUBLE_EQ(Lay().Views[1].OffsetX - before.OffsetX, c.Expected.X);
        EXPECT_DOUBLE_EQ(Lay().Views[1].OffsetY - before.OffsetY, -c.Expected.Y);
        Esc();
    }
    // Nothing selected: nothing moves, yet the click counts as a change.
    Form1->TreeView1->clearSelection();
    Form1->Modified = false;
    const std::vector<CLayCount> views = Lay().Views;
    Press(Form1->tbsChangeMove);
    Click(TDPoint{-60, -30});
    Click(TDPoint{-40, -50});
    EXPECT_EQ(LayMode, 150);
    EXPECT_TRUE(Form1->Modified);
    for (size_t i = 0; i < views.size(); ++i)
        EXPECT_EQ(Lay().Views[i].OffsetX, views[i].OffsetX);
}

TEST_F(ViewToolsTest, ASnappedSecondPointMovesToTheSnapPointTheLockedWayOfTheRawOne)
{
    // From (-60, -30) to the drawing's point (120, 60), released 2 pixels beside it.
    struct TCase {
        bool Horizontal, Vertical;
        TDPoint Expected;
    } cases[] = {
        {false, false, {180, 90}},
        {true, true, {180, 0}}, // the raw point lies further in x
        {false, true, {0, 90}},
    };
    SelectOnly(1);
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Horizontal << c.Vertical);
        Lay().Views[1].OffsetX = Lay().Views[1].OffsetY = 0;
        Render();
        Form1->cbSuihei->setChecked(c.Horizontal);
        Form1->cbSuityoku->setChecked(c.Vertical);
        Press(Form1->tbsChangeMove);
        Click(TDPoint{-60, -30});
        Click(Px(kDrawingPoint) + QPoint(2, -2), Qt::RightButton);
        EXPECT_EQ(LayMode, 150);
        EXPECT_DOUBLE_EQ(Lay().Views[1].OffsetX, c.Expected.X);
        EXPECT_DOUBLE_EQ(Lay().Views[1].OffsetY, -c.Expected.Y);
        Esc();
    }
}

TEST_F(ViewToolsTest, TheBaseDrawingCannotBeMoved)
{
    // Armed on view 0: the message, and the tool stays off.
    SelectOnly(0);
    Script.MessageAnswers = {mrOk};
    Press(Form1->tbsChangeMove);
    EXPECT_EQ(LayMode, 0);
    EXPECT_FALSE(Form1->tbsChangeMove->Down());
    EXPECT_EQ(Script.Messages(), std::vector<std::string>{kCannotMove});
    EXPECT_EQ(Script.Asked.back().Type, TMsgDlgType::mtCustom) << "the plain box";

    // View 0 made current between the two points: the message, and clicks do nothing until Esc.
    SelectOnly(1);
    Press(Form1->tbsChangeMove);
    Click(TDPoint{-60, -30});
    Lay().ViewIndex = 0;
    Script.MessageAnswers = {mrOk};
    Click(TDPoint{-40, -50});
    EXPECT_EQ(LayMode, 1250);
    EXPECT_FALSE(Form1->tbsChangeMove->Down());
    EXPECT_EQ(Script.Messages().size(), 2u);
    EXPECT_DOUBLE_EQ(Lay().Views[1].OffsetX, 0);
    Click(TDPoint{-40, -50});
    EXPECT_EQ(LayMode, 1250);
    Esc();
    EXPECT_EQ(LayMode, 0);
}

TEST_F(ViewToolsTest, TheTransformToolShowsHandlesThatLightUpUnderTheMouse)
{
    SelectOnly(2); // south, offset (10, 5)
    Press(Form1->tbsTransform);
    EXPECT_EQ(LayMode, 170);
    EXPECT_TRUE(TransformShown);
    EXPECT_EQ(Prompt(), "変形点を選択して下さい。");
    // The midpoints of the four edges on paper, the offset included.
    const double x1 = kSouthCut.X1 + kSouthOffset.X, x2 = kSouthCut.X2 + kSouthOffset.X;
    const double y1 = kSouthCut.Y1 - kSouthOffset.Y, y2 = kSouthCut.Y2 - kSouthOffset.Y;
    const TDPoint expected[] = {{x1, (y1 + y2) / 2}, {(x1 + x2) / 2, y1}, {x2, (y1 + y2) / 2}, {(x1 + x2) / 2, y2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(TransHandles[i].X, expected[i].X);
        EXPECT_DOUBLE_EQ(TransHandles[i].Y, expected[i].Y);
    }
    // Painted over the sheet: two circles about each handle in the tool colour.
    const auto circles = [&](TColor c) {
        const QImage image = Screen();
        return CountNear(image, Handle(1) + QPoint(0, -8), 1, c) > 0 && CountNear(image, Handle(1) + QPoint(0, -4), 1, c) > 0;
    };
    EXPECT_TRUE(circles(kToolLay));

    // Less than 4 pixels from the bottom handle: it turns hot, in the transform colour.
    Move(Handle(1) + QPoint(3, 0));
    EXPECT_EQ(LayMode, 172);
    EXPECT_TRUE(circles(kToolTrans));
    Move(Handle(1) + QPoint(4, 0));
    EXPECT_EQ(LayMode, 170);
    EXPECT_TRUE(circles(kToolLay));

    // A press on the sheet hides them; the action then arms the tool again.
    Click(TDPoint{-60, -30});
    EXPECT_FALSE(TransformShown);
    Press(Form1->tbsTransform);
    EXPECT_EQ(LayMode, 170);
    EXPECT_TRUE(Form1->tbsTransform->Down());
    // Right away, a second use turns it off.
    Press(Form1->tbsTransform);
    EXPECT_EQ(LayMode, 0);
    EXPECT_FALSE(Form1->tbsTransform->Down());
    EXPECT_FALSE(circles(kToolLay));

    Script.MessageAnswers = {mrOk};
    SelectOnly(0);
    Press(Form1->tbsTransform);
    EXPECT_EQ(Script.Messages(), std::vector<std::string>{kCannotTransform});
    EXPECT_EQ(LayMode, 0);
}

TEST_F(ViewToolsTest, AnEdgeDragShowsTheFrameAndItsDropMovesTheEdge)
{
    SelectOnly(2);
    Press(Form1->tbsTransform);
    Move(Handle(0) + QPoint(1, 1));
    ASSERT_EQ(LayMode, 171);
    Click(Handle(0) + QPoint(1, 1));
    EXPECT_EQ(LayMode, 271);
    EXPECT_EQ(Prompt(), "変形終了点を指示して下さい。");
    EXPECT_DOUBLE_EQ(Form1->FrameX1, kSouthCut.X1 + kSouthOffset.X);
    EXPECT_DOUBLE_EQ(Form1->FrameY2, kSouthCut.Y2 - kSouthOffset.Y);
    // The frame's left edge follows the mouse, in XOR in the transform colour.
    const double y = (kSouthCut.Y1 + kSouthCut.Y2) / 2 - kSouthOffset.Y;
    Move(TDPoint{0, y});
    Move(TDPoint{10, y + 10});
    QImage s = Screen();
    EXPECT_EQ(ColorAt(s, Px(10, y - 20)), XorOnWhite(kToolTrans));
    EXPECT_EQ(ColorAt(s, Px(0, y - 20)), kToolBack); // the frame of the move before is gone
    EXPECT_TRUE(TransformShown);

    // The drop moves the edge in the view's own coordinates by the drag: 10 - 31 mm.
    const TDPoint from = TransFrom;
    Click(TDPoint{10, y + 10});
    EXPECT_EQ(LayMode, 170);
    EXPECT_TRUE(Form1->Modified);
    EXPECT_DOUBLE_EQ(Lay().Shikaku[2].X1, kSouthCut.X1 + (10 - from.X));
    EXPECT_DOUBLE_EQ(Lay().Shikaku[2].X2, kSouthCut.X2);
    EXPECT_DOUBLE_EQ(TransHandles[0].X, Lay().Shikaku[2].X1 + kSouthOffset.X);
}

TEST_F(ViewToolsTest, ADropOnTheOppositeEdgeIsAcceptedAndOnePastItRefused)
{
    // For each handle: the drop on the opposite edge on paper (offset included) and
    // half a millimetre beyond it.
    const double x1 = kSouthCut.X1 + kSouthOffset.X, x2 = kSouthCut.X2 + kSouthOffset.X;
    const double y1 = kSouthCut.Y1 - kSouthOffset.Y, y2 = kSouthCut.Y2 - kSouthOffset.Y;
    struct TCase {
        int Handle;
        TDPoint OnOpposite, Past;
    } cases[] = {
        {0, {x2, -50}, {x2 + 0.5, -50}},
        {1, {60, y2}, {60, y2 + 0.5}},
        {2, {x1, -50}, {x1 - 0.5, -50}},
        {3, {60, y1}, {60, y1 - 0.5}},
    };
    SelectOnly(2);
    for (const TCase& c : cases) {
        for (const bool past : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.Handle << (past ? " past" : " on"));
            Lay().Shikaku[2] = {1200, kSouthCut.X1, kSouthCut.Y1, kSouthCut.X2, kSouthCut.Y2};
            Render();
            Press(Form1->tbsTransform);
            ASSERT_EQ(LayMode, 170);
            Move(Handle(c.Handle));
            ASSERT_EQ(LayMode, 171 + c.Handle);
            Click(Handle(c.Handle)); // the drag starts on the handle's own point
            if (past)
                Script.MessageAnswers = {mrOk};
            Move(past ? c.Past : c.OnOpposite);
            Click(past ? c.Past : c.OnOpposite);
            const CLayShikaku& s = Lay().Shikaku[2];
            if (past) {
                EXPECT_EQ(Script.Messages().back(), kRefused);
                EXPECT_EQ(Script.Asked.back().Type, TMsgDlgType::mtCustom) << "the plain box";
                EXPECT_EQ(LayMode, 0);
                EXPECT_FALSE(Form1->tbsTransform->Down());
                EXPECT_FALSE(TransformShown);
                EXPECT_DOUBLE_EQ(s.X1, kSouthCut.X1);
                EXPECT_DOUBLE_EQ(s.X2, kSouthCut.X2);
                EXPECT_DOUBLE_EQ(s.Y1, kSouthCut.Y1);
                EXPECT_DOUBLE_EQ(s.Y2, kSouthCut.Y2);
            } else {
                EXPECT_EQ(LayMode, 170);
                // Zero width or height.
                EXPECT_DOUBLE_EQ(c.Handle % 2 == 0 ? s.X2 - s.X1 : s.Y2 - s.Y1, 0);
                Esc();
            }
        }
    }
}

TEST_F(ViewToolsTest, ARightDropSnapsOrLeavesTheDragGoing)
{
    SelectOnly(1);
    Press(Form1->tbsTransform);
    Move(Handle(2));
    // A right click picks the handle itself.
    Click(Handle(2) + QPoint(2, -2), Qt::RightButton);
    EXPECT_EQ(LayMode, 273);
    EXPECT_DOUBLE_EQ(TransFrom.X, kNorthCut.X2);
    // No snap point: the drag goes on, the frame forgotten until the next move.
    Click(TDPoint{-10, 30}, Qt::RightButton);
    EXPECT_EQ(LayMode, 273);
    EXPECT_FALSE(TransformShown);
    EXPECT_DOUBLE_EQ(Lay().Shikaku[1].X2, kNorthCut.X2);
    // Near the corner of south on paper, (30, -25): snapped there.
    Click(Px(30, -25) + QPoint(-2, 1), Qt::RightButton);
    EXPECT_EQ(LayMode, 170);
    EXPECT_DOUBLE_EQ(Lay().Shikaku[1].X2, 30);
}

TEST_F(ViewToolsTest, ACircleViewsHandlesAllLieOnItsOffsetPoint)
{
    SelectOnly(3);
    Press(Form1->tbsTransform);
    EXPECT_EQ(LayMode, 170);
    for (const TDPoint& h : TransHandles) {
        EXPECT_DOUBLE_EQ(h.X, kRoundOffset.X);
        EXPECT_DOUBLE_EQ(h.Y, -kRoundOffset.Y);
    }
    // The left handle, first of the four, takes the mouse; its drop 10 mm left
    // changes the zero entry that nothing draws.
    Move(Handle(0));
    ASSERT_EQ(LayMode, 171);
    Click(Handle(0));
    Move(TDPoint{kRoundOffset.X - 10, 0});
    Click(TDPoint{kRoundOffset.X - 10, 0});
    EXPECT_EQ(LayMode, 170);
    const CLayShikaku& s = Lay().Shikaku[3];
    EXPECT_EQ(std::tie(s.Kind, s.X1, s.Y1, s.X2, s.Y2), std::make_tuple(0, -10.0, 0.0, 0.0, 0.0));
    EXPECT_EQ(Lay().Enko[3].R, 15);
}

TEST_F(ViewToolsTest, AWheelStepHidesTheHandlesUntilTheMouseMovesOverTheSheet)
{
    SelectOnly(2);
    Press(Form1->tbsTransform);
    // The top handle's outer circle, inside the view below its top edge.
    const auto ringShown = [&] { return CountNear(Screen(), Handle(3) + QPoint(0, 8), 1, kToolLay) > 0; };
    ASSERT_TRUE(ringShown());
    // One notch towards the user over the sheet's centre: zoomed about paper (0, 0).
    const QPoint centre = Px(0, 0);
    QWheelEvent wheel(QPointF(centre), QPointF(Box().mapToGlobal(centre)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Box(), &wheel);
    ProcessEvents();
    ASSERT_GT(Zoom, kToolZoomPx);
    EXPECT_FALSE(TransformShown);
    EXPECT_FALSE(ringShown());
    EXPECT_EQ(LayMode, 170);
    // Away from every handle the move draws them all again, where the new zoom puts them.
    Move(TDPoint{-60, -60});
    EXPECT_EQ(LayMode, 170);
    EXPECT_TRUE(ringShown());
}

TEST_F(ViewToolsTest, TheEdgeFrameWaitsForThePaintAfterARender)
{
    SelectOnly(1);
    Press(Form1->tbsTransform);
    Move(Handle(3));
    Click(Handle(3));
    ASSERT_EQ(LayMode, 274);
    DrawLayout(Form1->BackBmp->Canvas()); // rendered, not yet shown
    ASSERT_FALSE(Painted);
    const double y2 = Form1->FrameY2;
    Move(TDPoint{-60, 90});
    EXPECT_DOUBLE_EQ(Form1->FrameY2, y2);
    EXPECT_FALSE(TransformShown);
    Box().Invalidate();
    ProcessEvents();
    ASSERT_TRUE(Painted);
    Move(TDPoint{-60, 91});
    EXPECT_DOUBLE_EQ(Form1->FrameY2, 91);
    EXPECT_TRUE(TransformShown);
}

TEST_F(ViewToolsTest, TheMoveButtonFlashesTheSelectedRectangleViewsInGrey)
{
    SelectOnly(1);
    CtrlClickNode(2);
    CtrlClickNode(3);
    QImage during;
    int pauses = 0;
    FlashPause = [&](int ms) {
        EXPECT_EQ(ms, 300);
        ++pauses;
        during = Screen();
    };
    QTest::mousePress(Form1->tbsChangeMove, Qt::LeftButton);
    EXPECT_EQ(pauses, 1);
    // Filled in grey in copy mode: the inside of both rectangle frames.
    EXPECT_EQ(ColorAt(during, Px(-60, 30)), kToolGrey);
    EXPECT_EQ(ColorAt(during, Px(70, -50)), kToolGrey);
    EXPECT_EQ(ColorAt(during, Px(0, 0)), kToolBack);
    QTest::mouseRelease(Form1->tbsChangeMove, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(LayMode, 150);
    EXPECT_TRUE(Form1->tbsChangeMove->Down());
    EXPECT_EQ(At(Px(-60, 30)), kToolBack);
    // Already down: no flash.
    Press(Form1->tbsChangeMove);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(LayMode, 0);
}

TEST_F(ViewToolsTest, TheTransformButtonFlashesTheCurrentRectangleViewInXor)
{
    struct TCase {
        int View;
        int Pauses;
    } cases[] = {{1, 1}, {3, 0}, {0, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.View);
        SelectOnly(c.View);
        QImage during;
        int pauses = 0;
        FlashPause = [&](int) {
            ++pauses;
            during = Screen();
        };
        if (c.View == 0)
            Script.MessageAnswers = {mrOk};
        Press(Form1->tbsTransform);
        EXPECT_EQ(pauses, c.Pauses);
        if (c.Pauses) {
            EXPECT_EQ(ColorAt(during, Px(-60, 30)), XorOnWhite(kToolGrey));
            // Drawn twice: the picture is back.
            EXPECT_EQ(At(Px(-60, 30)), kToolBack);
        }
        Esc();
    }
}

} // namespace
