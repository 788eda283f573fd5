/*
 * Sets the tools fixture up and gives its tests a user's actions and eyes. SetUp writes a drawing
 * and a layout naming it, starts the program, opens the layout, gives the colours the tests tell
 * apart, and fixes the view window so paper (0, 0) falls on the paint box's centre pixel. Px and
 * Paper convert between paper and paint-box pixels through that window, the action helpers drive
 * the paint box, keyboard and tree of views through QTest, and Screen and At read back a grab of
 * the box. Each action processes pending events before it returns, so the next step sees its
 * effects.
 */
#include "tests/editor/support/ToolsFixture.h"

#include "editor/controls/StatusBar.h"
#include "editor/Unit1/Unit1Flash.h"
#include "editor/controls/ViewNodes.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawLayout.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RenderFixture.h"

#include <QAbstractButton>
#include <QCursor>
#include <QTest>
#include <QTreeWidget>

#include <cmath>

namespace testsupport {

namespace {

// Replaces the layout globals with one layout of two rectangle views, one view of clip kind 2 with
// an empty rectangle, and two horizontal construction lines, then writes it to path pointing at
// the drawing jww.
void SaveToolLayout(const std::string& path, const std::string& jww)
{
    Lays.assign(1, FreshLayout());
    CLayMain& lay = Lays[0];
    lay.ViewShow[0] = true;
    AddRectView(lay, kNorthCut, {0, 0});
    AddRectView(lay, kSouthCut, kSouthOffset);
    const int32_t round = AddRectView(lay, {0, 0, 0, 0}, kRoundOffset);
    lay.Views[round].ClipKind = 2;
    lay.Shikaku[round] = {};
    lay.Enko[round] = {1210, 0, 0, 15};
    lay.Views[1].Name = "north";
    lay.Views[2].Name = "south";
    lay.Views[3].Name = "round";
    lay.Sen.push_back({1230, -420.5, kSen1Y, 420.5, kSen1Y});
    lay.Sen.push_back({1230, -420.5, kSen2Y, 420.5, kSen2Y});
    lay.SenHigh = 2;
    lay.ViewIndex = 1;
    LayHead.JwwFile = jww;
    LayHead.LayHigh = 0;
    LayHead.LayName = {"layout1"};
    LayHead.LayIndex = 0;
    PaperNo = 1;
    SaveLayoutFile(path);
}

} // namespace

void ToolsFixture::SetUp()
{
    // The tool buttons' flashes do not hold the tests up.
    FlashPause = [](int) {};
    const std::string jww = Dir.File("plan.jww");
    JwwDrawing drawing = JwwDrawingOf({JwwSen(-150, kDrawingLineY, 150, kDrawingLineY),
                                       JwwTen(kDrawingPoint.X, kDrawingPoint.Y)});
    drawing.Header.PaperCode = 1;
    WriteJww(jww, drawing);
    const std::string zov = Dir.File("plan.zov");
    SaveToolLayout(zov, jww);
    // ASSERT_TRUE returns from SetUp on failure, so nothing below runs against a program that did
    // not start or did not load the layout.
    ASSERT_TRUE(Start());
    Form1->FileOpen1OpenDialogCanClose(zov);
    ProcessEvents();
    ASSERT_TRUE(DocLoaded);

    BackColor = static_cast<int32_t>(kToolBack);
    GrayColor = static_cast<int32_t>(kToolGrey);
    LayColor = static_cast<int32_t>(kToolLay);
    TransColor = static_cast<int32_t>(kToolTrans);
    ZoomFrameColor = static_cast<int32_t>(kToolZoom);
    // Pens 1 to 9 are black, so drawn lines differ from every tool colour set above.
    for (int i = 1; i <= 9; ++i)
        PenColor[i] = static_cast<int32_t>(RGB(0, 0, 0));
    const int w = Box().width(), h = Box().height();
    ASSERT_GE(w, 600);
    ASSERT_GE(h, 420);
    // Paper (0, 0) at the centre pixel (w / 2, h / 2).
    Zoom = kToolZoomPx;
    // The window spans three paint boxes each way, centred on paper 0, and the box shows its
    // middle third. With w = 600 and Zoom 2, X1 is -450 and X2 450, and pixel 300 maps to (300 +
    // 600) / 2 - 450 = 0.
    ViewWin.X1 = -(w + w / 2) / Zoom;
    ViewWin.X2 = ViewWin.X1 + 3 * w / Zoom;
    ViewWin.Y2 = (h + h / 2) / Zoom;
    ViewWin.Y1 = ViewWin.Y2 - 3 * h / Zoom;
    Render();
    // Cleared after opening and rendering, so a test sees Modified set only by its own actions.
    Form1->Modified = false;
}

void ToolsFixture::TearDown()
{
    // Undoes what SetUp and the tools may leave: the real pause for flashes, the modified flag
    // while the form still exists, the layout mode and the rubber-band and transform flags.
    FlashPause = SleepFor;
    if (Form1)
        Form1->Modified = false;
    LayMode = 0;
    RubberShown = TransformShown = false;
}

CLayMain& ToolsFixture::Lay() const
{
    return *CurrentLayout();
}

QPoint ToolsFixture::Px(double X, double Y) const
{
    // Paper y grows upward and pixel y downward, hence the minus. With a 600 x 420 box, paper (10,
    // 5) maps to (320, 200); at 2 pixels per millimetre half-millimetre steps give whole pixels,
    // so the rounding is exact.
    return {Box().width() / 2 + static_cast<int>(std::lround(X * Zoom)),
            Box().height() / 2 - static_cast<int>(std::lround(Y * Zoom))};
}

TDPoint ToolsFixture::Paper(QPoint P) const
{
    // The inverse of Px up to its rounding: the box's pixel 0 lies one box width into the window.
    // Pixel (320, 200) in a 600 x 420 box gives (10, 5).
    return {(P.x() + Box().width()) / Zoom + ViewWin.X1, ViewWin.Y2 - (P.y() + Box().height()) / Zoom};
}

QImage ToolsFixture::Screen() const
{
    return Box().grab().toImage();
}

TColor ToolsFixture::At(QPoint P) const
{
    return ColorAt(Screen(), P);
}

void ToolsFixture::Click(QPoint P, Qt::MouseButton Button)
{
    QTest::mouseClick(&Box(), Button, {}, P);
    ProcessEvents();
}

void ToolsFixture::Move(QPoint P)
{
    // A move onto the point where the mouse already is reports nothing: come from beside it.
    if (QCursor::pos() == Box().mapToGlobal(P))
        QTest::mouseMove(&Box(), P + QPoint(1, 0));
    QTest::mouseMove(&Box(), P);
    ProcessEvents();
}

void ToolsFixture::Press(QAbstractButton* Button)
{
    QTest::mouseClick(Button, Qt::LeftButton);
    ProcessEvents();
}

void ToolsFixture::Esc()
{
    QTest::keyClick(Form1, Qt::Key_Escape);
    ProcessEvents();
}

void ToolsFixture::CtrlClickNode(int Index)
{
    QTreeWidget& tree = *Form1->TreeView1;
    QTreeWidgetItem* node = ViewNodeAt(tree, Index);
    ASSERT_NE(node, nullptr);
    // ASSERT_NE returns from this helper before clicking when the tree has no node at Index.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, tree.visualItemRect(node).center());
    ProcessEvents();
}

void ToolsFixture::SelectOnly(int Index)
{
    QTreeWidget& tree = *Form1->TreeView1;
    QTreeWidgetItem* node = ViewNodeAt(tree, Index);
    ASSERT_NE(node, nullptr);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
    ProcessEvents();
    // The pressed node's view is the current one, as the tree makes it.
    Lay().ViewIndex = Index;
}

void ToolsFixture::Render()
{
    // The bitmap is drawn first; invalidating and processing events then lets the box repaint from
    // it before a test grabs the screen.
    DrawLayout(Form1->BackBmp->Canvas());
    Box().Invalidate();
    ProcessEvents();
}

std::string ToolsFixture::Prompt() const
{
    return Form1->StatusBar1->PanelText(1).toStdString();
}

TColor ColorAt(const QImage& Image, QPoint P)
{
    const QRgb c = Image.pixel(P);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

int CountNear(const QImage& Image, QPoint P, int R, TColor C)
{
    int n = 0;
    // Scans the square of side 2R + 1 and skips pixels outside the image, so near an edge only
    // existing pixels count; R 0 tests P alone, R 2 at most 25 pixels.
    for (int y = P.y() - R; y <= P.y() + R; ++y)
        for (int x = P.x() - R; x <= P.x() + R; ++x)
            if (Image.rect().contains(x, y) && ColorAt(Image, {x, y}) == C)
                ++n;
    return n;
}

} // namespace testsupport
