/*
 * Implements the layout-name dialog over shared layout state: LayMode, LayHead and the layout that
 * CurrentLayout returns. ShowModal resets Answered and fills the edit once through FormActivate.
 * OK converts the text to CP932 and asks RefusalOf for a message. A refusal goes through Refuse,
 * which sets Mode to 0 and keeps the dialog open. An accepted name is written into the tab list,
 * the selected view or a newly appended view. Every other way out passes through done into
 * CancelSteps, which Answered guards, so LayMode gains 10000 only once per showing.
 */
#include "editor/OKCANCL2.h"

#include "editor/dialogs/Dialogs.h"
#include "engine/Zovunit.h"
#include "platform/Cp932.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

TDlgLayoutName* DlgLayoutName = nullptr;

namespace {

const char* const kNoName = "レイアウト名がありません。";
const char* const kTabInUse = "同じレイアウトタブがあります。名前を変えて下さい。";
const char* const kViewInUse = "同じレイアウト名があります。名前を変えて下さい。";
const char* const kUnstorable = "この名前は使えない文字を含んでいます。名前を変えて下さい。";
const char* const kNothingToName = "名前を付けるレイアウトが見つかりません。";

// The sign test keeps a negative index out of the unsigned comparison.
bool InRange(int32_t index, size_t size)
{
    return index >= 0 && static_cast<size_t>(index) < size;
}

// The parallel view arrays as long as ViewHigh says, so that views can be read and appended.
bool ViewsConsistent(const CLayMain& lay)
{
    // ViewHigh is the last valid index: views 0..2 mean ViewHigh 2 and three entries in each of
    // the four arrays. n is only compared after ViewHigh >= 0 has passed.
    const size_t n = static_cast<size_t>(lay.ViewHigh) + 1;
    return lay.ViewHigh >= 0 && lay.Views.size() == n && lay.Enko.size() == n &&
           lay.Shikaku.size() == n && lay.ViewShow.size() == n;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& text, int left)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(left, 35, 81, 27);
    return button;
}

} // namespace

TDlgLayoutName::TDlgLayoutName(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgLayoutName"));
    // The dialog stays above other windows, and OK is the default button, so Enter pressed in the
    // edit presses OK.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(416, 72);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(8, 8, 400, 21);
    OKBtn = NewButton(this, "OKBtn", QStringLiteral("OK"), 221);
    CancelBtn = NewButton(this, "CancelBtn", QStringLiteral("キャンセル"), 327);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TDlgLayoutName::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TDlgLayoutName::CancelBtnClick);

    FormCreate();
}

void TDlgLayoutName::FormCreate()
{
    // The first layout gets its name here, as the tab designed in the main window reads.
    LayHead.LayName.resize(1);
    LayHead.LayName[0] = "layout1";
}

int TDlgLayoutName::ShowModal()
{
    Answered = false;
    // The dialog is centred on the available area of its screen.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // Activation runs here, once for the showing: the window activating again when
    // one of the dialog's own message boxes closes must not reset the edit box.
    FormActivate();
    return Dialogs().RunModal(*this);
}

void TDlgLayoutName::FormActivate()
{
    Edit1->clear();
    Mode = LayMode;
    Edit1->setFocus();
    std::string name;
    bool named = false;
    // Only modes 2000 and 3000 prefill the edit with the current name, converted from CP932; the
    // view-creating modes start with an empty edit.
    if (Mode == 2000) {
        const CLayMain* lay = CurrentLayout();
        // A missing layout or a ViewIndex out of range leaves the edit empty instead of reading
        // past the array.
        if ((named = lay && InRange(lay->ViewIndex, lay->Views.size())))
            name = lay->Views[lay->ViewIndex].Name;
    } else if (Mode == 3000) {
        if ((named = InRange(LayHead.LayIndex, LayHead.LayName.size())))
            name = LayHead.LayName[LayHead.LayIndex];
    }
    if (named) {
        Edit1->setText(QString::fromStdString(platform::Cp932ToUtf8(name)));
        Edit1->selectAll();
    }
}

void TDlgLayoutName::OKBtnClick()
{
    // Mode is re-read from LayMode because a refused OK set it to 0.
    Mode = LayMode;
    const std::string text = Edit1->text().toStdString();
    if (text.empty())
        return Refuse(kNoName, false);
    // The layout file keeps names in CP932: a name it cannot hold would be stored garbled.
    if (!platform::Cp932CanHold(text))
        return Refuse(kUnstorable, true);
    const std::string name = platform::Utf8ToCp932(text);
    if (const std::string refusal = RefusalOf(name); !refusal.empty())
        return Refuse(refusal, refusal != kNothingToName);

    if (Mode == 3000) {
        // RefusalOf has already checked that LayIndex is inside LayName.
        LayHead.LayName[LayHead.LayIndex] = name;
        Edit1->clear();
    } else if (Mode == 2000) {
        // RefusalOf has already checked that the layout exists, that its arrays agree and that
        // ViewIndex is in range.
        CLayMain& lay = *CurrentLayout();
        lay.Views[lay.ViewIndex].Name = name;
    } else if (Mode < 1230) {
        AppendView(name);
    }
    // Answered must be set before accept, because accept goes through the overridden done, whose
    // CancelSteps would otherwise add 10000 to LayMode as for a cancel.
    Answered = true;
    accept();
}

