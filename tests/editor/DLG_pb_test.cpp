// The print-percentage dialog on its own: what OK makes of the typed text, what
// Cancel and the close box keep, what it shows when it comes back, and the
// plain decimal notation of its numbers.
#include "editor/DLG_pb.h"
#include "engine/UnitGvar.h"
#include "tests/editor/support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PBairituDialog : public ::testing::Test {
protected:
    // The globals are zeroed before the dialog is made, since its creation sets them (see the
    // first test). PBairituDone is cleared after show so that each test sees only what its own
    // actions set.
    void SetUp() override
    {
        PrintBairitu = 0;
        NiniBairitu = 0;
        dlg = std::make_unique<TdlgPBairitu>();
        dlg->show();
        PBairituDone = false;
    }

    void TearDown() override
    {
        // The dialog goes first; the globals are zeroed after it so the next test starts from
        // zero.
        dlg.reset();
        PrintBairitu = 0;
        NiniBairitu = 0;
        PBairituDone = false;
    }

    // Clears the edit, then types through real key events, as the dialog would get them from a
    // user.
    void Type(const char* text)
    {
        dlg->Edit1->clear();
        QTest::keyClicks(dlg->Edit1, QString::fromUtf8(text));
    }

    // Replaces Qt's dialogs for the fixture's life, so error boxes are answered from
    // MessageAnswers and recorded.
    TScriptedDialogs script;
    std::unique_ptr<TdlgPBairitu> dlg;
};

} // namespace

TEST_F(PBairituDialog, CreationSetsOneHundredPercent)
{
    EXPECT_EQ(NiniBairitu, 100.0);
    EXPECT_EQ(PrintBairitu, 1.0);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("印刷倍率"));
    // OK is no default button, so Enter in the edit does not accept (checked below).
    EXPECT_FALSE(dlg->btnOK->isDefault());
    EXPECT_FALSE(dlg->btnOK->autoDefault());
}

TEST_F(PBairituDialog, OkTakesTheTypedNumberAsItIsExceptZeroAndEmpty)
{
    struct Case {
        const char* Typed;
        double Nini;
        const char* Shown; // the edit after OK
    };
    // Only the text "0" and empty text become 1: "0.0" and "00" stay 0, and the edit keeps
    // whatever was typed, blanks and exponent included.
    const Case cases[] = {
        {"150", 150, "150"}, {"0", 1, "1"}, {"", 1, "1"}, {"0.0", 0, "0.0"},
        {"00", 0, "00"},     {"-20", -20, "-20"}, {" 71.5 ", 71.5, " 71.5 "}, {"1e3", 1000, "1e3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        dlg->show();
        PBairituDone = false;
        // A fresh spy on each pass, so the count is this case's alone.
        QSignalSpy closed(dlg.get(), &TdlgPBairitu::Closed);
        Type(c.Typed);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
        EXPECT_EQ(NiniBairitu, c.Nini);
        EXPECT_EQ(dlg->Edit1->text(), QString::fromUtf8(c.Shown));
        EXPECT_TRUE(PBairituDone);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(closed.count(), 1);
    }
    EXPECT_EQ(PrintBairitu, 1.0); // the dialog leaves the factor to the print bar
}

TEST_F(PBairituDialog, TextThatIsNoNumberIsReportedAndTheDialogStaysOpen)
{
    // Words, a percent sign, a thousands comma and even inf and nan are all refused.
    for (const char* typed : {"abc", "12%", "1,000", "inf", "nan"}) {
        SCOPED_TRACE(typed);
        // One answer for the error box; Asked is cleared at the loop's end so that index 0 is this
        // case's box.
        script.MessageAnswers = {mrOk};
        QSignalSpy closed(dlg.get(), &TdlgPBairitu::Closed);
        Type(typed);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
        ASSERT_EQ(script.Messages().size(), 1u);
        EXPECT_EQ(script.Messages()[0], std::string("'").append(typed).append("' は浮動小数点数ではありません"));
        EXPECT_EQ(script.Asked[0].Type, TMsgDlgType::mtError);
        // The percentage stays at the 100 that creation set.
        EXPECT_EQ(NiniBairitu, 100.0);
        EXPECT_FALSE(PBairituDone);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(closed.count(), 0);
        script.Asked.clear();
    }
}

TEST_F(PBairituDialog, CancelAndTheCloseBoxKeepThePercentageAndEnterAndEscDoNothing)
{
    // how 0 uses the Cancel button, how 1 the close box.
    for (int how = 0; how < 2; ++how) {
        SCOPED_TRACE(how);
        dlg->show();
        PBairituDone = false;
        QSignalSpy closed(dlg.get(), &TdlgPBairitu::Closed);
        Type("250");
        // Neither button is the default or the cancel button.
        QTest::keyClick(dlg->Edit1, Qt::Key_Return);
        QTest::keyClick(dlg->Edit1, Qt::Key_Escape);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_FALSE(PBairituDone);
        if (how == 0)
            QTest::mouseClick(dlg->btnCancel, Qt::LeftButton);
        else
            dlg->close();
        // Cancelling keeps 100 yet still marks the dialog done.
        EXPECT_EQ(NiniBairitu, 100.0);
        EXPECT_TRUE(PBairituDone);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(closed.count(), 1);
    }
}

// Enter, on the edit, presses nothing; on a button that has the focus it presses that button, as Space does.
TEST_F(PBairituDialog, EnterAndSpacePressTheFocusedButton)
{
    struct Case {
        bool Ok;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    };
    const Case cases[] = {
        {true, Qt::Key_Return, Qt::NoModifier},  {true, Qt::Key_Enter, Qt::KeypadModifier},
        {true, Qt::Key_Space, Qt::NoModifier},   {false, Qt::Key_Return, Qt::NoModifier},
        {false, Qt::Key_Enter, Qt::KeypadModifier}, {false, Qt::Key_Space, Qt::NoModifier},
    };
    // Carried across cases: the three OK cases set 250, and the Cancel cases after them must leave
    // that 250.
    double accepted = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Ok ? "Ok " : "Cancel ") + std::to_string(c.Key));
        dlg->show();
        dlg->activateWindow();
        // Waits for activation before a button is focused and keys are pressed on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        PBairituDone = false;
        QSignalSpy closed(dlg.get(), &TdlgPBairitu::Closed);
        Type("250");
        QPushButton* button = c.Ok ? dlg->btnOK : dlg->btnCancel;
        button->setFocus();
        QTest::keyClick(button, c.Key, c.Modifiers);
        if (c.Ok)
            accepted = 250;
        EXPECT_EQ(NiniBairitu, accepted);
        EXPECT_TRUE(PBairituDone);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(closed.count(), 1);
    }
}

