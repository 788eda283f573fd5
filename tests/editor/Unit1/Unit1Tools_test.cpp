// The layout tools as a user works them: arming by the tool buttons and the menu,
// the Esc key, construction lines with their rubber band, the lock boxes, snapping
// by the right button, deleting construction lines, and indices that went stale.
#include "editor/controls/Buttons.h"
#include "editor/controls/CheckBox.h"
#include "editor/controls/ControlBar.h"
#include "editor/controls/StatusBar.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "tests/editor/support/ToolsFixture.h"

#include <QAction>
#include <QTest>
#include <QTreeWidget>

#include <cmath>

using namespace testsupport;

namespace {

constexpr char kStart[] = "開始点を指示して下さい。";
constexpr char kEnd[] = "終了点を指示して下さい。";
constexpr char kMoveStart[] = "移動開始点を指示して下さい。";
constexpr char kHandles[] = "変形点を選択して下さい。";

class ToolsTest : public ToolsFixture {
protected:
    std::vector<TTextToolButton*> ToolButtons() const
    {
        return {Form1->tbsShikaku1, Form1->tbsLine1, Form1->tbsDelLine1, Form1->tbsChangeMove,
                Form1->tbsTransform};
    }
    // The tool buttons that are down.
    std::vector<std::string> Down() const
    {
        std::vector<std::string> names;
        for (TTextToolButton* b : ToolButtons())
            if (b->Down())
                names.push_back(b->objectName().toStdString());
        return names;
    }
    // A construction line drawn by two left clicks with the line tool.
    void DrawLine(const TDPoint& A, const TDPoint& B)
    {
        Press(Form1->tbsLine1);
        Click(A);
        Click(B);
    }
};

struct TArming {
    const char* Tool;
    TTextToolButton* TForm1::*Button;
    QAction* TForm1::*Item;
    int32_t Armed;
    const char* Prompt; // null: left as it was
};

const TArming kArmings[] = {
    {"rectangle", &TForm1::tbsShikaku1, &TForm1::mlRectang1, 100, kStart},
    {"line", &TForm1::tbsLine1, &TForm1::mlLine1, 130, kStart},
    {"delete", &TForm1::tbsDelLine1, &TForm1::mlDelLine1, 300, nullptr},
    {"move", &TForm1::tbsChangeMove, &TForm1::Move1, 150, kMoveStart},
    {"transform", &TForm1::tbsTransform, &TForm1::Transform1, 170, kHandles},
};

TEST_F(ToolsTest, EachToolArmsByItsButtonAndByItsMenuItemAndReleasesTheOthers)
{
    for (const bool byMenu : {false, true}) {
        for (const TArming& a : kArmings) {
            SCOPED_TRACE(std::string(a.Tool) + (byMenu ? " by the menu" : " by the button"));
            // Another tool armed before, the print bar up and the tool bars hidden.
            Esc();
            Press(a.Armed == 100 ? Form1->tbsLine1 : Form1->tbsShikaku1);
            Form1->ToolBar1->hide();
            Form1->ToolBar5->show();
            Form1->StatusBar1->SetPanelText(1, "before");
            if (byMenu)
                (Form1->*a.Item)->trigger();
            else
                Press(Form1->*a.Button);
            ProcessEvents();
            EXPECT_EQ(LayMode, a.Armed);
            EXPECT_EQ(Down(), std::vector<std::string>{(Form1->*a.Button)->objectName().toStdString()});
            EXPECT_FALSE(Form1->ToolBar1->isHidden());
            EXPECT_TRUE(Form1->ToolBar5->isHidden());
            EXPECT_EQ(Prompt(), a.Prompt ? a.Prompt : "before");
        }
    }
}

TEST_F(ToolsTest, TheCircleActionArmsWithoutResettingAndNoResetReleasesIt)
{
    Press(Form1->tbsLine1);
    Form1->ToolBar1->hide();
    Form1->LayCircle->trigger();
    EXPECT_EQ(LayMode, 110);
    EXPECT_TRUE(Form1->tbsCircle1->Down());
    EXPECT_TRUE(Form1->tbsLine1->Down());
    EXPECT_TRUE(Form1->ToolBar1->isHidden());
    EXPECT_EQ(Prompt(), "円中心点を指示して下さい。");
    // A second use does not turn it off; no other tool and no Esc releases its button.
    Form1->LayCircle->trigger();
    EXPECT_EQ(LayMode, 110);
    Press(Form1->tbsShikaku1);
    Esc();
    EXPECT_TRUE(Form1->tbsCircle1->Down());
    // Its controls are not offered.
    EXPECT_FALSE(Form1->tbsCircle1->isEnabled());
    EXPECT_FALSE(Form1->mlCircle1->isEnabled());
}

TEST_F(ToolsTest, ASecondUseTurnsAToolOffOnlyWhileItWaitsForItsFirstPoint)
{
    struct TCase {
        TTextToolButton* TForm1::*Button;
        int32_t Armed;
    };
    for (const TCase& c : {TCase{&TForm1::tbsShikaku1, 100}, TCase{&TForm1::tbsLine1, 130},
                           TCase{&TForm1::tbsChangeMove, 150}}) {
        SCOPED_TRACE(c.Armed);
        TTextToolButton* button = Form1->*c.Button;
        Press(button);
        Press(button);
        EXPECT_EQ(LayMode, 0);
        EXPECT_FALSE(button->Down());
        EXPECT_EQ(Prompt(), "");

        Press(button);
        Click(TDPoint{-60, 0});
        EXPECT_EQ(LayMode, c.Armed + 100);
        Press(button);
        EXPECT_EQ(LayMode, c.Armed); // armed afresh: the first point is dropped
        EXPECT_TRUE(button->Down());
        Press(button);
        EXPECT_EQ(LayMode, 0);
    }
}

TEST_F(ToolsTest, EscEndsAnyToolAndItsRubberBand)
{
    Press(Form1->tbsLine1);
    Click(TDPoint{-60, -40});
    Move(TDPoint{-20, -40});
    ASSERT_TRUE(RubberShown);
    Form1->ToolBar4->hide();
    Esc();
    EXPECT_EQ(LayMode, 0);
    EXPECT_FALSE(RubberShown);
    EXPECT_FALSE(TransformShown);
    EXPECT_FALSE(ZoomRectShown);
    EXPECT_TRUE(Down().empty());
    EXPECT_FALSE(Form1->ToolBar4->isHidden());
    EXPECT_EQ(Prompt(), "");
    // The repaint has taken the band away.
    EXPECT_EQ(At(Px(-40, -40)), kToolBack);
    // Other keys do nothing.
    Press(Form1->tbsLine1);
    QTest::keyClick(Form1, Qt::Key_A);
    EXPECT_EQ(LayMode, 130);
}

TEST_F(ToolsTest, AConstructionLineFollowsTheMouseInXorAndIsStoredAcrossThePaper)
{
    Press(Form1->tbsLine1);
    const TDPoint a{-60, -40};
    Click(a);
    EXPECT_EQ(LayMode, 230);
    EXPECT_EQ(Prompt(), kEnd);
    EXPECT_DOUBLE_EQ(StartX, a.X);
    EXPECT_DOUBLE_EQ(StartY, a.Y);
    EXPECT_FALSE(Form1->Modified);

    // The band runs through the start point and the mouse, across the paint box.
    Move(TDPoint{-20, 0});
    EXPECT_TRUE(RubberShown);
    QImage s = Screen();
    EXPECT_EQ(ColorAt(s, Px(-40, -20)), XorOnWhite(kToolLay));
    EXPECT_EQ(ColorAt(s, Px(0, 20)), XorOnWhite(kToolLay));
    // The next move takes the old band away.
    Move(TDPoint{-20, -40});
    s = Screen();
    EXPECT_EQ(ColorAt(s, Px(-40, -20)), kToolBack);
    EXPECT_EQ(ColorAt(s, Px(-40, -40)), XorOnWhite(kToolLay));

    const size_t before = Lay().Sen.size();
    Click(TDPoint{-20, 0});
    EXPECT_EQ(LayMode, 130);
    EXPECT_TRUE(Form1->Modified);
    EXPECT_FALSE(RubberShown);
    EXPECT_EQ(Prompt(), "");
    ASSERT_EQ(Lay().Sen.size(), before + 1);
    EXPECT_EQ(Lay().SenHigh, static_cast<int32_t>(before));
    // y = x + 20 meets the paper's bottom edge (y -297) at x -317 and its top edge at x 277.
    const CLaySen& sen = Lay().Sen.back();
    EXPECT_EQ(sen.Kind, 1230);
    const bool leftFirst = sen.X1 < sen.X2;
    EXPECT_NEAR(leftFirst ? sen.X1 : sen.X2, -317, 1e-9);
    EXPECT_NEAR(leftFirst ? sen.Y1 : sen.Y2, -297, 1e-9);
    EXPECT_NEAR(leftFirst ? sen.X2 : sen.X1, 277, 1e-9);
    EXPECT_NEAR(leftFirst ? sen.Y2 : sen.Y1, 297, 1e-9);
    // Rendered: the infinite line shows in the tool colour over the sheet.
    EXPECT_EQ(At(Px(-40, -20)), XorOnWhite(kToolLay));
}

TEST_F(ToolsTest, ADraggedLeftPressActsAtThePressAndADraggedRightPressAtTheRelease)
{
    const TDPoint press{-60, -40}, release{-20, -10};
    // Left: the start point is where the button went down; no band follows the held button.
    Press(Form1->tbsLine1);
    QTest::mousePress(&Box(), Qt::LeftButton, {}, Px(press));
    QTest::mouseMove(&Box(), Px(release));
    EXPECT_FALSE(RubberShown);
    QTest::mouseRelease(&Box(), Qt::LeftButton, {}, Px(release));
    EXPECT_EQ(LayMode, 230);
    EXPECT_DOUBLE_EQ(StartX, press.X);
    EXPECT_DOUBLE_EQ(StartY, press.Y);
    // Right: snapped at the release, near the corner of view 1.
    Esc();
    Press(Form1->tbsLine1);
    const TDPoint corner{kNorthCut.X2, kNorthCut.Y1};
    QTest::mousePress(&Box(), Qt::RightButton, {}, Px(press));
    QTest::mouseMove(&Box(), Px(corner) + QPoint(2, 2));
    QTest::mouseRelease(&Box(), Qt::RightButton, {}, Px(corner) + QPoint(2, 2));
    EXPECT_EQ(LayMode, 230);
    EXPECT_DOUBLE_EQ(StartX, corner.X);
    EXPECT_DOUBLE_EQ(StartY, corner.Y);
}

TEST_F(ToolsTest, TwoEqualPointsGiveTheVerticalLine)
{
    DrawLine({-30, 10}, {-30, 10});
    const CLaySen& sen = Lay().Sen.back();
    EXPECT_DOUBLE_EQ(sen.X1, -30);
    EXPECT_DOUBLE_EQ(sen.X2, -30);
    EXPECT_DOUBLE_EQ(std::fabs(sen.Y2 - sen.Y1), 594);
}

TEST_F(ToolsTest, TheLockBoxesActOnTheSecondPointAndOnTheLinesBand)
{
    struct TCase {
        bool Horizontal, Vertical;
        TDPoint End;      // relative to the start
        TDPoint Expected; // the locked end, relative to the start
    } cases[] = {
        {false, false, {30, 10}, {30, 10}}, {true, false, {30, 10}, {30, 0}},
        {false, true, {30, 10}, {0, 10}},  {true, true, {30, 10}, {30, 0}},
        {true, true, {10, 30}, {0, 30}},   {true, true, {20, -20}, {20, 0}}, // equal: horizontal
    };
    const TDPoint start{-60, -50};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Horizontal << c.Vertical << " " << c.End.X << "," << c.End.Y);
        Form1->cbSuihei->setChecked(c.Horizontal);
        Form1->cbSuityoku->setChecked(c.Vertical);
        Press(Form1->tbsLine1);
        Click(start);
        const TDPoint end{start.X + c.End.X, start.Y + c.End.Y};
        Move(end);
        // The band goes through the locked corner: along the kept direction, beyond it.
        const TDPoint beyond{start.X + 2 * c.Expected.X, start.Y + 2 * c.Expected.Y};
        EXPECT_GE(CountNear(Screen(), Px(beyond), 1, XorOnWhite(kToolLay)), 1);
        Click(end);
        EXPECT_DOUBLE_EQ(EndX, start.X + c.Expected.X);
        EXPECT_DOUBLE_EQ(EndY, start.Y + c.Expected.Y);
        Esc();
        Lay().Sen.resize(3);
        Lay().SenHigh = 2;
        Render();
    }
}

