// The name dialog as the user answers it: what OK applies for each use, what it
// refuses, and that every way of closing it without a name is one cancel.
#include "editor/OKCANCL2.h"
#include "engine/Zovunit.h"
#include "platform/Cp932.h"
#include "tests/editor/support/ScriptedDialogs.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using TUser = std::function<void(TDlgLayoutName&)>;

// The exact texts the dialog reports; the tests compare the recorded messages with them.
const std::string kNoName = "レイアウト名がありません。";
const std::string kTabInUse = "同じレイアウトタブがあります。名前を変えて下さい。";
const std::string kViewInUse = "同じレイアウト名があります。名前を変えて下さい。";
const std::string kUnstorable = "この名前は使えない文字を含んでいます。名前を変えて下さい。";
const std::string kNothingToName = "名前を付けるレイアウトが見つかりません。";

// Names are held in the model as CP932 bytes, so expected non-ASCII names are converted before
// comparing.
std::string Sjis(const char* utf8)
{
    return platform::Utf8ToCp932(utf8);
}

// Typed as a user does: ASCII on the keyboard, the rest committed by the input method.
void Type(QLineEdit* edit, const QString& text)
{
    // Non-ASCII characters collect in composed and go out as one input-method commit, flushed
    // before each ASCII key and at the end, so their order is kept. Both halves of a surrogate
    // pair such as 😀 lie above 0x80 and stay together.
    QString composed;
    const auto commit = [&] {
        if (composed.isEmpty())
            return;
        QInputMethodEvent event;
        event.setCommitString(composed);
        QApplication::sendEvent(edit, &event);
        composed.clear();
    };
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            commit();
            QTest::keyClick(edit, c.toLatin1());
        } else {
            composed += c;
        }
    }
    commit();
}

void Click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The key released while the dialog itself, not its edit box, has the focus.
void KeyOnDialog(TDlgLayoutName& dlg, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    dlg.setFocus();
    // Without this check the key would reach the edit box and test something else.
    ASSERT_EQ(dlg.focusWidget(), &dlg);
    // Click sends a press and then a release.
    QTest::sendKeyEvent(QTest::Click, &dlg, key, QString(), modifiers);
}

TUser TypeThenOk(const QString& text)
{
    // The text is captured by value because the lambda runs later, inside ShowModal.
    return [text](TDlgLayoutName& dlg) {
        Type(dlg.Edit1, text);
        Click(dlg.OKBtn);
    };
}

class NameDialog : public testing::Test {
protected:
    // The body runs after dlg has been built, so the model it sets is not overwritten by the
    // dialog's constructor, which renames the tabs.
    NameDialog() { ResetModel(); }

    ~NameDialog() override
    {
        // Leaves one fresh layout and a default head for whatever runs next.
        Lays = {FreshLayout()};
        LayHead = ZOVHead{};
        LayMode = 0;
    }

    // Tabs "layout1" and "second"; the second is current with views "memo" (0),
    // "north" and "北", the last selected.
    static void ResetModel()
    {
        CLayMain lay = FreshLayout();
        // Every view grows all four arrays together; a refusal case below breaks just this by
        // raising ViewHigh past them.
        for (const std::string& name : {Sjis("north"), Sjis("北")}) {
            lay.Views.emplace_back().Name = name;
            lay.Enko.emplace_back();
            lay.Shikaku.emplace_back();
            lay.ViewShow.push_back(true);
        }
        // Naming view 0 memo lets a case below show that view 0 is left out of the duplicate
        // check.
        lay.Views[0].Name = "memo";
        lay.ViewHigh = 2;
        lay.ViewIndex = 2;
        // Index 1 is the current layout, as LayIndex says; Lay() reads it.
        Lays = {FreshLayout(), lay};
        LayHead.LayHigh = 1;
        LayHead.LayName = {"layout1", "second"};
        LayHead.LayIndex = 1;
        // Cleared here; the OK cases set them as the corners, or the centre and edge point, of a
        // new view.
        StartX = StartY = EndX = EndY = 0;
    }

