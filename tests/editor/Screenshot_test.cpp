// Pictures of the main window for a person to look at: written as PNG files into
// $FOLIOSET_SCREENSHOT_OUT when it is set; without it the test has nothing to do.
#include "tests/editor/support/MainWindowFixture.h"

#include <QDir>
#include <QPixmap>

using namespace testsupport;

namespace {

void Shoot(QWidget& w, const char* name)
{
    const QByteArray out = qgetenv("FOLIOSET_SCREENSHOT_OUT");
    if (out.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(out));
    const QString file = QDir(QString::fromLocal8Bit(out)).filePath(QString::fromLatin1(name) + ".png");
    EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
}

} // namespace

using ScreenshotTest = MainWindowFixture;

TEST_F(ScreenshotTest, MainWindowAfterStart)
{
    ASSERT_TRUE(Start());
    Shoot(*Form1, "main-window");
}