TEST_F(ToolsTest, ARightClickSnapsTheFirstPointOrIsIgnored)
{
    // Within 5 pixels (2.5 mm) of the corner of view 1 in x and in y: snapped.
    Press(Form1->tbsLine1);
    const TDPoint corner{kNorthCut.X1, kNorthCut.Y1};
    Click(Px(corner) + QPoint(4, -4), Qt::RightButton);
    EXPECT_EQ(LayMode, 230);
    EXPECT_DOUBLE_EQ(StartX, corner.X);
    EXPECT_DOUBLE_EQ(StartY, corner.Y);
    EXPECT_EQ(Prompt(), kEnd);

    // Near the drawing's point, away from every frame: the marker, a circle of 2
    // pixels in the tool colour itself, gone at the next repaint.
    Esc();
    Press(Form1->tbsLine1);
    Click(Px(kDrawingPoint) + QPoint(3, 2), Qt::RightButton);
    EXPECT_EQ(LayMode, 230);
    const QImage marked = Screen();
    EXPECT_GE(CountNear(marked, Px(kDrawingPoint), 2, kToolLay), 6);
    EXPECT_EQ(CountNear(marked, Px(kDrawingPoint), 2, XorOnWhite(kToolLay)), 0);
    Form1->PaintBox1->Invalidate();
    EXPECT_EQ(CountNear(Screen(), Px(kDrawingPoint), 2, kToolLay), 0);

    // Far from everything: the tool stays armed and nothing shows.
    Esc();
    Press(Form1->tbsLine1);
    Form1->StatusBar1->SetPanelText(1, "armed");
    const QPoint nowhere = Px(-60, -30);
    Click(nowhere, Qt::RightButton);
    EXPECT_EQ(LayMode, 130);
    EXPECT_EQ(Prompt(), "armed");
    EXPECT_EQ(CountNear(Screen(), nowhere, 3, kToolLay), 0);
}