std::string TDlgLayoutName::RefusalOf(const std::string& Name) const
{
    if (Mode == 3000) {
        const std::vector<std::string>& names = LayHead.LayName;
        if (!InRange(LayHead.LayIndex, names.size()))
            return kNothingToName;
        // Every tab is compared, including the one being renamed, so re-entering a tab's current
        // name is refused as in use.
        return std::find(names.begin(), names.end(), Name) != names.end() ? kTabInUse : "";
    }
    const CLayMain* lay = CurrentLayout();
    // Every mode other than 3000 needs a consistent layout, and renaming (2000) also needs
    // ViewIndex in range.
    if (!lay || !ViewsConsistent(*lay) || (Mode == 2000 && !InRange(lay->ViewIndex, lay->Views.size())))
        return kNothingToName;
    // View 0 is the whole drawing: its name is the drawing's memo, never compared.
    const bool inUse = std::any_of(lay->Views.begin() + 1, lay->Views.end(),
                                   [&](const CLayCount& view) { return view.Name == Name; });
    // The view being renamed is among those compared, so keeping its own name is refused, as with
    // tabs.
    return inUse ? kViewInUse : "";
}

void TDlgLayoutName::AppendView(const std::string& Name)
{
    CLayMain& lay = *CurrentLayout();
    // The new view takes index ViewHigh + 1. With views 0..2, n is 3, each array grows to four
    // entries and the new view becomes the selected one.
    const int32_t n = lay.ViewHigh + 1;
    lay.ViewHigh = n;
    lay.Enko.resize(n + 1);
    lay.Shikaku.resize(n + 1);
    lay.Views.resize(n + 1);
    lay.ViewShow.resize(n + 1);
    lay.ViewIndex = n;
    CLayCount& view = lay.Views[n];
    view.Name = Name;
    if (Mode == 1200) {
        // A rectangle keeps its two corners in Shikaku. A circle keeps its centre (StartX, StartY)
        // and a radius equal to the distance to (EndX, EndY) in Enko; an offset of 3 and 4 gives a
        // radius of 5.
        lay.Shikaku[n] = {1200, StartX, StartY, EndX, EndY};
        view.ClipKind = 1;
    } else if (Mode == 1210) {
        lay.Enko[n] = {1210, StartX, StartY, std::hypot(EndX - StartX, EndY - StartY)};
        view.ClipKind = 2;
    }
    Mode = 1;
}

void TDlgLayoutName::Refuse(const std::string& Message, bool ClearEdit)
{
    Dialogs().MessageDlg(this, Message, TMsgDlgType::mtCustom, mbOK);
    if (ClearEdit)
        Edit1->clear();
    // Mode 0 makes FormCloseQuery refuse the close box until a later OK resets Mode.
    Mode = 0;
}

void TDlgLayoutName::CancelBtnClick()
{
    CancelSteps();
    done(QDialog::Rejected);
}

void TDlgLayoutName::CancelSteps()
{
    if (Answered)
        return;
    Answered = true;
    Mode = 1;
    Edit1->clear();
    // The served mode survives in the result: for example, 1200 becomes 11200.
    LayMode += 10000;
}

void TDlgLayoutName::FormCloseQuery(bool& CanClose)
{
    // Only the close box asks this, so after a refused OK the window stays open.
    CanClose = Mode != 0;
}

void TDlgLayoutName::FormClose()
{
    CancelSteps();
}

void TDlgLayoutName::done(int r)
{
    // The cancel steps run before the base done ends the modal loop, so LayMode is already raised
    // when RunModal returns.
    FormClose();
    QDialog::done(r);
}

void TDlgLayoutName::reject()
{
    CancelBtnClick();
}

void TDlgLayoutName::closeEvent(QCloseEvent* event)
{
    bool CanClose = true;
    FormCloseQuery(CanClose);
    if (!CanClose) {
        event->ignore();
        return;
    }
    event->accept();
    // Only a visible dialog is ended through done; a close event for a hidden one is just
    // accepted.
    if (isVisible())
        done(QDialog::Rejected);
}

void TDlgLayoutName::FormKeyUp(QKeyEvent& Key)
{
    // Qt::Key_Cancel, or Pause with Ctrl held, counts as the break key that cancels.
    const bool breakKey =
        Key.key() == Qt::Key_Cancel || (Key.key() == Qt::Key_Pause && Key.modifiers() & Qt::ControlModifier);
    if (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter)
        OKBtnClick();
    else if (breakKey)
        CancelBtnClick();
}

bool TDlgLayoutName::HasOwnFocus() const
{
    return focusWidget() == this;
}

void TDlgLayoutName::keyPressEvent(QKeyEvent* event)
{
    // With the dialog itself focused Enter acts once, when it is released.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Accepting the press keeps QDialog from pressing the default OK on key-down, so OKBtnClick
    // runs exactly once, on release.
    if (enter && HasOwnFocus())
        return event->accept();
    QDialog::keyPressEvent(event);
}

void TDlgLayoutName::keyReleaseEvent(QKeyEvent* event)
{
    // Releases reach FormKeyUp only while the dialog itself has the focus; with the edit focused,
    // Enter is handled on press by the default button.
    if (HasOwnFocus())
        FormKeyUp(*event);
    else
        QDialog::keyReleaseEvent(event);
}
