// The sheet's mouse as a user works it: the middle-button pan, the wheel, and the
// two-button zoom gestures, checked on the painted paint box, the off-screen
// bitmap and the view globals.
#include "editor/controls/CheckBox.h"
#include "editor/controls/PaintBox.h"
#include "editor/Unit1/Unit1.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawLayout.h"
#include "engine/jwwunit/jwwunit.h"
#include "tests/editor/support/ScriptedDialogs.h"
#include "tests/support/JwwModel.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/TempRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr TColor kWhite = RGB(255, 255, 255);
constexpr TColor kGrey = RGB(128, 128, 128);
constexpr TColor kGreen = RGB(0, 255, 0);
constexpr TDPoint kCross{100, 50}; // the drawing: a cross of 20 mm about this paper point

constexpr int kWheelTowardsUser = -120;
constexpr int kWheelAway = 120;

// The mean position of the pixels of colour c; none when there is none.
std::optional<QPointF> MeanOf(const QImage& image, TColor c)
{
    const QRgb want = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) {
                sx += x;
                sy += y;
                ++n;
            }
    if (n == 0)
        return std::nullopt;
    return QPointF(sx / n, sy / n);
}

class SheetMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetJwwModel();
        BackColor = static_cast<int32_t>(kWhite);
        GrayColor = static_cast<int32_t>(kGrey);
        ZoomFrameColor = static_cast<int32_t>(kGreen);
        PenColor[9] = static_cast<int32_t>(RGB(0, 0, 0));
        MouseWheel = 0;
        Gesture = Panning = ZoomRectShown = RubberShown = TransformShown = false;
        PrevZoom = 0;
        PrevWin = {};
        form = std::make_unique<TForm1>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QApplication::processEvents(); // the first idle render
        box = form->PaintBox1;
        ASSERT_GT(box->width(), 200);
        ASSERT_GT(box->height(), 200);
        // The cross, drawn in grey in the base drawing.
        SenArr.push_back(testsupport::JwwSen(kCross.X - 10, kCross.Y, kCross.X + 10, kCross.Y));
        SenArr.push_back(testsupport::JwwSen(kCross.X, kCross.Y - 10, kCross.X, kCross.Y + 10));
        BaseShow = 1;
        Render();
        Screen(); // the user sees the sheet before touching it
    }

    void TearDown() override
    {
        form.reset();
        BaseShow = 0;
    }

    void Render()
    {
        DrawLayout(form->BackBmp->Canvas());
        box->Invalidate();
    }

    QImage Screen() const { return box->grab().toImage(); }

    // Where the cross's centre is on the paint box.
    QPointF CrossOnScreen() const
    {
        const auto c = MeanOf(Screen(), kGrey);
        EXPECT_TRUE(c.has_value());
        return c.value_or(QPointF(-1, -1));
    }

    // The paint-box pixel of a paper point, from the view globals.
    QPointF PixelOf(const TDPoint& p) const
    {
        return {(p.X - ViewWin.X1) * Zoom - box->width(), (ViewWin.Y2 - p.Y) * Zoom - box->height()};
    }
    TDPoint PaperOf(QPoint px) const
    {
        return {(px.x() + box->width()) / Zoom + ViewWin.X1, ViewWin.Y2 - (px.y() + box->height()) / Zoom};
    }
    TDPoint WinCentre() const { return {(ViewWin.X1 + ViewWin.X2) / 2, (ViewWin.Y1 + ViewWin.Y2) / 2}; }
    // The window spans the bitmap at the zoom.
    void ExpectWindowSpansBitmap() const
    {
        EXPECT_NEAR((ViewWin.X2 - ViewWin.X1) * Zoom, 3 * box->width(), 1e-6);
        EXPECT_NEAR((ViewWin.Y2 - ViewWin.Y1) * Zoom, 3 * box->height(), 1e-6);
    }

    // The paint box takes every wheel event, handled or not, so that the window
    // never sees it twice; what it did shows in the view.
    void Wheel(QPoint at, int delta)
    {
        QWheelEvent e(QPointF(at), QPointF(box->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &e);
        QApplication::processEvents();
    }

    // Both buttons pressed at from, dragged through the points, released at the last.
    void TwoButtonDrag(QPoint from, std::initializer_list<QPoint> through)
    {
        QTest::mousePress(box, Qt::LeftButton, {}, from);
        QTest::mousePress(box, Qt::RightButton, {}, from);
        QPoint last = from;
        for (QPoint p : through)
            QTest::mouseMove(box, last = p);
        QTest::mouseRelease(box, Qt::LeftButton, {}, last);
        QTest::mouseRelease(box, Qt::RightButton, {}, last);
    }

    QPoint Centre() const { return {box->width() / 2, box->height() / 2}; }

    testsupport::TempRegistry registry;
    TScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
    TPaintBox* box = nullptr;
};

