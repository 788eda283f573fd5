// The scripted dialogs stand in for Qt's and record what the editor asked.
#include "editor/dialogs/QtDialogs.h"
#include "tests/editor/support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

// MessageAnswers are used in order. SaveFile and OpenFile both take the next entry from the one
// FileAnswers queue. Asked records all four questions, so index 2 is the save dialog, after the
// two message boxes.
TEST(Dialogs, ScriptedDialogsAnswerInOrderAndRecordTheQuestions)
{
    TScriptedDialogs script;
    script.MessageAnswers = {mrYes, mrCancel};
    script.FileAnswers = {std::string("/tmp/a.zov"), std::nullopt};
    EXPECT_EQ(Dialogs().MessageDlg(nullptr, "one", TMsgDlgType::mtWarning, mbYes | mbNo | mbCancel), mrYes);
    EXPECT_EQ(Dialogs().MessageDlg(nullptr, "two", TMsgDlgType::mtError, mbOK | mbCancel), mrCancel);
    EXPECT_EQ(Dialogs().SaveFile(nullptr, {}), std::optional<std::string>("/tmp/a.zov"));
    EXPECT_EQ(Dialogs().OpenFile(nullptr, {}), std::nullopt);
    EXPECT_EQ(script.Messages(), (std::vector<std::string>{"one", "two"}));
    // Messages() keeps only the message entries, while Asked also holds both file dialogs: four
    // entries in all.
    ASSERT_EQ(script.Asked.size(), 4u);
    EXPECT_EQ(script.Asked[0].Buttons, unsigned(mbYes | mbNo | mbCancel));
    EXPECT_EQ(script.Asked[2].Kind, "save");
}

// Constructing the script makes Dialogs() return it. Its destructor clears that again, and
// Dialogs() then gives back the same object as before.
TEST(Dialogs, QtsDialogsComeBackWhenTheScriptEnds)
{
    TDialogs* qt = &Dialogs();
    {
        TScriptedDialogs script;
        EXPECT_EQ(&Dialogs(), &script);
    }
    EXPECT_EQ(&Dialogs(), qt);
}

// Qt's boxes as the program shows them: the plain message has no icon, the others theirs.
TEST(Dialogs, QtsMessageBoxesShowTheIconOfTheirType)
{
    const struct {
        TMsgDlgType Type;
        QMessageBox::Icon Icon;
    } cases[] = {
        {TMsgDlgType::mtCustom, QMessageBox::NoIcon},
        {TMsgDlgType::mtWarning, QMessageBox::Warning},
        {TMsgDlgType::mtError, QMessageBox::Critical},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Type));
        // This stays empty when no box appears, so the check below fails instead of passing.
        std::optional<QMessageBox::Icon> shown;
        QTimer poll;
        // MessageDlg blocks until the box closes, so this poll fires inside the box's own loop. It
        // reads the box's icon and presses OK, which makes the call return mrOk.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->icon();
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll.start(10);
        TQtDialogs qt;
        EXPECT_EQ(qt.MessageDlg(nullptr, "読み込みに失敗しました。", c.Type, mbOK), mrOk);
        EXPECT_EQ(shown, c.Icon);
    }
}
