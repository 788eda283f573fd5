#include "eraser/RegDelMain.h"

#include "eraser/RegDel.h"
#include "tests/support/TempRegistry.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

TEST(RegDelMain, TheApplicationIsNamedHasItsIconAndSpeaksJapanese)
{
    InitRegDelApplication(*qApp);
    EXPECT_EQ(QApplication::applicationName(), "ZOV_RegDel");
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    // The texts of Qt's own buttons, as the message boxes show them.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "キャンセル");
}

TForm1* ShownForm()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TForm1*>(w); form && form->isVisible())
            return form;
    return nullptr;
}

TEST(RegDelMain, NoEndsTheProgram)
{
    testsupport::TempRegistry reg;
    // A loop that does not end would hang the tests: end them instead.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        std::cerr << "the eraser's loop did not end\n";
        std::_Exit(EXIT_FAILURE);
    });
    guard.start(10000);
    QTimer::singleShot(0, [] {
        TForm1* form = ShownForm();
        ASSERT_NE(form, nullptr);
        QTest::mouseClick(form->btnCansel, Qt::LeftButton);
    });
    EXPECT_EQ(RunRegDel(), 0);
    EXPECT_EQ(ShownForm(), nullptr);
}

} // namespace
