// The settings dialog as the user works it: colour buttons, the wheel radio group,
// the colour fields, OK and Cancel.
#include "editor/TABPGDLG/TABPGDLG.h"

#include "engine/UnitGvar.h"
#include "platform/registry/Registry.h"
#include "tests/editor/support/PagesDlgShots.h"
#include "tests/editor/support/ScriptedDialogs.h"
#include "tests/editor/support/SettingsState.h"
#include "tests/support/TempRegistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

namespace {

// Scripted dialogs that also note the colour each colour dialog started with.
class TColorScript : public TScriptedDialogs {
public:
    // Starting colour of every PickColor call, in call order; the colour-button test compares it
    // with {0, 0x00FF00, 0x00FF00}.
    std::vector<uint32_t> Initial;
    // Notes the starting colour first, then returns whatever the base script answers, so the
    // answers queued in ColorAnswers still drive the dialog.
    std::optional<uint32_t> PickColor(QWidget* parent, uint32_t initial) override
    {
        Initial.push_back(initial);
        return TScriptedDialogs::PickColor(parent, initial);
    }
};

// Each test gets a fresh dialog built over a private registry. The members are built in
// declaration order, so reg exists before SetUp constructs the dialog, and dlg is destroyed before
// reg.
class SettingsDialog : public testing::Test {
protected:
    void SetUp() override
    {
        // The dialog's constructor loads the stored settings into the globals (the reload checks
        // below rely on this), so they are reset first to start every test from the same defaults.
        ResetSettingsGlobals();
        dlg = std::make_unique<TPagesDlg>();
        // Shown so that mouse clicks reach the widgets and isVisible can tell whether OK or Cancel
        // hid the dialog.
        dlg->show();
    }

    // Clicks the page's tab, as the user does before working its fields.
    void ShowPage(int index) const
    {
        QTabBar* tabs = Find<QTabWidget>("PageControl1")->tabBar();
        // Clicks the centre of the tab's own rectangle, so the page changes through the tab bar
        // rather than through setCurrentIndex.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        // An ASSERT inside a void helper ends only this helper; the failure is still recorded
        // against the test.
        ASSERT_EQ(Find<QTabWidget>("PageControl1")->currentIndex(), index);
    }

