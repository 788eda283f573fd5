// The main window's life: its state after start, the first idle, resizing, and the
// closing with its save question.
#include "editor/controls/Buttons.h"
#include "editor/controls/ControlBar.h"
#include "editor/controls/StatusBar.h"
#include "editor/controls/PaintBox.h"
#include "editor/TABPGDLG/TABPGDLG.h"
#include "editor/controls/TabControl.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "platform/canvas/QtCanvas.h"
#include "platform/registry/Registry.h"
#include "tests/editor/support/MainWindowFixture.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QMenu>
#include <QTabBar>

#include <cmath>

using namespace testsupport;

using MainWindowTest = MainWindowFixture;

// Tests the main window through the fixture's Start, Close and Stop. They cover the controls and
// globals after the start and the first idle, the layout of the window's regions, the back bitmap
// at three times the paint box in each direction with the view window derived from it, how a
// resize keeps the zoom and the centre, and the save question on closing. Script records each
// message box that is asked, in Asked, and answers them from MessageAnswers in order, so a test
// sets the answers before Close and reads Asked or Messages afterwards. Globals such as Zoom,
// ViewWin, PaperNo and BmpSize are read and set directly.
TEST_F(MainWindowTest, AfterStartOneTabLayout1AndTheEmptySheetOfA1)
{
    ASSERT_TRUE(Start());
    const QTabBar& tabs = Form1->TabControl1->Tabs();
    ASSERT_EQ(tabs.count(), 1);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("layout1"));
    EXPECT_EQ(Form1->sbtnPaperSize->text(), QStringLiteral("A-"));
    EXPECT_EQ(Form1->sbtnScale->text(), QStringLiteral("S="));
    EXPECT_FALSE(Form1->pnlLay->isEnabled());
    EXPECT_FALSE(Form1->pnlLayG->isEnabled());
    // Every entry of RayButtons exists and starts disabled, like the layer panels.
    for (TSpeedButton* b : Form1->RayButtons) {
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_EQ(Form1->RayButtons[5]->objectName(), QStringLiteral("SpBtnRay5"));
    // Ray button k sits at index k and group button k at index 16 + k.
    EXPECT_EQ(Form1->RayButtons[16 + 15]->objectName(), QStringLiteral("SpBtnRayGroup15"));
    // The first idle has shown the write layer and group (with the drawing's names, none yet).
    EXPECT_EQ(Form1->sbtnLayName->text(), QStringLiteral("[0-0]- "));
    EXPECT_EQ(PaperNo, 1);
    EXPECT_TRUE(ViewReady);
    EXPECT_FALSE(DocLoaded);
    EXPECT_GT(Zoom, 0.0);
    EXPECT_EQ(Form1->LayAllState, 2);
    EXPECT_EQ(Form1->GrpAllState, 2);
    EXPECT_FALSE(Form1->Modified);
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Folioset"));
    EXPECT_TRUE(Form1->ToolBar5->isHidden());
    EXPECT_FALSE(Form1->tbsSave1->isEnabled());
    EXPECT_TRUE(Form1->FileSave1->isEnabled()); // its shortcut works while 上書 is disabled
    EXPECT_TRUE(Form1->tbsFileAs1->isEnabled());
    EXPECT_FALSE(Form1->tbsShikaku1->isEnabled());
    // PaperItems is indexed by paper number, so item 1 is checked for PaperNo 1.
    EXPECT_TRUE(Form1->PaperItems[1]->isChecked());
}