TEST_F(ToolsTest, ARightClickSnapsTheSecondPointWhateverTheLocks)
{
    Form1->cbSuihei->setChecked(true);
    Press(Form1->tbsLine1);
    Click(TDPoint{-60, -40});
    // The drawing's point (view 0 is shown), 3 pixels off.
    Click(Px(kDrawingPoint) + QPoint(-3, 3), Qt::RightButton);
    EXPECT_EQ(LayMode, 130);
    const CLaySen& sen = Lay().Sen.back();
    // The line through (-60, -40) and (120, 60), not a horizontal one.
    EXPECT_NEAR((sen.Y2 - sen.Y1) / (sen.X2 - sen.X1), 100.0 / 180.0, 1e-12);
    EXPECT_DOUBLE_EQ(EndX, kDrawingPoint.X);
    EXPECT_DOUBLE_EQ(EndY, kDrawingPoint.Y);
}

TEST_F(ToolsTest, ARightClickSecondPointWithoutASnapGoesBackAndMarksTheDocument)
{
    Form1->cbSuihei->setChecked(true);
    Press(Form1->tbsLine1);
    Click(TDPoint{-60, -40});
    const size_t lines = Lay().Sen.size();
    ASSERT_TRUE(Painted);
    Click(TDPoint{-20, -10}, Qt::RightButton);
    EXPECT_EQ(LayMode, 230);
    EXPECT_TRUE(Form1->Modified);
    // The end point holds the locked raw point; nothing was added or rendered.
    EXPECT_DOUBLE_EQ(EndX, -20);
    EXPECT_DOUBLE_EQ(EndY, -40);
    EXPECT_EQ(Lay().Sen.size(), lines);
    EXPECT_TRUE(Painted);
    // The next left click finishes the line.
    Click(TDPoint{-20, -10});
    EXPECT_EQ(Lay().Sen.size(), lines + 1);
}

