/*
 * Builds the settings dialog as four tabs above a button bar. Each colour is an int32 value shown
 * in three numeric edit boxes, with field 1 holding the low byte. ShowColor splits a value into
 * the boxes, and ColorFromFields rebuilds it from them. OK checks both colour triples before
 * changing LayColor and TransColor. StoreSettings then writes the two colours and MouseWheel to
 * the registry, and the dialog hides only if no registry exception occurs.
 */
#include "editor/TABPGDLG/TABPGDLG.h"

#include "editor/dialogs/Dialogs.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "platform/runtime/ConvertError.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/StrToInt.h"
#include "platform/widgets/ButtonKeys.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

TPagesDlg* PagesDlg = nullptr;

TPagesDlg::TPagesDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("PagesDlg");
    setWindowTitle("各種設定");
    setModal(false);
    // The dialog is not modal, has a fixed size and is placed at the top-left of the available
    // screen area; FormCreate runs only after every page and the button bar exist.
    setFixedSize(634, 510);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->addTab(NewGeneralPage(), "一般");
    PageControl1->addTab(NewColorPage(), "色･画面");
    PageControl1->addTab(NewLineTypePage(), "線種");
    PageControl1->addTab(NewTextPage(), "文字");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(NewButtonBar());

    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().topLeft());

    FormCreate();
}

QWidget* TPagesDlg::NewButtonBar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    OKBtn = new QPushButton("OK", bar);
    CancelBtn = new QPushButton("キャンセル", bar);
    HelpBtn = new QPushButton("ヘルプ(&H)", bar);
    OKBtn->setObjectName("OKBtn");
    CancelBtn->setObjectName("CancelBtn");
    HelpBtn->setObjectName("HelpBtn");
    OKBtn->setDefault(true);
    // All three buttons get the same minimum width and ClickOnEnter; HelpBtn is connected to no
    // slot here.
    for (QPushButton* button : {OKBtn, CancelBtn, HelpBtn}) {
        button->setMinimumWidth(84);
        platform::ClickOnEnter(*button);
        row->addWidget(button);
    }
    connect(OKBtn, &QPushButton::clicked, this, &TPagesDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TPagesDlg::CancelBtnClick);
    return bar;
}

// checkedId returns -1 when no button is checked.
int TPagesDlg::WheelIndex() const { return rgpWheelItems->checkedId(); }

void TPagesDlg::SetWheelIndex(int index)
{
    // An index with no button leaves the current choice unchanged.
    if (QAbstractButton* item = rgpWheelItems->button(index))
        item->setChecked(true);
}

QLineEdit* TPagesDlg::Field(const std::string& name) const
{
    // Fields are found by object name among all descendants, so names must be unique across the
    // pages. A missing field gives null, and SetField then does nothing.
    return findChild<QLineEdit*>(QString::fromStdString(name));
}

void TPagesDlg::SetField(const std::string& name, const QString& text)
{
    if (QLineEdit* field = Field(name))
        field->setText(text);
}

void TPagesDlg::ShowColor(const std::string& prefix, int first, int32_t colour)
{
    // Worked example: colour 0x123456 shows 86 (0x56) in field 1, 52 (0x34) in field 2 and 18
    // (0x12) in field 3.
    SetField(prefix + std::to_string(first), QString::number(colour & 0xFF));
    SetField(prefix + std::to_string(first + 1), QString::number((colour >> 8) & 0xFF));
    SetField(prefix + std::to_string(first + 2), QString::number((colour >> 16) & 0xFF));
}

// The wheel choice takes effect on click, before OK; Cancel does not undo it, and only OK stores
// it.
void TPagesDlg::rgpWheelClick(int index) { MouseWheel = index; }

void TPagesDlg::PickColor(int32_t& target, const std::string& prefix)
{
    if (std::optional<uint32_t> picked = Dialogs().PickColor(this, ColorDialog1)) {
        ColorDialog1 = *picked;
        // The top byte is dropped so that 24 colour bits remain. The full value is kept in
        // ColorDialog1, which is passed to the next PickColor.
        target = static_cast<int32_t>(*picked & 0xFFFFFF);
    }
    // The fields are rewritten even after a cancelled pick, so unconfirmed typing in them is
    // replaced by target.
    ShowColor(prefix, 1, target);
}

void TPagesDlg::spdLayColClick() { PickColor(LayColor, "EdtLcl"); }

void TPagesDlg::spdModColClick() { PickColor(TransColor, "EdtTcl"); }

bool TPagesDlg::ColorFromFields(const std::string& prefix, int32_t& colour)
{
    int32_t composed = 0;
    // Blue, green, red: the order in which the colour text is spelled.
    for (int i = 3; i >= 1; --i) {
        QLineEdit* field = Field(prefix + std::to_string(i));
        const std::string text = field->text().toStdString();
        std::string error;
        try {
            const int32_t component = platform::StrToInt(text);
            if (component >= 0 && component <= 255) {
                // Worked example, the inverse of ShowColor: fields 3, 2 and 1 holding 18, 52 and
                // 86 build 0x12, then 0x1234, then 0x123456.
                composed = (composed << 8) | component;
                continue;
            }
            error = "'" + text + "' は 0 から 255 までの整数ではありません";
        } catch (const platform::EConvertError& e) {
            error = e.what();
        }
        // The first bad field is reported, focused and selected, and colour is left unchanged.
        Dialogs().MessageDlg(this, error, TMsgDlgType::mtError, mbOK);
        field->setFocus();
        field->selectAll();
        return false;
    }
    colour = composed;
    return true;
}

void TPagesDlg::OKBtnClick()
{
    int32_t lay = 0;
    int32_t trans = 0;
    // The layer triple is checked first and stops before the other is read; neither global changes
    // unless both pass.
    if (!ColorFromFields("EdtLcl", lay) || !ColorFromFields("EdtTcl", trans))
        return;
    LayColor = lay;
    TransColor = trans;
    try {
        StoreSettings();
    } catch (const platform::ERegistryException& e) {
        // The settings stay in effect; the dialog stays open to tell that they were not kept.
        Dialogs().MessageDlg(this, e.what(), TMsgDlgType::mtError, mbOK);
        return;
    }
    hide();
}

void TPagesDlg::StoreSettings()
{
    platform::TRegistry reg;
    // A key that cannot be opened is skipped without a message; only a registry exception reaches
    // OKBtnClick.
    if (reg.OpenKey(kColorKey, true)) {
        reg.WriteString("Lay", IntToHexEven(LayColor));
        reg.WriteString("Trans", IntToHexEven(TransColor));
        reg.CloseKey();
    }
    if (reg.OpenKey(kSettingKey, true))
        reg.WriteInteger("MouseWheel", MouseWheel);
}

// Cancel only hides the dialog; LayColor and TransColor keep their last accepted values.
void TPagesDlg::CancelBtnClick() { hide(); }