TEST_F(MainWindowTest, TheRegionsOfTheWindow)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(Form1->Panel2->width(), 133);
    EXPECT_EQ(Form1->Panel3->height(), 25);
    EXPECT_EQ(Form1->StatusBar1->width(), 513);
    // A path longer than panel 0 widens nothing: panel 1 stays beside it.
    Form1->StatusBar1->SetPanelText(0, QStringLiteral("BaseFile-/home/user/.local/share/Folioset/demo/plan.jww"));
    ProcessEvents();
    const auto* panel0 = Form1->StatusBar1->findChild<QLabel*>("Panel0");
    const auto* panel1 = Form1->StatusBar1->findChild<QLabel*>("Panel1");
    ASSERT_TRUE(panel0 && panel1);
    // Panel 0 keeps its width of 350 however long its text, and panel 1 runs to the bar's last
    // pixel at width - 1.
    EXPECT_EQ(panel0->width(), 350);
    EXPECT_GT(panel1->x(), panel0->geometry().right());
    EXPECT_EQ(panel1->geometry().right(), Form1->StatusBar1->width() - 1);
    EXPECT_TRUE(Form1->TreeView2->isHidden());
    EXPECT_TRUE(Form1->Label1->isHidden());
    // The paint box lies on the tab control, above its tabs, left of the right panel.
    const QRect box(Form1->PaintBox1->mapTo(Form1, QPoint(0, 0)), Form1->PaintBox1->size());
    const QRect tabs(Form1->TabControl1->Tabs().mapTo(Form1, QPoint(0, 0)), Form1->TabControl1->Tabs().size());
    EXPECT_LE(box.bottom(), tabs.top());
    EXPECT_LE(box.right(), Form1->Panel2->mapTo(Form1, QPoint(0, 0)).x());
    EXPECT_GE(box.top(), Form1->ControlBar1->height());
}

TEST_F(MainWindowTest, TheBitmapIsThreeTimesThePaintBoxAndTheFirstIdleRendersIt)
{
    ASSERT_TRUE(Start());
    const int w = Form1->PaintBox1->width();
    const int h = Form1->PaintBox1->height();
    ASSERT_GT(w, 0);
    // The bitmap and the BmpSize globals both hold three paint boxes across and three down.
    EXPECT_EQ(Form1->BackBmp->Width(), 3 * w);
    EXPECT_EQ(Form1->BackBmp->Height(), 3 * h);
    EXPECT_EQ(BmpSize[kSizeWidth], 3 * w);
    EXPECT_EQ(BmpSize[kSizeHeight], 3 * h);
    // The sheet fits the paint box as the window is shown, frame and menu bar taken.
    EXPECT_DOUBLE_EQ(Zoom, std::min(w / PaperSize[kSizeWidth], h / PaperSize[kSizeHeight]));
    // The view window spans the bitmap's width in drawing units, 3w / Zoom, centred on 0,0; for
    // example, w 600 with Zoom 2 gives 900 units, from -450 to 450.
    EXPECT_NEAR(ViewWin.X2 - ViewWin.X1, 3 * w / Zoom, 1e-6);
    EXPECT_NEAR((ViewWin.X1 + ViewWin.X2) / 2, 0.0, 1e-6);
    EXPECT_NEAR((ViewWin.Y1 + ViewWin.Y2) / 2, 0.0, 1e-6);
}

TEST_F(MainWindowTest, ResizingKeepsTheZoomAndTheCentre)
{
    ASSERT_TRUE(Start());
    // Shifting both edges by +40 in x and -25 in y moves the centre to 40,-25, which the resize
    // must keep.
    ViewWin = {ViewWin.X1 + 40, ViewWin.Y1 - 25, ViewWin.X2 + 40, ViewWin.Y2 - 25};
    const double zoom = Zoom;
    Form1->resize(Form1->width() - 150, Form1->height() - 100);
    ProcessEvents();
    const int w = Form1->PaintBox1->width();
    const int h = Form1->PaintBox1->height();
    // Zoom is kept exactly, and ViewWin is rebuilt around the kept centre from the new paint-box
    // size at that zoom.
    EXPECT_EQ(Zoom, zoom);
    EXPECT_NEAR((ViewWin.X1 + ViewWin.X2) / 2, 40.0, 1e-9);
    EXPECT_NEAR((ViewWin.Y1 + ViewWin.Y2) / 2, -25.0, 1e-9);
    EXPECT_NEAR(ViewWin.X2 - ViewWin.X1, 3 * w / zoom, 1e-9);
    EXPECT_NEAR(ViewWin.Y2 - ViewWin.Y1, 3 * h / zoom, 1e-9);
    EXPECT_EQ(Form1->BackBmp->Width(), 3 * w);
    EXPECT_EQ(Form1->BackBmp->Height(), 3 * h);
}