    // Shows the dialog for mode with caption and lets user answer it.
    int Show(int32_t mode, const TUser& user, const char* caption = "レイアウト名")
    {
        // The mode is set before showing, since the dialog's behaviour depends on it: 1200 is a
        // new rectangle view, 1210 a circle, 2000 a view rename and 3000 a tab rename, as the
        // cases show.
        LayMode = mode;
        dlg.setWindowTitle(QString::fromUtf8(caption));
        // Each ShowModal is expected to take one queued script; a missing script, or one that
        // leaves the dialog open, fails the test, as the last test shows.
        Script.ModalScripts.push_back([&, user](QDialog&) { user(dlg); });
        return dlg.ShowModal();
    }

    const CLayMain& Lay() const { return Lays[1]; }

    TScriptedDialogs Script;
    TDlgLayoutName dlg;
};

TEST_F(NameDialog, TheFormAsDesigned)
{
    // The form's pixel geometry is checked exactly against its design.
    EXPECT_EQ(dlg.size(), QSize(416, 72));
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dlg.Edit1->geometry(), QRect(8, 8, 400, 21));
    EXPECT_EQ(dlg.OKBtn->geometry(), QRect(221, 35, 81, 27));
    EXPECT_EQ(dlg.CancelBtn->geometry(), QRect(327, 35, 81, 27));
    EXPECT_EQ(dlg.OKBtn->text(), "OK");
    EXPECT_EQ(dlg.CancelBtn->text(), "キャンセル");
    // Here OK is the default button, so Enter in the edit accepts.
    EXPECT_TRUE(dlg.OKBtn->isDefault());
    for (const char* name : {"Edit1", "OKBtn", "CancelBtn"})
        EXPECT_NE(dlg.findChild<QWidget*>(name), nullptr) << name;

    QPoint centre;
    QWidget* focused = nullptr;
    Show(1200, [&](TDlgLayoutName& d) {
        centre = d.geometry().center();
        focused = d.focusWidget();
        Click(d.CancelBtn);
    });
    EXPECT_EQ(focused, dlg.Edit1);
    const QPoint screenCentre = dlg.screen()->availableGeometry().center();
    // Centred on the screen's available area within 4 pixels, measured as Manhattan length.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 4);
    ASSERT_EQ(Script.Asked.size(), 1u);
    EXPECT_EQ(Script.Asked[0].Kind, "modal");
    // The recorded question carries the window title as its text.
    EXPECT_EQ(Script.Asked[0].Text, "レイアウト名");
}

TEST_F(NameDialog, CreationNamesTheOnlyLayoutLayout1)
{
    LayHead.LayName = {"a", "b"};
    TDlgLayoutName fresh;
    // Building any dialog resets the tab names to the single "layout1".
    EXPECT_EQ(LayHead.LayName, std::vector<std::string>{"layout1"});
}

TEST_F(NameDialog, RenamesStartFromThePresentNameSelected)
{
    const struct {
        int32_t mode;
        QString shown;
    } cases[] = {{2000, "北"}, {3000, "second"}, {1200, ""}};
    for (const auto& c : cases) {
        QString text, selected;
        Show(c.mode, [&](TDlgLayoutName& d) {
            text = d.Edit1->text();
            selected = d.Edit1->selectedText();
            Click(d.CancelBtn);
        });
        EXPECT_EQ(text, c.shown) << c.mode;
        EXPECT_EQ(selected, c.shown) << c.mode;
    }
}

struct OkCase {
    const char* name;
    int32_t mode;
    TDPoint start, end;
    QString typed;
    // How the user gives OK once the name is typed.
    std::function<void(TDlgLayoutName&)> ok;
    std::function<void(const CLayMain&)> check;
};

