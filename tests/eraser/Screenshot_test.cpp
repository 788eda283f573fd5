// The eraser's window for a person to look at: written as regdel.png into
// $FOLIOSET_SCREENSHOT_OUT when it is set; the window is checked all the same.
#include "eraser/RegDel.h"
#include "tests/support/TempRegistry.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

TEST(RegDelScreenshot, TheWindowWithItsQuestionAndButtons)
{
    const testsupport::TempRegistry reg;
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage picture = form.grab().toImage();
    ASSERT_EQ(picture.size(), form.size() * picture.devicePixelRatio());
    // The question's text is drawn: its label holds pixels other than the window's own.
    const QRect label = form.Label1->geometry();
    const QRgb ground = picture.pixel(2, 2);
    bool ink = false;
    for (int y = label.top(); y <= label.bottom() && !ink; ++y)
        for (int x = label.left(); x <= label.right() && !ink; ++x)
            ink = picture.pixel(x, y) != ground;
    EXPECT_TRUE(ink);
    const QByteArray out = qgetenv("FOLIOSET_SCREENSHOT_OUT");
    if (out.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(out));
    EXPECT_TRUE(picture.save(QDir(QString::fromLocal8Bit(out)).filePath(QStringLiteral("regdel.png"))));
}
