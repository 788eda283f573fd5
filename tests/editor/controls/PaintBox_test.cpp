// The paint box: its handlers get the mouse and the wheel; what is drawn on it
// directly stays until the next repaint, which its paint handler fills anew.
#include "editor/controls/PaintBox.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Tests TPaintBox. Drawing on its Canvas shows at once without running OnPaint, while Invalidate
// runs OnPaint again. The mouse handlers get a button number, a shift-state number and the
// position, and wheel events are accepted and reported as towards the user or not. ShownAt grabs
// the widget and reads one pixel with its alpha forced to opaque, so that comparisons with qRgb do
// not depend on alpha; FillScreen paints the whole box in one colour through the canvas.
QRgb ShownAt(TPaintBox& box, int x, int y)
{
    return box.grab().toImage().pixel(x, y) | 0xFF000000;
}

void FillScreen(TPaintBox& box, TColor colour)
{
    TCanvas& c = box.Canvas();
    c.Pen = TPen{colour};
    c.Brush = TBrush{colour};
    c.Rectangle(0, 0, box.width(), box.height());
}

} // namespace

TEST(PaintBox, DirectDrawingStaysUntilTheNextRepaintRunsThePaintHandler)
{
    TPaintBox box;
    box.resize(60, 40);
    int paints = 0;
    // The handler counts its calls and fills the box with blue, so a blue pixel after a repaint
    // shows that it ran.
    box.OnPaint = [&] {
        ++paints;
        FillScreen(box, RGB(0, 0, 255));
    };
    box.show();
    EXPECT_EQ(ShownAt(box, 5, 5), qRgb(0, 0, 255));
    const int afterShow = paints;
    TCanvas& c = box.Canvas();
    c.Pen = TPen{RGB(255, 0, 0)};
    c.Brush = TBrush{RGB(255, 0, 0)};
    c.Rectangle(0, 0, 10, 10);
    EXPECT_EQ(ShownAt(box, 5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(paints, afterShow) << "an exposure repaints from the screen image";
    box.Invalidate();
    // After Invalidate, the red square is gone and exactly one more paint has run.
    EXPECT_EQ(ShownAt(box, 5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(paints, afterShow + 1);
}

TEST(PaintBox, MouseEventsCarryTheButtonsHeldAfterThePress)
{
    TPaintBox box;
    box.resize(60, 40);
    box.show();
    std::vector<std::string> seen;
    box.OnMouseDown = [&](TMouseButton b, TShiftState s, int x, int y) {
        seen.push_back("down " + std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(x) + "," +
                       std::to_string(y));
    };
    box.OnMouseUp = [&](TMouseButton b, TShiftState s, int x, int y) {
        seen.push_back("up " + std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(x) + "," +
                       std::to_string(y));
    };
    box.OnMouseMove = [&](TShiftState s, int x, int y) {
        seen.push_back("move " + std::to_string(s) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(3, 4));
    QMouseEvent second(QEvent::MouseButtonPress, QPointF(5, 6), box.mapToGlobal(QPointF(5, 6)), Qt::RightButton,
                       Qt::LeftButton | Qt::RightButton, Qt::ControlModifier);
    QApplication::sendEvent(&box, &second);
    QMouseEvent move(QEvent::MouseMove, QPointF(7, 8), box.mapToGlobal(QPointF(7, 8)), Qt::NoButton,
                     Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(9, 10), box.mapToGlobal(QPointF(9, 10)), Qt::LeftButton,
                        Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &release);
    // Left is button 0 and right is button 1. The shift numbers add up: left held is 8, right held
    // 16 and Ctrl 4, so left and right together give 24, and with Ctrl 28; after the left release,
    // only the right is held, which gives 16.
    const std::vector<std::string> expected = {
        "down 0 8 3,4",
        "down 1 28 5,6", // Ctrl + left + right
        "move 24 7,8",
        "up 0 16 9,10",
    };
    EXPECT_EQ(seen, expected);
    // QTest keeps the left button held past the sent release: the tests after this one start with none.
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(9, 10));
}

TEST(PaintBox, TheWheelTellsItsDirectionAndGoesNoFurther)
{
    TPaintBox box;
    box.resize(60, 40);
    std::vector<bool> towards;
    box.OnMouseWheel = [&](bool towardsUser, TShiftState, TPoint, bool&) { towards.push_back(towardsUser); };
    // A delta of -120 is reported as towards the user and 120 as away from the user, as the
    // expected order true, false shows.
    for (int dy : {-120, 120}) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &wheel);
        // The event is accepted, so it is not passed on to a parent.
        EXPECT_TRUE(wheel.isAccepted());
    }
    EXPECT_EQ(towards, (std::vector<bool>{true, false}));
}