TEST_F(NameDialog, AnAcceptedNameIsAppliedAndClosesTheDialog)
{
    const auto okButton = [](TDlgLayoutName& d) { Click(d.OKBtn); };
    const auto enterInEdit = [](TDlgLayoutName& d) { QTest::keyClick(d.Edit1, Qt::Key_Return); };
    const auto enterOnDialog = [](TDlgLayoutName& d) { KeyOnDialog(d, Qt::Key_Return); };
    // A new view is appended at index 3 and selected, and all four arrays grow to 4. It starts
    // hidden, with zero offsets and a zero write group.
    const auto expectNewView = [](const CLayMain& lay, const std::string& name) {
        ASSERT_EQ(lay.ViewHigh, 3);
        EXPECT_EQ(lay.ViewIndex, 3);
        for (size_t size : {lay.Views.size(), lay.Enko.size(), lay.Shikaku.size(), lay.ViewShow.size()})
            EXPECT_EQ(size, 4u);
        EXPECT_TRUE(lay.Pline.empty());
        EXPECT_FALSE(lay.ViewShow[3]);
        EXPECT_EQ(lay.Views[3].Name, name);
        EXPECT_EQ(lay.Views[3].OffsetX, 0);
        EXPECT_EQ(lay.Views[3].OffsetY, 0);
        EXPECT_EQ(lay.Views[3].WriteGroup, 0);
    };
    // Worked circle: the centre is the start (0, 0) and the end is (3, 4), so the radius is 5, and
    // its rectangle stays zero. The rectangle view takes start and end as X1, Y1, X2, Y2, with
    // ClipKind 1 against the circle's 2.
    const OkCase cases[] = {
        {"rectangle view", 1200, {10, 5}, {30, 20}, "south", okButton,
         [&](const CLayMain& lay) {
             expectNewView(lay, "south");
             EXPECT_EQ(lay.Views[3].ClipKind, 1);
             const CLayShikaku& s = lay.Shikaku[3];
             EXPECT_EQ(std::tie(s.Kind, s.X1, s.Y1, s.X2, s.Y2), std::make_tuple(1200, 10.0, 5.0, 30.0, 20.0));
             EXPECT_EQ(lay.Enko[3].Kind, 0);
         }},
        {"circle view", 1210, {0, 0}, {3, 4}, "円", enterInEdit,
         [&](const CLayMain& lay) {
             expectNewView(lay, Sjis("円"));
             EXPECT_EQ(lay.Views[3].ClipKind, 2);
             const CLayEnko& e = lay.Enko[3];
             EXPECT_EQ(std::tie(e.Kind, e.CX, e.CY, e.R), std::make_tuple(1210, 0.0, 0.0, 5.0));
             const CLayShikaku& s = lay.Shikaku[3];
             EXPECT_EQ(std::tie(s.Kind, s.X1, s.Y1, s.X2, s.Y2), std::make_tuple(0, 0.0, 0.0, 0.0, 0.0));
         }},
        {"view 0's name is not compared", 1200, {1, 2}, {3, 4}, "memo", okButton,
         [&](const CLayMain& lay) { expectNewView(lay, "memo"); }},
        {"view rename", 2000, {}, {}, "南", enterOnDialog,
         [](const CLayMain& lay) {
             EXPECT_EQ(lay.ViewHigh, 2);
             // Only the selected view is renamed.
             EXPECT_EQ(lay.Views[1].Name, "north");
             EXPECT_EQ(lay.Views[2].Name, Sjis("南"));
         }},
        {"tab rename differing in case only", 3000, {}, {}, "Layout1", okButton,
         [](const CLayMain& lay) {
             EXPECT_EQ(lay.ViewHigh, 2);
             // The comparison is case-sensitive, so Layout1 replaces second beside layout1.
             EXPECT_EQ(LayHead.LayName, (std::vector<std::string>{"layout1", "Layout1"}));
         }},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModel();
        Script.Asked.clear();
        // These are the corners the dialog reads for new views, set before each showing.
        std::tie(StartX, StartY, EndX, EndY) = std::make_tuple(c.start.X, c.start.Y, c.end.X, c.end.Y);
        const int result = Show(c.mode, [&](TDlgLayoutName& d) {
            // Select all so the typed name replaces the shown one.
            d.Edit1->selectAll();
            Type(d.Edit1, c.typed);
            c.ok(d);
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_FALSE(dlg.isVisible());
        // An accepted dialog leaves LayMode as it was.
        EXPECT_EQ(LayMode, c.mode);
        EXPECT_EQ(Script.Messages(), std::vector<std::string>{});
        c.check(Lay());
    }
}

// The model as a refusal must leave it.
struct TNames {
    std::vector<std::string> tabs, views;
    int32_t viewHigh, viewIndex;
    bool operator==(const TNames&) const = default;
};

TNames NamesNow()
{
    // A snapshot of the tab names and of layout 1's view names, ViewHigh and ViewIndex, compared
    // whole after each refusal.
    TNames names{LayHead.LayName, {}, Lays[1].ViewHigh, Lays[1].ViewIndex};
    for (const CLayCount& v : Lays[1].Views)
        names.views.push_back(v.Name);
    return names;
}

struct RefusalCase {
    const char* name;
    int32_t mode;
    QString typed; // replaces what the edit box shows
    std::string message;
    QString left;  // the edit box after the refusal
    std::function<void()> breakModel;
};

TEST_F(NameDialog, ARefusedNameKeepsTheDialogOpenUntilCancel)
{
    const auto none = [] {};
    // A view's or tab's own present name counts as in use. When the model itself is broken the
    // typed text stays in the edit; every other refusal empties it.
    const RefusalCase cases[] = {
        {"empty name", 1200, "", kNoName, "", none},
        {"empty rename", 2000, "", kNoName, "", none},
        {"view name in use", 1200, "north", kViewInUse, "", none},
        {"the renamed view's own name", 2000, "北", kViewInUse, "", none},
        {"another view's name", 2000, "north", kViewInUse, "", none},
        {"the tab's own name", 3000, "second", kTabInUse, "", none},
        {"another tab's name", 3000, "layout1", kTabInUse, "", none},
        {"no CP932 form", 1200, "a😀", kUnstorable, "", none},
        {"no CP932 form for a tab", 3000, "한", kUnstorable, "", none},
        {"current layout out of range", 1200, "x", kNothingToName, "x", [] { LayHead.LayIndex = 5; }},
        {"view arrays shorter than ViewHigh", 1200, "x", kNothingToName, "x", [] { Lays[1].ViewHigh = 7; }},
        {"selected view out of range", 2000, "x", kNothingToName, "x", [] { Lays[1].ViewIndex = 9; }},
        {"tab out of range", 3000, "x", kNothingToName, "x", [] { LayHead.LayIndex = -1; }},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModel();
        c.breakModel();
        Script.Asked.clear();
        Script.MessageAnswers = {mrOk};
        const TNames before = NamesNow();
        QString left;
        bool open = false;
        int32_t mode = -1;
        const int result = Show(c.mode, [&](TDlgLayoutName& d) {
            d.Edit1->selectAll();
            // Backspace after select-all empties the edit even when nothing is typed next.
            QTest::keyClick(d.Edit1, Qt::Key_Backspace);
            Type(d.Edit1, c.typed);
            Click(d.OKBtn);
            left = d.Edit1->text();
            open = d.isVisible();
            mode = d.Mode;
            Click(d.CancelBtn);
        });
        EXPECT_TRUE(open);
        // Mode reads 0 while the dialog stays open after a refusal, and 1 after a cancel (see the
        // next test).
        EXPECT_EQ(mode, 0);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(Script.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(Script.Asked.back().Type, TMsgDlgType::mtCustom) << "the plain box";
        EXPECT_EQ(result, QDialog::Rejected);
        // A cancel adds 10000, so 1200 becomes 11200.
        EXPECT_EQ(LayMode, c.mode + 10000);
        EXPECT_TRUE(NamesNow() == before);
    }
}

TEST_F(NameDialog, EveryClosingWithoutANameIsOneCancel)
{
    // OK on an empty edit brings the no-name message; then text is typed again.
    const auto refuse = [](TDlgLayoutName& d) {
        d.Edit1->clear();
        Click(d.OKBtn);
        Type(d.Edit1, "typed");
    };
    const struct {
        const char* name;
        // How many message boxes the case expects, so that many answers are queued.
        int messages;
        TUser close;
    } cases[] = {
        {"Cancel button", 0, [](TDlgLayoutName& d) { Click(d.CancelBtn); }},
        {"Esc", 0, [](TDlgLayoutName& d) { QTest::keyClick(d.Edit1, Qt::Key_Escape); }},
        {"close box", 0, [](TDlgLayoutName& d) { d.close(); }},
        {"Break key on the dialog", 0, [](TDlgLayoutName& d) { KeyOnDialog(d, Qt::Key_Cancel); }},
        {"Ctrl+Pause on the dialog", 0,
         [](TDlgLayoutName& d) { KeyOnDialog(d, Qt::Key_Pause, Qt::ControlModifier); }},
        {"Cancel button after a refusal", 1,
         [&](TDlgLayoutName& d) {
             refuse(d);
             Click(d.CancelBtn);
         }},
        {"close box refused after a refusal, then Esc", 1,
         [&](TDlgLayoutName& d) {
             // After a refusal the close box is ignored once: the dialog stays up, with LayMode
             // untouched, until Esc.
             refuse(d);
             d.close();
             EXPECT_TRUE(d.isVisible());
             EXPECT_EQ(LayMode, 1200);
             QTest::keyClick(d.Edit1, Qt::Key_Escape);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModel();
        Script.Asked.clear();
        Script.MessageAnswers.assign(c.messages, mrOk);
        const int result = Show(1200, [&](TDlgLayoutName& d) {
            Type(d.Edit1, "typed");
            c.close(d);
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_FALSE(dlg.isVisible());
        // Every route ends alike: LayMode 11200, Mode 1, an emptied edit and no view added.
        EXPECT_EQ(LayMode, 11200);
        EXPECT_EQ(dlg.Mode, 1);
        EXPECT_EQ(dlg.Edit1->text(), "");
        EXPECT_EQ(Lay().ViewHigh, 2);
        EXPECT_EQ(Script.Messages().size(), size_t(c.messages));
    }
}

TEST_F(NameDialog, AMessageBoxClosingDoesNotActivateTheDialogAgain)
{
    Script.MessageAnswers = {mrOk};
    QString left;
    int32_t mode = -1;
    Show(3000, [&](TDlgLayoutName& d) {
        QTest::keyClick(d.Edit1, Qt::Key_Backspace);
        Click(d.OKBtn);
        // An activation after the message box must not refill the edit with the tab's name,
        // second.
        d.activateWindow();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&d, &activate);
        QApplication::processEvents();
        left = d.Edit1->text();
        mode = d.Mode;
        Click(d.CancelBtn);
    });
    EXPECT_EQ(Script.Messages(), std::vector<std::string>{kNoName});
    // The edit stays empty, as Backspace left it.
    EXPECT_EQ(left, "");
    EXPECT_EQ(mode, 0);
    // 3000 + 10000 for the final cancel.
    EXPECT_EQ(LayMode, 13000);
}

TEST_F(NameDialog, EachShowingIsAnsweredAfresh)
{
    // A cancel, an accept and a close in turn; no outcome carries over to the next showing.
    Show(1200, [](TDlgLayoutName& d) { Click(d.CancelBtn); });
    EXPECT_EQ(LayMode, 11200);
    EXPECT_EQ(Show(1200, TypeThenOk("south")), QDialog::Accepted);
    EXPECT_EQ(LayMode, 1200);
    // The accepted showing added one view.
    EXPECT_EQ(Lay().ViewHigh, 3);
    Show(1200, [](TDlgLayoutName& d) { d.close(); });
    EXPECT_EQ(LayMode, 11200);
}

TEST_F(NameDialog, AnUnansweredDialogFailsTheTestAndCancels)
{
    LayMode = 1200;
    dlg.setWindowTitle("レイアウト名");
    // No script is queued, so the scripted dialogs report this failure and cancel.
    EXPECT_NONFATAL_FAILURE(dlg.ShowModal(), "unscripted dialog: レイアウト名");
    EXPECT_EQ(LayMode, 11200);
    // A script that types but never closes the dialog is failed and cancelled too.
    EXPECT_NONFATAL_FAILURE(Show(1200, [](TDlgLayoutName& d) { Type(d.Edit1, "left open"); }),
                            "left the dialog open");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(LayMode, 11200);
    EXPECT_EQ(Lay().ViewHigh, 2);
}

} // namespace