TEST_F(ToolsTest, TheRectanglesBandShowsNoLock)
{
    Form1->cbSuihei->setChecked(true);
    Press(Form1->tbsShikaku1);
    Click(TDPoint{-60, -40});
    EXPECT_EQ(LayMode, 200);
    Move(TDPoint{-20, -10});
    const QImage s = Screen();
    // The rectangle's far edges lie at the mouse.
    EXPECT_GE(CountNear(s, Px(-40, -10), 1, XorOnWhite(kToolLay)), 2);
    EXPECT_GE(CountNear(s, Px(-20, -25), 1, XorOnWhite(kToolLay)), 2);
}

TEST_F(ToolsTest, ALineDeleteClickTakesTheFirstLineWithinFiveMillimetres)
{
    // Lines: 0 (all zero: x = 0 across the window), 1 at y -90, 2 at y -87.
    struct TCase {
        TDPoint At;
        std::vector<double> LeftYs; // the y of lines 1.. left, line 0 first when it stays
        bool ZeroStays;
    } cases[] = {
        {{-100, -95}, {-90, -87}, true},   // exactly 5.0 mm from line 1: nothing
        {{-100, -88.5}, {-87}, true},      // within both: the lower index goes
        {{-100, -84}, {-90}, true},        // 3 mm from line 2 only
        {{4.5, -60}, {-90, -87}, false},   // beside the paper's vertical centre: entry 0
    };
    const QPoint mark = Px(-120, 0);
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.At.X << "," << c.At.Y);
        Esc();
        Press(Form1->tbsDelLine1);
        Form1->Modified = false;
        // A spot in the bitmap that only a render takes away.
        TCanvas& bmp = Form1->BackBmp->Canvas();
        bmp.Pen = TPen{RGB(255, 0, 0)};
        bmp.Brush = TBrush{RGB(255, 0, 0), bsSolid};
        bmp.Rectangle(mark.x() + Box().width(), mark.y() + Box().height(), mark.x() + Box().width() + 3,
                      mark.y() + Box().height() + 3);
        Click(c.At);
        EXPECT_EQ(LayMode, 300);
        EXPECT_TRUE(Form1->Modified);
        EXPECT_EQ(At(mark), kToolBack); // rendered, whether or not a line went
        std::vector<double> ys;
        bool zero = false;
        for (const CLaySen& s : Lay().Sen) {
            if (s.Kind == 0)
                zero = true;
            else
                ys.push_back(s.Y1);
        }
        EXPECT_EQ(zero, c.ZeroStays);
        EXPECT_EQ(ys, c.LeftYs);
        EXPECT_EQ(Lay().SenHigh, static_cast<int32_t>(Lay().Sen.size()) - 1);
        // The model as it was, for the next case.
        Lay().Sen = {CLaySen{}, CLaySen{1230, -420.5, kSen1Y, 420.5, kSen1Y},
                     CLaySen{1230, -420.5, kSen2Y, 420.5, kSen2Y}};
        Lay().SenHigh = 2;
        Render();
    }
}

