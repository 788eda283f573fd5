// The user drags a tool bar by its grip to another row; bars make way, the band grows.
#include "editor/controls/Buttons.h"
#include "editor/controls/ControlBar.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Tests TControlBar's dragging of tool bars between rows, and the down state of tool buttons and
// speed buttons. Band builds a bar 600 wide with two one-button tool bars side by side in the
// first row at y 2, 2 pixels apart. DragGrip presses at the grip point 4,5, sends one move with
// the left button held, and releases; the target is given in the bar's coordinates and turned into
// the tool bar's own by subtracting the bar's position. The speed-button test shows that a shared
// GroupIndex makes buttons exclusive.
struct Band {
    TControlBar bar;
    TToolBar* first = new TToolBar("one", &bar);
    TToolBar* second = new TToolBar("two", &bar);
    Band()
    {
        first->AddWidget(new TTextToolButton("開く", first));
        second->AddWidget(new TTextToolButton("保存", second));
        bar.resize(600, bar.height());
        bar.PlaceBar(*first, 11, 2);
        bar.PlaceBar(*second, 11 + first->width() + 2, 2);
        bar.show();
    }
};

void DragGrip(TToolBar& toolBar, QPoint to)
{
    const QPoint grip(4, 5);
    QTest::mousePress(&toolBar, Qt::LeftButton, {}, grip);
    // grip + to - pos puts the grip at the target in bar coordinates: for a bar at 11,2 and a
    // target of 40,31, the event lands at 33,34 of the tool bar.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + to - toolBar.pos()), toolBar.mapToGlobal(QPointF(grip + to - toolBar.pos())),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&toolBar, &move);
    QTest::mouseRelease(&toolBar, Qt::LeftButton, {}, grip + to - toolBar.pos());
}

} // namespace

TEST(ControlBar, DraggingTheGripMovesTheBarToTheRowItIsDroppedOn)
{
    Band band;
    const int oneRow = band.bar.height();
    DragGrip(*band.second, QPoint(40, 31));
    // Dropped at y 31, in the second row, the bar snaps to that row's top at 2 + kRowSize, and the
    // band grows by one row.
    EXPECT_EQ(band.second->pos(), QPoint(40, 2 + TControlBar::kRowSize));
    EXPECT_EQ(band.bar.height(), oneRow + TControlBar::kRowSize);
    DragGrip(*band.second, QPoint(50, 0));
    // Dropped on the first row at x 50, where the first bar lies, it is placed at the first bar's
    // right edge, and the band shrinks back to one row.
    EXPECT_EQ(band.second->pos(), QPoint(band.first->x() + band.first->width(), 2)) << "makes way for the first bar";
    EXPECT_EQ(band.bar.height(), oneRow);
}

TEST(ControlBar, APressBesideTheGripDoesNotDrag)
{
    Band band;
    const QPoint before = band.second->pos();
    // The press is near the right edge, away from the grip, so the release far away moves nothing.
    QTest::mousePress(band.second, Qt::LeftButton, {}, QPoint(band.second->width() - 2, 5));
    QTest::mouseRelease(band.second, Qt::LeftButton, {}, QPoint(band.second->width() + 60, 40));
    EXPECT_EQ(band.second->pos(), before);
}

TEST(DownButton, AClickNeverChangesTheDownState)
{
    TTextToolButton b("矩形 ");
    b.show();
    int clicks = 0;
    QObject::connect(&b, &QToolButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_FALSE(b.Down());
    b.SetDown(true);
    // A click on a down button keeps it down, and the clicked signal is still emitted both times.
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_TRUE(b.Down());
    EXPECT_EQ(clicks, 2);
}

TEST(SpeedButton, SettingOneOfAGroupDownReleasesTheOthers)
{
    QWidget panel;
    TSpeedButton a(&panel), b(&panel), other(&panel);
    a.GroupIndex = b.GroupIndex = 1;
    other.GroupIndex = 2;
    // The button in group 2 keeps its down state when buttons of group 1 change.
    other.SetDown(true);
    a.SetDown(true);
    b.SetDown(true);
    EXPECT_FALSE(a.Down());
    EXPECT_TRUE(b.Down());
    EXPECT_TRUE(other.Down());
}