TEST_F(PBairituDialog, ActivationShowsTheLastAcceptedPercentageAtTheCursor)
{
    Type("37.5");
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    // The dialog is expected to open with its position at the cursor.
    QCursor::setPos(140, 120);
    dlg->show();
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    EXPECT_EQ(dlg->Edit1->text(), QStringLiteral("37.5"));
    EXPECT_EQ(dlg->pos(), QPoint(140, 120));
    EXPECT_TRUE(dlg->Edit1->hasFocus());

    // Coming back to it from another window replaces what was typed.
    Type("999");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    // Reactivation throws away the typed 999 and shows the last accepted 37.5 again.
    EXPECT_EQ(dlg->Edit1->text(), QStringLiteral("37.5"));
}

// The edit takes the focus with its text selected, so what is typed replaces the shown percentage.
TEST_F(PBairituDialog, TypingAfterActivationReplacesTheShownPercentage)
{
    for (const char* typed : {"150", "75"}) {
        SCOPED_TRACE(typed);
        dlg->hide();
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        dlg->show();
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        // The whole text is selected, so the first key replaces it.
        EXPECT_EQ(dlg->Edit1->selectedText(), dlg->Edit1->text());
        QTest::keyClicks(dlg->Edit1, QString::fromLatin1(typed));
        EXPECT_EQ(dlg->Edit1->text(), QString::fromLatin1(typed));
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
        EXPECT_EQ(NiniBairitu, std::stod(typed));
    }
}

TEST(BairituText, PlainDecimalWithFifteenDigits)
{
    struct Case {
        double Value;
        const char* Text;
    };
    // Fifteen significant digits and never an exponent: 0.1 + 0.2 prints as 0.3, 1e20 is written
    // in full, and 123456789012345678 rounds to 123456789012346 followed by three zeros.
    const Case cases[] = {
        {100, "100"}, {150, "150"}, {1.5, "1.5"}, {0.1 + 0.2, "0.3"}, {-20, "-20"}, {0, "0"},
        {1e20, "100000000000000000000"}, {1.25e-7, "0.000000125"}, {123456789012345678.0, "123456789012346000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BairituText(c.Value).toStdString(), c.Text) << c.Value;
}