    template <typename T>
    T* Find(const char* name) const
    {
        // findChild searches the whole widget tree by object name. A missing name records a
        // failure that names it, and null is returned to the caller.
        T* widget = dlg->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Edit(const std::string& name) const { return Find<QLineEdit>(name.c_str()); }
    void Click(const char* button) const { QTest::mouseClick(Find<QAbstractButton>(button), Qt::LeftButton); }
    // Replaces the whole text through key events (select all, Delete, typing) rather than setText,
    // so the field is edited as the user edits it.
    void Type(const std::string& field, const QString& text) const
    {
        QLineEdit* edit = Edit(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void TypeRgb(const std::string& prefix, const QStringList& rgb) const
    {
        // The three fields are prefix1 to prefix3. The OK cases show that field 1 holds the low
        // byte and field 3 the high byte: {"10","11","12"} is stored as 0x0C0B0A.
        for (int i = 0; i < 3; ++i)
            Type(prefix + std::to_string(i + 1), rgb[i]);
    }
    QStringList Rgb(const std::string& prefix) const
    {
        return {Edit(prefix + "1")->text(), Edit(prefix + "2")->text(), Edit(prefix + "3")->text()};
    }
    QRadioButton* WheelItem(int index) const
    {
        // Items are taken in the order findChildren returns them; the form test checks that item 0
        // is "＋" and item 1 is "－".
        return Find<QGroupBox>("rgpWheel")->findChildren<QRadioButton*>().at(index);
    }
    // A click on the item's round button.
    void ClickWheel(int index) const
    {
        QRadioButton* item = WheelItem(index);
        // The click lands 8 pixels from the item's left edge at half its height, rather than at
        // the widget's centre.
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    }
    // Reads the stored value straight from the registry. The markers "(no key)" and "(no value)"
    // let one string comparison tell "never written" apart from a written value.
    std::string Stored(const char* name) const
    {
        platform::TRegistry r;
        if (!r.OpenKeyReadOnly("\\Software\\Quillfen\\Folioset\\Color"))
            return "(no key)";
        return r.ValueExists(name) ? r.ReadString(name) : "(no value)";
    }

    // Must stay declared before dlg, so that the dialog is built and destroyed while the private
    // registry is in place.
    testsupport::TempRegistry reg;
    TColorScript script;
    std::unique_ptr<TPagesDlg> dlg;
};

TEST_F(SettingsDialog, FormHasItsPagesButtonsAndNamedFields)
{
    EXPECT_EQ(dlg->windowTitle(), "各種設定");
    // 634 by 510 is also the size every page grab must have in the last test.
    EXPECT_EQ(dlg->size(), QSize(634, 510));
    EXPECT_FALSE(dlg->isModal());
    // The dialog opens at the top-left corner of the available area of its screen.
    EXPECT_EQ(dlg->pos(), dlg->screen()->availableGeometry().topLeft());
    auto* pages = Find<QTabWidget>("PageControl1");
    ASSERT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->tabText(0), "一般");
    EXPECT_EQ(pages->tabText(1), "色･画面");
    EXPECT_EQ(pages->tabText(2), "線種");
    EXPECT_EQ(pages->tabText(3), "文字");
    EXPECT_EQ(Find<QPushButton>("OKBtn")->text(), "OK");
    EXPECT_TRUE(Find<QPushButton>("OKBtn")->isDefault());
    EXPECT_EQ(Find<QPushButton>("CancelBtn")->text(), "キャンセル");
    EXPECT_EQ(Find<QPushButton>("HelpBtn")->text(), "ヘルプ(&H)");
    EXPECT_EQ(Find<QToolButton>("spdLayCol")->text(), "ﾚｲｱｳﾄ色");
    EXPECT_EQ(Find<QToolButton>("spdModCol")->text(), "変形点色");
    EXPECT_EQ(WheelItem(0)->text(), "＋");
    EXPECT_EQ(WheelItem(1)->text(), "－");

    // Every field the loader fills exists; only the two own colours can be edited.
    std::vector<std::string> readOnly;
    // Names EdtLc11 to EdtLc89: nine fields for each of eight rows, 72 in all. The four EdtLc91 to
    // EdtLc94 below bring the count to 76.
    for (int p = 1; p <= 8; ++p)
        for (int c = 1; c <= 9; ++c)
            readOnly.push_back("EdtLc" + std::to_string(p * 10 + c));
    for (int c = 1; c <= 4; ++c)
        readOnly.push_back("EdtLc9" + std::to_string(c));
    for (int i : {1, 2, 3, 5, 6, 7})
        readOnly.push_back("EdtLcg" + std::to_string(i));
    for (int i = 1; i <= 3; ++i)
        for (const char* prefix : {"EdtCbg", "EdtLcz"})
            readOnly.push_back(prefix + std::to_string(i));
    // Numbers 1 to 9 and 11 to 15 make 14 names for each of the three prefixes. EdtPrPit skips 9
    // (13 names), and EdtPrUnit exists only above 10 (5 names).
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15}) {
        for (const char* prefix : {"EdtLtype", "EdtLUnit", "EdtLPit"})
            readOnly.push_back(prefix + std::to_string(n));
        if (n != 9)
            readOnly.push_back("EdtPrPit" + std::to_string(n));
        if (n > 10)
            readOnly.push_back("EdtPrUnit" + std::to_string(n));
    }
    // EdtMoX0 to EdtMoC10: 11 numbers times 4 prefixes gives 44 names.
    for (int k = 0; k <= 10; ++k)
        for (const char* prefix : {"EdtMoX", "EdtMoY", "EdtMoD", "EdtMoC"})
            readOnly.push_back(prefix + std::to_string(k));
    // The total is written as the sum of its groups (192), so a loop that yields one name too many
    // or too few fails here before the fields are checked.
    EXPECT_EQ(readOnly.size(), 76u + 6 + 6 + 14 * 3 + 13 + 5 + 44);
    for (const std::string& name : readOnly) {
        QLineEdit* field = Edit(name);
        ASSERT_NE(field, nullptr);
        // Disabled fields only display values; the user cannot type into them.
        EXPECT_FALSE(field->isEnabled()) << name;
    }
    // EdtMoX0 exists but is hidden, unlike the other EdtMoX fields.
    EXPECT_TRUE(Edit("EdtMoX0")->isHidden());
    EXPECT_FALSE(Edit("EdtMoX1")->isHidden());
    // EdtPrPit9 is not created at all, which is why the loop above skips 9 for that prefix.
    EXPECT_EQ(dlg->findChild<QLineEdit*>("EdtPrPit9"), nullptr);
    // Only the six fields of the two own colours, EdtLcl1-3 and EdtTcl1-3, are enabled.
    for (const char* prefix : {"EdtLcl", "EdtTcl"})
        for (int i = 1; i <= 3; ++i)
            EXPECT_TRUE(Edit(prefix + std::to_string(i))->isEnabled());
}

TEST_F(SettingsDialog, TheLineTypePageShowsTheListedCaptionsOnly)
{
    ShowPage(2);
    std::set<std::string> shown;
    // Only labels visible once page 2 is showing are counted. Comparing sets ignores order, and a
    // caption shown twice is counted once.
    for (const QLabel* label : Find<QTabWidget>("PageControl1")->widget(2)->findChildren<QLabel*>())
        if (label->isVisible())
            shown.insert(label->text().toStdString());
    std::set<std::string> listed = {"補助線色",
                                    "半角32文字(｢-」orｽﾍﾟｰｽ)で読み込み表示",
                                    "半角32文字(｢~」or｢_」)で読み込み表示",
                                    "1ﾊﾟﾀｰﾝ",
                                    "ﾋﾟｯﾁ",
                                    "振幅",
                                    "プリンタ出力"};
    // The digits are full-width, as the captions are written.
    for (const char* n : {"１", "２", "３", "４", "５", "６", "７", "８"})
        listed.insert(std::string("線種") + n);
    for (const char* n : {"１", "２", "３", "４", "５"})
        listed.insert(std::string("ﾗﾝﾀﾞﾑ線") + n);
    EXPECT_EQ(shown, listed);
}

TEST_F(SettingsDialog, OkStoresUpperCaseEvenDigitTextsThatLoadBack)
{
    ShowPage(1);
    struct Case {
        QStringList lay, trans;
        const char* layText;
        const char* transText;
        int32_t layValue, transValue;
    };
    // Traced: 0xFF is stored as "FF", 0x100 as "0100" (padded to an even digit count), and
    // 0x0C0B0A as "0C0B0A", always with upper-case digits.
    const Case cases[] = {
        {{"255", "0", "0"}, {"0", "255", "255"}, "FF", "FFFF00", 0xFF, 0xFFFF00},
        {{"0", "0", "0"}, {"0", "1", "0"}, "00", "0100", 0, 0x100},
        {{"255", "255", "255"}, {"10", "11", "12"}, "FFFFFF", "0C0B0A", 0xFFFFFF, 0x0C0B0A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layText);
        // OK hid the dialog in the previous round, so it is shown again before the fields are
        // typed into.
        dlg->show();
        TypeRgb("EdtLcl", c.lay);
        TypeRgb("EdtTcl", c.trans);
        Click("OKBtn");
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(LayColor, c.layValue);
        EXPECT_EQ(TransColor, c.transValue);
        EXPECT_EQ(Stored("Lay"), c.layText);
        EXPECT_EQ(Stored("Trans"), c.transText);

        // With the globals reset, only the constructor's load from the registry can bring the
        // values back.
        ResetSettingsGlobals();
        TPagesDlg again;
        EXPECT_EQ(LayColor, c.layValue);
        EXPECT_EQ(TransColor, c.transValue);
    }
    // Valid fields never bring up a dialog of any kind.
    EXPECT_TRUE(script.Asked.empty());
}

TEST_F(SettingsDialog, WheelDirectionTakesEffectAtOnceAndOkStoresIt)
{
    ShowPage(0);
    // The radio click alone changes MouseWheel; OK is not needed for the setting to take effect.
    ClickWheel(1);
    EXPECT_EQ(MouseWheel, 1);
    EXPECT_TRUE(WheelReversed());
    ClickWheel(0);
    EXPECT_EQ(MouseWheel, 0);
    ClickWheel(1);
    Click("OKBtn");

    ResetSettingsGlobals();
    // The reloaded dialog must select item 1, as well as set the global.
    TPagesDlg again;
    EXPECT_EQ(MouseWheel, 1);
    EXPECT_EQ(again.WheelIndex(), 1);
}

TEST_F(SettingsDialog, ColourButtonsPickAtOnceStartingFromTheLastColourReturned)
{
    ShowPage(1);
    // The answers are taken in order: the layout button gets 0x00FF00, the first modify-point
    // click gets no answer (cancelled), and the second gets 0x123456.
    script.ColorAnswers = {0x00FF00u, std::nullopt, 0x123456u};
    Click("spdLayCol");
    EXPECT_EQ(LayColor, 0x00FF00);
    // 0x00FF00 has its only nonzero byte in the middle, so the green field shows 255.
    EXPECT_EQ(Rgb("EdtLcl"), QStringList({"0", "255", "0"}));

    // Cancelled: the colour stays, and its fields show it again over what was typed.
    Type("EdtTcl1", "7");
    Click("spdModCol");
    // 0xFFFF00 is TransColor's value after ResetSettingsGlobals; the cancel leaves it and rewrites
    // the fields, discarding the typed "7".
    EXPECT_EQ(TransColor, 0xFFFF00);
    EXPECT_EQ(Rgb("EdtTcl"), QStringList({"0", "255", "255"}));

    Click("spdModCol");
    EXPECT_EQ(TransColor, 0x123456);
    // 0x123456 splits into low byte 0x56 = 86, middle byte 0x34 = 52 and high byte 0x12 = 18.
    EXPECT_EQ(Rgb("EdtTcl"), QStringList({"86", "52", "18"}));
    // The first pick starts from 0, not from LayColor. Each later pick starts from the last colour
    // any button returned, and the cancelled pick returned none, so it stays 0x00FF00.
    EXPECT_EQ(script.Initial, (std::vector<uint32_t>{0, 0x00FF00, 0x00FF00}));
    EXPECT_EQ(Stored("Lay"), "(no key)") << "only OK writes";
}

TEST_F(SettingsDialog, CancelHidesAndUndoesNothing)
{
    ShowPage(0);
    ClickWheel(1);
    ShowPage(1);
    // The single answer is taken by the modify-point button.
    script.ColorAnswers = {0x0000FFu};
    Click("spdModCol");
    Type("EdtLcl2", "99");
    Click("CancelBtn");
    EXPECT_FALSE(dlg->isVisible());
    // Cancel does not undo the picked colour or the wheel click: both were applied when they were
    // made.
    EXPECT_EQ(TransColor, 0x0000FF);
    EXPECT_EQ(MouseWheel, 1);
    // 0x0000FF is LayColor's default; the "99" typed into its field is never applied.
    EXPECT_EQ(LayColor, 0x0000FF);
    // OwnFile is the private registry's backing file; since it was never created, nothing was
    // written.
    EXPECT_FALSE(std::filesystem::exists(reg.OwnFile())) << "nothing written";
    dlg->show();
    // Showing the dialog again does not reload the fields, so the typed text is still there.
    EXPECT_EQ(Edit("EdtLcl2")->text(), "99");
}

// A button that has the focus is pressed by Enter as well as by Space.
TEST_F(SettingsDialog, EnterAndSpaceClickTheFocusedButton)
{
    struct Case {
        const char* Button;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Stored; // "Lay" afterwards: only OK writes it
    };
    // Key_Enter with KeypadModifier is the keypad's Enter key. The default LayColor 0xFF is stored
    // by OK as "FF".
    const Case cases[] = {
        {"OKBtn", Qt::Key_Return, Qt::NoModifier, "FF"},
        {"OKBtn", Qt::Key_Enter, Qt::KeypadModifier, "FF"},
        {"OKBtn", Qt::Key_Space, Qt::NoModifier, "FF"},
        {"CancelBtn", Qt::Key_Return, Qt::NoModifier, "(no key)"},
        {"CancelBtn", Qt::Key_Enter, Qt::KeypadModifier, "(no key)"},
        {"CancelBtn", Qt::Key_Space, Qt::NoModifier, "(no key)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Button) + " " + std::to_string(c.Key));
        // Deleting the backing file before each case makes "(no key)" the expected result for the
        // Cancel cases.
        std::filesystem::remove(reg.OwnFile());
        dlg->show();
        dlg->activateWindow();
        // Without an active window, the focus set below would not reach the button.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        QPushButton* button = Find<QPushButton>(c.Button);
        button->setFocus();
        // The key is sent to the button itself, not to the dialog.
        QTest::keyClick(button, c.Key, c.Modifiers);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(Stored("Lay"), c.Stored);
    }
    EXPECT_TRUE(script.Asked.empty());
}

// Enter on a focused colour button picks a colour, as Space does, rather than reaching OK.
TEST_F(SettingsDialog, EnterAndSpaceOnAFocusedColourButtonPickAColour)
{
    ShowPage(1);
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    // Taken in order: Return sets Lay to 0x00FF00 and Trans to 0x0000FF, then Space sets Lay to
    // 0x123456 and Trans to 0xFF0000, the final values checked below.
    script.ColorAnswers = {0x00FF00u, 0x0000FFu, 0x123456u, 0xFF0000u};
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        for (const char* name : {"spdLayCol", "spdModCol"}) {
            QToolButton* button = Find<QToolButton>(name);
            button->setFocus();
            QTest::keyClick(button, key);
        }
        // Had Enter reached the default OK button instead, the dialog would be hidden.
        EXPECT_TRUE(dlg->isVisible());
    }
    EXPECT_EQ(LayColor, 0x123456);
    EXPECT_EQ(TransColor, 0xFF0000);
    EXPECT_EQ(script.Asked.size(), 4u);
    EXPECT_EQ(Stored("Lay"), "(no key)") << "only OK writes";
}

TEST_F(SettingsDialog, OkWithAFieldThatIsNoComponentShowsTheErrorAndStoresNothing)
{
    ShowPage(1);
    struct Case {
        const char* field;
        QString text;
        std::string message;
    };
    // The messages separate text that is not an integer (including the empty text) from an integer
    // outside 0 to 255.
    const Case cases[] = {
        {"EdtLcl2", "abc", "'abc' は整数ではありません"},
        {"EdtLcl3", "", "'' は整数ではありません"},
        {"EdtTcl1", "256", "'256' は 0 から 255 までの整数ではありません"},
        {"EdtTcl3", "-1", "'-1' は 0 から 255 までの整数ではありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        dlg->show();
        // All six fields are reset to valid values each round, so only the field named in the case
        // is bad.
        TypeRgb("EdtLcl", {"1", "2", "3"});
        TypeRgb("EdtTcl", {"4", "5", "6"});
        Type(c.field, c.text);
        // Cleared each round so that Messages holds only this case's message; the single mrOk
        // answers it.
        script.Asked.clear();
        script.MessageAnswers = {mrOk};
        Click("OKBtn");
        ASSERT_EQ(script.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(script.Asked[0].Type, TMsgDlgType::mtError);
        EXPECT_TRUE(dlg->isVisible());
        // The globals keep their defaults: a bad field stops OK before any colour is applied.
        EXPECT_EQ(LayColor, 0x0000FF);
        EXPECT_EQ(TransColor, 0xFFFF00);
        EXPECT_FALSE(std::filesystem::exists(reg.OwnFile()));
    }
}

TEST_F(SettingsDialog, OkOnAnUnreadableRegistryShowsItsErrorAndStaysOpen)
{
    ShowPage(1);
    // The registry file ends inside an unclosed section header, so reading it fails.
    reg.WriteOwn("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\n");
    const std::string damaged = testsupport::ReadAll(reg.OwnFile());
    TypeRgb("EdtLcl", {"0", "0", "255"});
    script.MessageAnswers = {mrOk};
    Click("OKBtn");
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_NE(script.Messages()[0].find(reg.OwnFile()), std::string::npos) << script.Messages()[0];
    EXPECT_TRUE(dlg->isVisible());
    // {0,0,255} puts 255 in the high byte, giving 0xFF0000, which is applied even though storing
    // it failed.
    EXPECT_EQ(LayColor, 0xFF0000) << "the colour is in effect though it was not kept";
    // The damaged file is left byte for byte as it was.
    EXPECT_EQ(testsupport::ReadAll(reg.OwnFile()), damaged);
}


// Each page fits the dialog: every widget shown lies inside it at a size that holds its text.
TEST_F(SettingsDialog, EveryPageShowsAllItsWidgetsUncut)
{
    // rect() has its origin at (0,0), the same frame as the rectangles mapped into dialog
    // coordinates below.
    const QRect client = dlg->rect();
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        const QImage shot = GrabSettingsPage(*dlg, page);
        EXPECT_EQ(shot.size(), QSize(634, 510));
        int shown = 0;
        // Widgets that are not visible at this point are skipped, and so is the tab widget, whose
        // frame spans the whole page area.
        for (QWidget* w : dlg->findChildren<QWidget*>()) {
            if (!w->isVisible() || qobject_cast<QTabWidget*>(w))
                continue;
            ++shown;
            // mapTo gives the widget's origin in dialog coordinates; together with its size this
            // is the rectangle that must fit inside the client area.
            const QRect r(w->mapTo(dlg.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(client.contains(r)) << w->objectName().toStdString() << " at " << r.x() << "," << r.y();
            if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
                // Only labels and buttons are held to their hint width, since their text is what
                // would be cut off.
                EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
            }
        }
        // Guards against a page on which almost nothing was checked at all.
        EXPECT_GT(shown, 5);
    }
}

} // namespace