TEST_F(MainWindowTest, ResizingBeforeAnyZoomFitsTheSheet)
{
    ASSERT_TRUE(Start());
    // With Zoom at 0, the resize must fit the sheet again and give a positive zoom and a finite
    // view window.
    Zoom = 0;
    Form1->resize(Form1->width() - 100, Form1->height() - 60);
    ProcessEvents();
    EXPECT_GT(Zoom, 0.0);
    EXPECT_TRUE(std::isfinite(ViewWin.X1));
}

TEST_F(MainWindowTest, ClosingAnUnchangedDocumentAsksNothing)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Close());
    // An unmodified document closes without any message box.
    EXPECT_TRUE(Script.Asked.empty());
}

// The save question's answers that decide without a save (Yes: the file commands' tests).
TEST_F(MainWindowTest, SaveQuestionAnswers)
{
    struct TCase {
        int Answer;
        bool GoesOn;
    };
    // With mrNo the window closes without saving, so Close succeeds and the window is hidden; with
    // mrCancel, Close fails and the window stays shown.
    for (const TCase c : {TCase{mrNo, true}, TCase{mrCancel, false}}) {
        ASSERT_TRUE(Start());
        Form1->Modified = true;
        Script.MessageAnswers = {c.Answer};
        EXPECT_EQ(Close(), c.GoesOn) << c.Answer;
        EXPECT_EQ(Form1->isVisible(), !c.GoesOn);
        ASSERT_FALSE(Script.Asked.empty());
        EXPECT_EQ(Script.Asked.back().Text, "内容が変更されています。変更を保存しますか？");
        EXPECT_EQ(Script.Asked.back().Type, TMsgDlgType::mtWarning);
        // The question offers Yes, No and Cancel together.
        EXPECT_EQ(Script.Asked.back().Buttons, unsigned(mbYes | mbNo | mbCancel));
        Stop();
    }
}

// A press in the tree of views, even on empty space, changes the document.
TEST_F(MainWindowTest, APressInTheTreeOfViewsMakesTheClosingAsk)
{
    ASSERT_TRUE(Start());
    QTest::mouseClick(Form1->TreeView1->viewport(), Qt::LeftButton, {}, QPoint(20, 200));
    // A left click anywhere in the tree's viewport sets Modified.
    EXPECT_TRUE(Form1->Modified);
    Script.MessageAnswers = {mrNo};
    EXPECT_TRUE(Close());
    // Exactly one question is asked, and it is the save question.
    EXPECT_EQ(Script.Messages(), std::vector<std::string>{"内容が変更されています。変更を保存しますか？"});
}

TEST_F(MainWindowTest, CancelKeepsTheWindowOpenButThePlaceIsWritten)
{
    ASSERT_TRUE(Start());
    Form1->Modified = true;
    Script.MessageAnswers = {mrCancel};
    // Close fails on Cancel, yet both registry keys exist afterwards, so the placement and the
    // tool bars are written even when the closing is cancelled.
    EXPECT_FALSE(Close());
    EXPECT_TRUE(Form1->isVisible());
    platform::TRegistry reg;
    EXPECT_TRUE(reg.KeyExists("\\Software\\Quillfen\\Folioset\\Window"));
    EXPECT_TRUE(reg.KeyExists("\\Software\\Quillfen\\Folioset\\ToolBar"));
}

TEST_F(MainWindowTest, ExitClosesAsTheCloseBoxDoes)
{
    ASSERT_TRUE(Start());
    Form1->Modified = true;
    Script.MessageAnswers = {mrCancel};
    // Exit1 runs the same closing as the close box, so one question is asked and Cancel leaves the
    // window shown.
    Form1->Exit1->trigger();
    ProcessEvents();
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(Script.Messages().size(), 1u);
}