TEST_F(SheetMouse, TheFirstPaintShowsTheBitmapsMiddleThird)
{
    const QImage screen = Screen();
    const TBitmap& bmp = *form->BackBmp;
    ASSERT_EQ(bmp.Width(), 3 * box->width());
    ASSERT_EQ(bmp.Height(), 3 * box->height());
    for (QPoint p : {QPoint(1, 1), QPoint(box->width() - 2, box->height() / 3), Centre()}) {
        const TColor c = bmp.Pixel(p.x() + box->width(), p.y() + box->height());
        EXPECT_EQ(screen.pixel(p) & 0xFFFFFF, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)) & 0xFFFFFF);
    }
    const QPointF cross = CrossOnScreen();
    const QPointF expected = PixelOf(kCross);
    EXPECT_NEAR(cross.x(), expected.x(), 1.0);
    EXPECT_NEAR(cross.y(), expected.y(), 1.0);
    EXPECT_TRUE(Painted);
}

TEST_F(SheetMouse, AMiddleButtonDragShiftsThePictureAndTheReleaseMovesTheView)
{
    const QPointF cross = CrossOnScreen();
    const TDRect win = ViewWin;
    const double zoom = Zoom;
    const QPoint down = Centre(), to = down + QPoint(40, 25);
    QTest::mousePress(box, Qt::MiddleButton, {}, down);
    EXPECT_EQ(box->cursor().shape(), Qt::SizeAllCursor);
    QTest::mouseMove(box, to);
    // The bitmap moved with the mouse; nothing was rendered.
    EXPECT_EQ(ViewWin, win);
    EXPECT_TRUE(Painted);
    QPointF moved = CrossOnScreen();
    EXPECT_NEAR(moved.x(), cross.x() + 40, 0.01);
    EXPECT_NEAR(moved.y(), cross.y() + 25, 0.01);
    QTest::mouseRelease(box, Qt::MiddleButton, {}, to);
    EXPECT_FALSE(Panning);
    EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
    EXPECT_DOUBLE_EQ(Zoom, zoom);
    EXPECT_NEAR(ViewWin.X1, win.X1 - 40 / zoom, 1e-9);
    EXPECT_NEAR(ViewWin.X2, win.X2 - 40 / zoom, 1e-9);
    EXPECT_NEAR(ViewWin.Y1, win.Y1 + 25 / zoom, 1e-9);
    EXPECT_NEAR(ViewWin.Y2, win.Y2 + 25 / zoom, 1e-9);
    // The new render shows the cross where the drag left it, in the bitmap as on the screen.
    moved = CrossOnScreen();
    EXPECT_NEAR(moved.x(), cross.x() + 40, 1.0);
    EXPECT_NEAR(moved.y(), cross.y() + 25, 1.0);
    const QPoint px = moved.toPoint();
    EXPECT_EQ(form->BackBmp->Pixel(px.x() + box->width(), px.y() + box->height()), kGrey);
}

