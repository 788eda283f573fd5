// Pictures of the program's windows for a person to look at, on the demo's Jw_cad
// settings: written as PNG files into $FOLIOSET_SCREENSHOT_OUT when it is set;
// without it the steps run all the same and nothing is written.
#include "editor/controls/Buttons.h"
#include "editor/controls/ControlBar.h"
#include "editor/DLG_pb.h"
#include "editor/OKCANCL2.h"
#include "editor/controls/PaintBox.h"
#include "editor/TABPGDLG/TABPGDLG.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawView.h"
#include "engine/UnitGvar.h"
#include "tests/editor/support/MainWindowFixture.h"
#include "tests/editor/support/PagesDlgShots.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QPixmap>
#include <QTest>

using namespace testsupport;

namespace {

const std::string kDemo = FOLIOSET_DEMO_DIR;

void Shoot(const QImage& picture, const char* name)
{
    const QByteArray out = qgetenv("FOLIOSET_SCREENSHOT_OUT");
    if (out.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(out));
    const QString file = QDir(QString::fromLocal8Bit(out)).filePath(QString::fromLatin1(name) + ".png");
    EXPECT_TRUE(picture.save(file)) << file.toStdString();
}

void Shoot(QWidget& w, const char* name)
{
    Shoot(w.grab().toImage(), name);
}

// The program started on the demo's Jw_cad settings, as scripts/run starts it.
class ScreenshotTest : public MainWindowFixture {
protected:
    ScopedEnv Wine{"WINEPREFIX", kDemo};
};

} // namespace

TEST_F(ScreenshotTest, MainWindowEmptyAfterLoadingTheDemoDrawingAndAfterOpeningItsLayout)
{
    ASSERT_TRUE(Start());
    Shoot(*Form1, "main-window");

    Script.FileAnswers = {kDemo + "/plan.jww"};
    QTest::mouseClick(Form1->tbsFileAs1, Qt::LeftButton);
    ProcessEvents();
    EXPECT_FALSE(Form1->tbsFileAs1->isEnabled());
    Shoot(*Form1, "main-window-plan-jww");

    Script.FileAnswers = {kDemo + "/plan.zov"};
    QTest::mouseClick(Form1->tbsOpen1, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("plan.zov - Folioset"));
    Shoot(*Form1, "main-window-plan-zov");
    EXPECT_TRUE(Script.Messages().empty());
}

// The demo layout as a user goes on composing it: a new view cut out of the drawing
// and moved beside the others, a construction line below them, and a copy of the tab.
TEST_F(ScreenshotTest, MainWindowWithAComposedLayout)
{
    ASSERT_TRUE(Start());
    Script.FileAnswers = {kDemo + "/plan.zov"};
    QTest::mouseClick(Form1->tbsOpen1, Qt::LeftButton);
    ProcessEvents();
    const int32_t lines = CurrentLayout()->SenHigh;
    TPaintBox& box = *Form1->PaintBox1;
    const auto click = [&box](double x, double y) {
        const TPoint p = PaperToPx({x, y});
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(p.X - box.width(), p.Y - box.height()));
        ProcessEvents();
    };

    QTest::mouseClick(Form1->tbsShikaku1, Qt::LeftButton);
    click(-40, -20);
    Script.ModalScripts.push_back([](QDialog& d) {
        auto& dialog = static_cast<TDlgLayoutName&>(d);
        QInputMethodEvent typed; // as an input method commits Japanese text
        typed.setCommitString(QStringLiteral("居間"));
        QCoreApplication::sendEvent(dialog.Edit1, &typed);
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    });
    click(20, 40);
    QTest::mouseClick(Form1->tbsChangeMove, Qt::LeftButton);
    click(0, 0);
    click(140, -100);
    QTest::mouseClick(Form1->tbsLine1, Qt::LeftButton);
    click(-100, -132);
    click(100, -132);
    QTest::keyClick(Form1, Qt::Key_Escape);
    ProcessEvents();
    ASSERT_EQ(CurrentLayout()->ViewHigh, 4);
    EXPECT_EQ(CurrentLayout()->Views[4].OffsetX, 140);
    EXPECT_EQ(CurrentLayout()->SenHigh, lines + 1);
    Shoot(*Form1, "main-window-composed");

    Form1->Pop1Copy->trigger();
    ProcessEvents();
    EXPECT_EQ(LayHead.LayHigh, 1);
    Shoot(*Form1, "main-window-composed-copy");
    EXPECT_TRUE(Script.Messages().empty());
}

TEST_F(ScreenshotTest, EverySettingsPage)
{
    ASSERT_TRUE(Start());
    const char* const names[] = {"settings-1-general", "settings-2-colors", "settings-3-line-types",
                                 "settings-4-texts"};
    for (int page = 0; page < 4; ++page)
        Shoot(GrabSettingsPage(*PagesDlg, page), names[page]);
}

TEST_F(ScreenshotTest, PrintModeWithThePageOutlineAndThePercentageDialog)
{
    ASSERT_TRUE(Start());
    Script.FileAnswers = {kDemo + "/plan.zov"};
    QTest::mouseClick(Form1->tbsOpen1, Qt::LeftButton);
    ProcessEvents();
    const TempDir dir;
    const QString pdf = QString::fromStdString(dir.File("plan.pdf"));
    Script.PrinterAnswers = {[pdf](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setPageSize(QPageSize(QPageSize::A3));
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    }};
    QTest::mouseClick(Form1->ToolButton2, Qt::LeftButton);
    ProcessEvents();
    ASSERT_TRUE(Form1->ToolBar5->isVisible());
    EXPECT_TRUE(PrintPreview);
    Shoot(*Form1, "main-window-print-mode");

    // 任意倍率: the dialog over the window, which stays usable.
    while (Form1->ComboBox1->currentIndex() < 7)
        QTest::keyClick(Form1->ComboBox1, Qt::Key_Down);
    ProcessEvents();
    ASSERT_TRUE(dlgPBairitu->isVisible());
    Shoot(*dlgPBairitu, "print-percentage");
    QTest::mouseClick(dlgPBairitu->btnCancel, Qt::LeftButton);
    ProcessEvents();
    EXPECT_TRUE(Script.Messages().empty());
}
