// The scripted dialogs stand in for Qt's and record what the editor asked.
#include "tests/editor/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

TEST(Dialogs, ScriptedDialogsAnswerInOrderAndRecordTheQuestions)
{
    TScriptedDialogs script;
    // Answers are used in call order: the first MessageDlg gets mrYes and the second mrCancel; a
    // nullopt file answer comes back as nullopt.
    script.MessageAnswers = {mrYes, mrCancel};
    script.FileAnswers = {std::string("/tmp/a.zov"), std::nullopt};
    EXPECT_EQ(Dialogs().MessageDlg(nullptr, "one", TMsgDlgType::mtWarning, mbYes | mbNo | mbCancel), mrYes);
    EXPECT_EQ(Dialogs().MessageDlg(nullptr, "two", TMsgDlgType::mtError, mbOK | mbCancel), mrCancel);
    EXPECT_EQ(Dialogs().SaveFile(nullptr, {}), std::optional<std::string>("/tmp/a.zov"));
    EXPECT_EQ(Dialogs().OpenFile(nullptr, {}), std::nullopt);
    EXPECT_EQ(script.Messages(), (std::vector<std::string>{"one", "two"}));
    // Every question is recorded in order, messages and file dialogs alike, so index 2 is the
    // save.
    ASSERT_EQ(script.Asked.size(), 4u);
    EXPECT_EQ(script.Asked[0].Buttons, unsigned(mbYes | mbNo | mbCancel));
    EXPECT_EQ(script.Asked[2].Kind, "save");
}

TEST(Dialogs, QtsDialogsComeBackWhenTheScriptEnds)
{
    TDialogs* qt = &Dialogs();
    {
        TScriptedDialogs script;
        // While a script lives, Dialogs() returns it; its end restores Qt's.
        EXPECT_EQ(&Dialogs(), &script);
    }
    EXPECT_EQ(&Dialogs(), qt);
}