TEST_F(SheetMouse, APanBeyondTheBitmapKeepsTheUncoveredPixelsUntilTheRelease)
{
    const QImage before = Screen();
    const int w = box->width();
    const QPoint down(5, box->height() / 2), to(5 + w + 20, box->height() / 2);
    QTest::mousePress(box, Qt::MiddleButton, {}, down);
    QTest::mouseMove(box, to);
    const QImage during = Screen();
    // The bitmap's left edge now lies 20 pixels into the paint box.
    for (int y = 0; y < box->height(); y += 37)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(during.pixel(x, y), before.pixel(x, y)) << x << "," << y;
    const TColor left = form->BackBmp->Pixel(0, 40 + box->height());
    EXPECT_EQ(during.pixel(20, 40) & 0xFFFFFF, qRgb(GetRValue(left), GetGValue(left), GetBValue(left)) & 0xFFFFFF);
    QTest::mouseRelease(box, Qt::MiddleButton, {}, to);
}

TEST_F(SheetMouse, TheWheelZoomsAboutTheMouse)
{
    const QPoint mouse = CrossOnScreen().toPoint();
    ASSERT_NE(mouse, Centre());
    const TDPoint under = PaperOf(mouse);
    const double zoom = Zoom;

    Wheel(mouse, kWheelTowardsUser);
    EXPECT_DOUBLE_EQ(Zoom, zoom * 1.5);
    ExpectWindowSpansBitmap();
    // The paper point under the mouse stays there (within the half pixel of the paint box's centre).
    const TDPoint after = PaperOf(mouse);
    EXPECT_NEAR(after.X, under.X, 0.5 / Zoom);
    EXPECT_NEAR(after.Y, under.Y, 0.5 / Zoom);
    QPointF cross = CrossOnScreen();
    EXPECT_NEAR(cross.x(), mouse.x(), 1.5);
    EXPECT_NEAR(cross.y(), mouse.y(), 1.5);
    // The cross's two 20 mm strokes: 1.5 times as many pixels as before.
    const auto strokes = [&] {
        const QImage image = Screen();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (qRgb(128, 128, 128) & 0xFFFFFF);
        return n;
    };
    EXPECT_NEAR(strokes(), 2 * 20 * Zoom, 4);

    Wheel(mouse, kWheelAway);
    EXPECT_DOUBLE_EQ(Zoom, zoom * 1.5 * 0.66);
    ExpectWindowSpansBitmap();
    cross = CrossOnScreen();
    // Out is not quite the inverse: the point drifts by a hundredth of the mouse's offset.
    EXPECT_NEAR(cross.x(), mouse.x(), 2.0);
    EXPECT_NEAR(cross.y(), mouse.y(), 2.0);
}

TEST_F(SheetMouse, TheWheelSettingReversesTheDirection)
{
    const struct {
        int32_t Setting;
        int Delta;
        double Factor;
    } cases[] = {
        {0, kWheelTowardsUser, 1.5}, {0, kWheelAway, 0.66}, {1, kWheelTowardsUser, 0.66},
        {1, kWheelAway, 1.5},        {2, kWheelTowardsUser, 1.5},
    };
    for (const auto& c : cases) {
        MouseWheel = c.Setting;
        const double zoom = Zoom;
        Wheel(Centre(), c.Delta);
        EXPECT_DOUBLE_EQ(Zoom, zoom * c.Factor) << c.Setting << " " << c.Delta;
    }
}

TEST_F(SheetMouse, TheWheelOnThePaintBoxsEdgeIsNotHandled)
{
    const double zoom = Zoom;
    const TDRect win = ViewWin;
    TransformShown = true;
    for (QPoint p : {QPoint(0, 100), QPoint(100, 0)}) {
        Wheel(p, kWheelTowardsUser);
        EXPECT_EQ(Zoom, zoom);
        EXPECT_EQ(ViewWin, win);
    }
    EXPECT_FALSE(TransformShown);
    Wheel({1, 1}, kWheelTowardsUser);
    EXPECT_EQ(Zoom, zoom * 1.5);
}

TEST_F(SheetMouse, AWheelStepAtTheLimitChangesAndRendersNothing)
{
    // A1 is 841 mm wide: no step in once the sheet would pass 800000 pixels.
    Zoom = 800000.0 / 841 / 1.4;
    const TDPoint c = WinCentre();
    ViewWin = {c.X - 1.5 * box->width() / Zoom, c.Y - 1.5 * box->height() / Zoom,
               c.X + 1.5 * box->width() / Zoom, c.Y + 1.5 * box->height() / Zoom};
    Render();
    Screen();
    ASSERT_TRUE(Painted);
    const double zoom = Zoom;
    Wheel(Centre(), kWheelTowardsUser);
    EXPECT_EQ(Zoom, zoom);
    EXPECT_TRUE(Painted); // no render since the last paint
}

