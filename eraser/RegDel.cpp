#include "eraser/RegDel.h"

#include "eraser/RegDelBoxes.h"
#include "platform/canvas/Fonts.h"
#include "platform/registry/Registry.h"
#include "platform/widgets/ButtonKeys.h"

#include <QLabel>
#include <QPushButton>

#include <exception>
#include <string>

namespace {

// The key that the eraser opens (creating it) and its subkey that it deletes.
constexpr const char* kVendorKey = "\\Software\\Quillfen";
constexpr const char* kProgramSection = "Folioset";

// Tahoma of a given (negative, so character) height in pixels, or the face that stands for it.
QFont Tahoma(int pixels)
{
    QFont font(platform::FamilyForFace(QStringLiteral("Tahoma")));
    font.setPixelSize(pixels);
    return font;
}

QPushButton* Button(QWidget* parent, const char* caption, int left)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setGeometry(left, 48, 75, 25);
    platform::ClickOnEnter(*button);
    return button;
}

// Deletes the program's key; true when it is gone afterwards.
bool EraseProgramKey()
{
    {
        platform::TRegIniFile ini(kVendorKey);
        ini.EraseSection(kProgramSection);
    }
    // Look again rather than trust the deletion: only a key seen gone is reported as erased.
    platform::TRegistry check;
    return !check.KeyExists(std::string(kVendorKey) + '\\' + kProgramSection);
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("レジストリ消去"));
    setFont(Tahoma(11));
    setFixedSize(286, 90);
    move(0, 0);

    Label1 = new QLabel(QStringLiteral("Foliosetのレジストリを削除します。"), this);
    Label1->setFont(Tahoma(13));
    Label1->move(32, 16);
    Label1->adjustSize();
    btnOK = Button(this, "はい", 48);
    btnCansel = Button(this, "いいえ", 161);
    setTabOrder(btnOK, btnCansel);
    btnOK->setFocus();

    connect(btnOK, &QPushButton::clicked, this, &TForm1::btnOKClick);
    connect(btnCansel, &QPushButton::clicked, this, &TForm1::btnCanselClick);
}

void TForm1::btnOKClick()
{
    bool erased = false;
    try {
        erased = EraseProgramKey();
    } catch (const std::exception& e) { // the registry's errors, and any other, as the error box
        Boxes().ShowError(this, e.what());
        return;
    }
    if (erased)
        Boxes().ShowMessage(this, "レジストリ消去しました。");
    else
        Boxes().ShowError(this, "レジストリを消去できませんでした。");
}

void TForm1::btnCanselClick()
{
    close();
}