TEST_F(ToolsTest, ARightClickDeletesAtItsReleasePointWithoutSnapping)
{
    // One line, 5.0 mm above the corner (30, -85) of view 2 on paper.
    Lay().Sen = {CLaySen{1230, -420.5, -80, 420.5, -80}};
    Lay().SenHigh = 0;
    Render();
    Press(Form1->tbsDelLine1);
    // Pressed far from the line; released 3 mm from it, within the corner's snap
    // square, where a snapped point would lie 5.0 mm off and keep the line.
    const QPoint release = Px(31, -83);
    QTest::mousePress(&Box(), Qt::RightButton, {}, Px(-100, -30));
    QTest::mouseMove(&Box(), release);
    QTest::mouseRelease(&Box(), Qt::RightButton, {}, release);
    ProcessEvents();
    EXPECT_TRUE(Lay().Sen.empty());
    EXPECT_EQ(LayMode, 300);
}

TEST_F(ToolsTest, AfterTheLastLineIsGoneAClickOnlyReleasesTheDeleteButton)
{
    Press(Form1->tbsDelLine1);
    Click(TDPoint{0, -60});
    Click(TDPoint{-100, -90});
    Click(TDPoint{-100, -87});
    EXPECT_TRUE(Lay().Sen.empty());
    EXPECT_EQ(Lay().SenHigh, -1);
    EXPECT_TRUE(Form1->tbsDelLine1->Down());
    Click(TDPoint{0, -60});
    EXPECT_FALSE(Form1->tbsDelLine1->Down());
    EXPECT_EQ(LayMode, 300);
    // A new line becomes the first entry again.
    DrawLine({-60, -40}, {-20, -40});
    ASSERT_EQ(Lay().Sen.size(), 1u);
    EXPECT_EQ(Lay().SenHigh, 0);
}