TEST_F(SheetMouse, TwoButtonsPressedAndReleasedInPlaceRecentre)
{
    // A halving first, so that there is a previous view for the recentring to leave alone.
    TwoButtonDrag(Centre(), {Centre() + QPoint(-50, -50)});
    const double prevZoom = PrevZoom;
    const TDRect prevWin = PrevWin;
    const QPoint at = Centre() + QPoint(-120, 70);
    const TDPoint target = PaperOf(at);
    const double zoom = Zoom;
    TwoButtonDrag(at, {});
    EXPECT_EQ(GestureKind, 0);
    EXPECT_FALSE(Gesture);
    EXPECT_EQ(Zoom, zoom);
    EXPECT_NEAR(WinCentre().X, target.X, 1e-9);
    EXPECT_NEAR(WinCentre().Y, target.Y, 1e-9);
    EXPECT_EQ(PrevZoom, prevZoom);
    EXPECT_EQ(PrevWin, prevWin);
    EXPECT_FALSE(form->Label1->isVisible());
}

TEST_F(SheetMouse, TheDragsDirectionPicksTheGesture)
{
    const struct {
        QPoint Move;
        int32_t Kind;
        const char* Label;
    } cases[] = {
        {{10, 10}, 0, " 拡　大 "},  {{-10, -10}, 0, " 縮　小 "}, {{10, -10}, 0, " 全　体 "},
        {{-10, 10}, 0, " 前倍率 "}, {{11, 0}, 1, " 拡　大 "},    {{0, 11}, 1, " 拡　大 "},
        {{-11, -11}, 2, " 縮　小 "}, {{0, -11}, 3, " 全　体 "},  {{11, -40}, 3, " 全　体 "},
        {{-11, 0}, 4, " 前倍率 "},  {{-30, 30}, 4, " 前倍率 "},
    };
    for (const auto& c : cases) {
        const QPoint from = Centre();
        QTest::mousePress(box, Qt::LeftButton, {}, from);
        QTest::mousePress(box, Qt::RightButton, {}, from);
        QTest::mouseMove(box, from + c.Move);
        // The label names the direction at the press, even within 10 pixels.
        EXPECT_TRUE(form->Label1->isVisible());
        EXPECT_EQ(form->Label1->text(), QString::fromUtf8(c.Label)) << c.Move.x() << "," << c.Move.y();
        EXPECT_EQ(form->Label1->pos(), box->mapTo(form->Label1->parentWidget(), from + QPoint(2, -15)));
        QTest::mouseRelease(box, Qt::LeftButton, {}, from + c.Move);
        QTest::mouseRelease(box, Qt::RightButton, {}, from + c.Move);
        EXPECT_EQ(GestureKind, c.Kind) << c.Move.x() << "," << c.Move.y();
        EXPECT_FALSE(form->Label1->isVisible());
    }
}

