#include "eraser/RegDelMain.h"

#include <QApplication>
#include <QIcon>
#include <gtest/gtest.h>

namespace {

TEST(RegDelMain, TheApplicationIsNamedHasItsIconAndSpeaksJapanese)
{
    InitRegDelApplication(*qApp);
    EXPECT_EQ(QApplication::applicationName(), "ZOV_RegDel");
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    // The texts of Qt's own buttons, as the message boxes show them.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "キャンセル");
}

} // namespace