TEST_F(ToolsTest, ClicksInCodesWithoutACaseDoNothing)
{
    for (const int32_t code : {0, 170, 1230, 2000, 3000}) {
        LayMode = code;
        const auto lines = Lay().Sen.size();
        Click(TDPoint{-60, -40});
        EXPECT_EQ(LayMode, code);
        EXPECT_FALSE(Form1->Modified);
        EXPECT_EQ(Lay().Sen.size(), lines);
    }
    LayMode = 0;
}

TEST_F(ToolsTest, StaleIndicesNeverReachTheModel)
{
    // The current view and the selection name views that no longer exist, as after
    // a deletion that left them behind; each tool step refuses them quietly.
    CtrlClickNode(2);
    CtrlClickNode(3);
    CLayMain& lay = Lay();
    lay.ViewHigh = 1;
    lay.Views.resize(2);
    lay.Shikaku.resize(2);
    lay.Enko.resize(2);
    lay.ViewShow.resize(2);
    lay.ViewIndex = 3;
    Script.MessageAnswers = {mrOk, mrOk};
    Press(Form1->tbsTransform);
    EXPECT_EQ(LayMode, 0);
    Press(Form1->tbsChangeMove);
    EXPECT_EQ(LayMode, 0);
    EXPECT_EQ(Script.Messages(), (std::vector<std::string>{"元ファイルは変形出来ません。", "元ファイルは移動出来ません。"}));

    for (const int32_t code : {171, 271, 250}) {
        SCOPED_TRACE(code);
        if (code == 250)
            Script.MessageAnswers = {mrOk};
        LayMode = code;
        TransformShown = true;
        if (code != 171) // away from the handles a move gives 170
            Move(TDPoint{-50, -20});
        Click(TDPoint{-40, -20});
        EXPECT_EQ(LayMode, code == 250 ? 1250 : 0);
        EXPECT_EQ(lay.Views.size(), 2u);
        LayMode = 0;
    }
    Script.MessageAnswers.clear();

    // After New the tools start from nothing.
    LayMode = 250;
    Script.MessageAnswers = {mrNo};
    Form1->FileNew1->trigger();
    ProcessEvents();
    EXPECT_EQ(LayMode, 0);
    Move(TDPoint{-50, -20});
    Click(TDPoint{-40, -20});
    Form1->Modified = false;
}

} // namespace