TEST_F(SheetMouse, ADownRightDragShowsTheZoomRectangleAndZoomsToIt)
{
    const QPoint from = Centre() + QPoint(-100, -60), first = from + QPoint(150, 80),
                 to = from + QPoint(200, 100);
    const double zoom = Zoom;
    const TDRect win = ViewWin;
    const TDPoint p1 = PaperOf(from), p2 = PaperOf(to);
    QTest::mousePress(box, Qt::LeftButton, {}, from);
    QTest::mousePress(box, Qt::RightButton, {}, from);
    QTest::mouseMove(box, first);
    QTest::mouseMove(box, to);
    EXPECT_TRUE(ZoomRectShown);
    // The rectangle is XOR in the zoom frame colour over white; the first one is gone.
    const QImage s = Screen();
    const QRgb magenta = qRgb(255, 0, 255) & 0xFFFFFF;
    EXPECT_EQ(s.pixel(from.x(), from.y() + 50) & 0xFFFFFF, magenta);
    EXPECT_EQ(s.pixel(to.x() - 1, from.y() + 50) & 0xFFFFFF, magenta);
    EXPECT_EQ(s.pixel(from.x() + 50, to.y() - 1) & 0xFFFFFF, magenta);
    EXPECT_EQ(s.pixel(first.x() - 1, from.y() + 30) & 0xFFFFFF, qRgb(255, 255, 255) & 0xFFFFFF);
    EXPECT_EQ(s.pixel(from.x() + 20, first.y() - 1) & 0xFFFFFF, qRgb(255, 255, 255) & 0xFFFFFF);
    QTest::mouseRelease(box, Qt::LeftButton, {}, to);
    QTest::mouseRelease(box, Qt::RightButton, {}, to);

    EXPECT_EQ(GestureKind, 1);
    EXPECT_EQ(PrevZoom, zoom);
    EXPECT_EQ(PrevWin, win);
    // 200 x 100 pixels fill the paint box in the tighter direction.
    const double expected = zoom * std::min(box->width() / 200.0, box->height() / 100.0);
    EXPECT_NEAR(Zoom, expected, 1e-9 * expected);
    EXPECT_NEAR(WinCentre().X, (p1.X + p2.X) / 2, 1e-9);
    EXPECT_NEAR(WinCentre().Y, (p1.Y + p2.Y) / 2, 1e-9);
    ExpectWindowSpansBitmap();
    // The render has wiped the rectangle.
    EXPECT_FALSE(MeanOf(Screen(), RGB(255, 0, 255)).has_value());
}

TEST_F(SheetMouse, AFlatDragToTheRightFillsThePaintBoxsWidth)
{
    const double zoom = Zoom;
    TwoButtonDrag(Centre(), {Centre() + QPoint(60, 0)});
    EXPECT_EQ(GestureKind, 1);
    EXPECT_NEAR(Zoom, zoom * box->width() / 60.0, 1e-9 * Zoom);
}

TEST_F(SheetMouse, UpLeftHalvesAboutThePress_UpRightFits_DownLeftGoesBack)
{
    const double fit = Zoom;
    const QPoint from = Centre() + QPoint(80, 40);
    const TDPoint p1 = PaperOf(from);
    TwoButtonDrag(from, {from + QPoint(-50, -50)});
    EXPECT_EQ(GestureKind, 2);
    EXPECT_DOUBLE_EQ(Zoom, fit * 0.5);
    EXPECT_NEAR(WinCentre().X, p1.X, 1e-9);
    EXPECT_NEAR(WinCentre().Y, p1.Y, 1e-9);
    ExpectWindowSpansBitmap();
    const TDRect half = ViewWin;

    // Previous twice: back to the fit, then to the half again.
    TwoButtonDrag(Centre(), {Centre() + QPoint(-50, 50)});
    EXPECT_EQ(GestureKind, 4);
    EXPECT_DOUBLE_EQ(Zoom, fit);
    EXPECT_DOUBLE_EQ(PrevZoom, fit * 0.5);
    TwoButtonDrag(Centre(), {Centre() + QPoint(-50, 50)});
    EXPECT_DOUBLE_EQ(Zoom, fit * 0.5);
    EXPECT_NEAR(ViewWin.X1, half.X1, 1e-9);
    EXPECT_NEAR(ViewWin.Y2, half.Y2, 1e-9);

    // Fit all, after wheel steps that moved the view off the centre.
    Wheel(Centre() + QPoint(100, 100), kWheelTowardsUser);
    const double wheeled = Zoom;
    TwoButtonDrag(Centre(), {Centre() + QPoint(50, -50)});
    EXPECT_EQ(GestureKind, 3);
    EXPECT_DOUBLE_EQ(PrevZoom, wheeled);
    EXPECT_DOUBLE_EQ(Zoom, std::min(box->width() / 841.0, box->height() / 594.0));
    EXPECT_NEAR(WinCentre().X, 0, 1e-9);
    EXPECT_NEAR(WinCentre().Y, 0, 1e-9);
    const QPointF cross = CrossOnScreen();
    EXPECT_NEAR(cross.x(), PixelOf(kCross).x(), 1.0);
}