TEST_F(MainWindowTest, AboutShowsTheProgramAndItsVersion)
{
    ASSERT_TRUE(Start());
    Form1->About1->trigger();
    ASSERT_EQ(Script.Asked.size(), 1u);
    EXPECT_EQ(Script.Asked[0].Kind, "about");
    // The version text is the macro pasted onto the literal at compile time.
    EXPECT_EQ(Script.Asked[0].Text, "バージョン情報\nFolioset\nバージョン " FOLIOSET_VERSION);
    Form1->Contents1->trigger(); // no help file: nothing happens
    EXPECT_EQ(Script.Asked.size(), 1u);
}

TEST_F(MainWindowTest, TheSettingsDialogOpensWithoutBlockingTheWindow)
{
    ASSERT_TRUE(Start());
    Form1->Settei1->trigger();
    EXPECT_TRUE(PagesDlg->isVisible());
    // The dialog is shown without being modal, so the main window still takes input.
    EXPECT_FALSE(PagesDlg->isModal());
    PagesDlg->hide();
}

TEST_F(MainWindowTest, MenuItemsAndActionsCarryTheirCaptionsAndShortcuts)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(Form1->FileNew1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(Form1->FileSave1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_TRUE(Form1->New1->text().startsWith(QStringLiteral("新規作成(&N)")));
    EXPECT_FALSE(Form1->Save1->isEnabled());
    EXPECT_FALSE(Form1->PrintPageSetup1->isVisible());
    EXPECT_FALSE(Form1->HelpContents1->isEnabled());
    EXPECT_TRUE(Form1->Contents1->isEnabled());
    EXPECT_EQ(Form1->findChild<QAction*>(QStringLiteral("mlRectang1")), Form1->mlRectang1);
    // PopupMenu2 is found by its object name and holds five actions.
    EXPECT_EQ(Form1->findChild<QMenu*>(QStringLiteral("PopupMenu2"))->actions().size(), 5);
    // The caption starts with a space, and the item's data is its paper number.
    EXPECT_EQ(Form1->PaperItems[3]->text(), QStringLiteral(" A-3"));
    EXPECT_EQ(Form1->PaperItems[3]->data().toInt(), 3);
}

TEST_F(MainWindowTest, ThePaintBoxShowsTheMiddleThirdOfTheBitmap)
{
    ASSERT_TRUE(Start());
    const int w = Form1->PaintBox1->width();
    const int h = Form1->PaintBox1->height();
    // A mark in the bitmap's middle third shows at the same place of the paint box.
    TCanvas& c = Form1->BackBmp->Canvas();
    c.Pen = TPen{RGB(255, 0, 0)};
    c.Brush = TBrush{RGB(255, 0, 0)};
    // The clip region is cleared so that the rectangle reaches the bitmap wherever it is drawn.
    c.SelectClipRgn(nullptr);
    // Drawn at w+10,h+20 to w+30,h+40 in the bitmap, the rectangle must show at 10,20 to 30,40 in
    // the paint box, so 15,25 is red.
    c.Rectangle(w + 10, h + 20, w + 30, h + 40);
    Form1->PaintBox1->Invalidate();
    const QImage shown = Form1->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(w, h));
    const QImage middle = platform::BitmapImage(*Form1->BackBmp).copy(w, h, w, h);
    EXPECT_EQ(shown.pixel(15, 25), qRgb(255, 0, 0));
    // The centre pixel matches the bitmap's middle third, copied from the offset w,h.
    EXPECT_EQ(shown.pixel(w / 2, h / 2), middle.pixel(w / 2, h / 2));
}

TEST_F(MainWindowTest, TheProgramEndsWhenTheMainWindowClosesEvenWithTheSettingsOpen)
{
    ASSERT_TRUE(Start());
    bool timedOut = false;
    // With a delay of 0, the callback runs only inside the event loop started below: it opens the
    // settings and then closes the main window.
    QTimer::singleShot(0, Form1, [] {
        Form1->Settei1->trigger();
        Form1->close();
    });
    QTimer safety;
    safety.setSingleShot(true);
    // If the loop is still running after 5 seconds, this records the timeout and quits it, so that
    // a hang fails the test instead of blocking it.
    QObject::connect(&safety, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    safety.start(5000);
    // exec returns only when the application quits, which the closing of the main window must
    // bring about while the settings dialog is still open.
    QApplication::exec();
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(Form1->isVisible());
}