TEST_F(SheetMouse, AOneButtonDragIsAClickNotAGesture)
{
    const double zoom = Zoom;
    const TDRect win = ViewWin;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(box, b, {}, Centre());
        QTest::mouseMove(box, Centre() + QPoint(80, 80));
        EXPECT_FALSE(form->Label1->isVisible());
        EXPECT_FALSE(ZoomRectShown);
        QTest::mouseRelease(box, b, {}, Centre() + QPoint(80, 80));
        EXPECT_FALSE(Gesture);
        EXPECT_EQ(Zoom, zoom);
        EXPECT_EQ(ViewWin, win);
    }
}

TEST_F(SheetMouse, ATwoButtonDragEndingOnThePaintBoxsEdgeIsStillAGesture)
{
    // The mouse point (1, 0) must not pass for the flags of a one-button press.
    const double zoom = Zoom;
    const QPoint from(60, 50);
    TwoButtonDrag(from, {QPoint(1, 0)});
    EXPECT_EQ(GestureKind, 2);
    EXPECT_DOUBLE_EQ(Zoom, zoom * 0.5);
}

TEST_F(SheetMouse, GestureZoomsStayWithinTheWheelsLimits)
{
    // Before any zooming gesture there is no previous view to go back to.
    const double fit = Zoom;
    TwoButtonDrag(Centre(), {Centre() + QPoint(-50, 50)});
    EXPECT_EQ(Zoom, fit);

    const double highest = 800000.0 / 841, lowest = 10.0 / 594;
    for (int i = 0; i < 6; ++i)
        TwoButtonDrag(Centre(), {Centre() + QPoint(11, 0)});
    EXPECT_DOUBLE_EQ(Zoom, highest);
    ExpectWindowSpansBitmap();
    // A window narrower than 3 mm is not zoomed into again, and nothing is rendered.
    ASSERT_LT((ViewWin.X2 - ViewWin.X1), 3.0);
    Screen();
    TwoButtonDrag(Centre(), {Centre() + QPoint(40, 40)});
    EXPECT_EQ(Zoom, highest);
    EXPECT_TRUE(Painted);
    EXPECT_TRUE(ZoomRectShown);

    for (int i = 0; i < 20; ++i)
        TwoButtonDrag(Centre(), {Centre() + QPoint(-20, -20)});
    EXPECT_DOUBLE_EQ(Zoom, lowest);
    ExpectWindowSpansBitmap();
}

TEST_F(SheetMouse, APaintBoxWithoutAreaKeepsItsView)
{
    TwoButtonDrag(Centre(), {Centre() + QPoint(-50, -50)}); // some zoom to keep
    const double zoom = Zoom;
    const TDRect win = ViewWin;
    box->setFixedSize(0, 0);
    QApplication::processEvents();
    ASSERT_EQ(box->width(), 0);
    const auto send = [&](QEvent::Type type, Qt::MouseButton b, Qt::MouseButtons held, QPoint p) {
        QMouseEvent e(type, QPointF(p), QPointF(box->mapToGlobal(p)), b, held, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
    };
    // A fit-all drag: the fit is skipped.
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {0, 0});
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, {0, 0});
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, {30, -30});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::RightButton, {30, -30});
    send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {30, -30});
    EXPECT_EQ(GestureKind, 3);
    EXPECT_EQ(Zoom, zoom);
    EXPECT_EQ(ViewWin, win);
    Wheel({0, 0}, kWheelTowardsUser);
    EXPECT_EQ(Zoom, zoom);
    EXPECT_TRUE(std::isfinite(ViewWin.X1) && std::isfinite(ViewWin.Y2));
}

TEST_F(SheetMouse, ReleasingALockCheckBoxGivesTheFocusToTheTreeOfViews)
{
    for (QWidget* lock : {static_cast<QWidget*>(form->cbSuihei), static_cast<QWidget*>(form->cbSuityoku)}) {
        form->activateWindow();
        QTest::mouseClick(lock, Qt::LeftButton);
        EXPECT_EQ(form->focusWidget(), static_cast<QWidget*>(form->TreeView1));
        box->setFocus();
    }
}

} // namespace
