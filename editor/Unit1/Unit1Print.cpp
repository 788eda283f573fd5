// Printing: the printer set-up, print mode with the print bar and the page outline
// on the sheet, the print percentage, and the print of the current layout on one
// page, centred on the sheet's centre.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/Buttons.h"
#include "editor/controls/ControlBar.h"
#include "editor/DLG_pb.h"
#include "editor/controls/PaintBox.h"
#include "editor/Unit1/Unit1FileParts.h"
#include "editor/Unit1/Unit1PrintPage.h"
#include "engine/UnitGvar.h"
#include "platform/canvas/Printer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>

namespace {

constexpr int kCustomItem = 7;

const char* const kPercentItems[] = {
    "200%(A4→A2,A3→A1)", "141%(A4→A3,A3→A2)", "100%(A4→A4,A3→A3)", " 71%(A3→A4,A2→A3)",
    " 50%(A2→A4,A1→A3)", " 35%(A0→A3,A1→A4)", " 25%(A0→A4,A1→A5)", "任意倍率",
};
constexpr double kItemFactors[] = {2.0, 1.41, 1.0, 0.71, 0.5, 0.35, 0.25};

// The combo box's item, or -1 when the box holds a text typed into it.
int ChosenItem(const QComboBox& box)
{
    const int i = box.currentIndex();
    return i >= 0 && box.currentText() == box.itemText(i) ? i : -1;
}

// The custom percentage has been answered (or not): it becomes the factor and item 7's caption.
void ApplyCustomFactor(TForm1& Form)
{
    PrintBairitu = PrintFactor(NiniBairitu / 100);
    Form.ComboBox1->setItemText(kCustomItem, QStringLiteral("任意倍率(") + BairituText(NiniBairitu) +
                                                 QStringLiteral("%)"));
    Form.ComboBox1->setCurrentIndex(kCustomItem);
    Form.ComboBox1->lineEdit()->setCursorPosition(0);
    filecmd::RenderSheet(Form);
}

} // namespace

TPrinter& TForm1::Printer()
{
    if (!PrinterObject)
        PrinterObject = std::make_unique<TPrinter>();
    return *PrinterObject;
}

void TForm1::ConnectPrintBar()
{
    FilePrintSetup1->setToolTip(QStringLiteral("プリンタの設定"));
    FilePrintSetup1->setStatusTip(QStringLiteral("プリンタの設定"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setFixedWidth(145);
    for (const char* item : kPercentItems)
        ComboBox1->addItem(QString::fromUtf8(item));
    ComboBox1->setCurrentIndex(2);
    ComboBox1->lineEdit()->setCursorPosition(0);
    for (TTextToolButton* b : {tbsPrint, tbsPDF, ToolButton7}) {
        b->setFixedHeight(19);
        b->setMinimumWidth(39);
    }
    // The bar was sized for the empty box and its buttons' first size.
    ToolBar5->layout()->invalidate();
    ToolBar5->setFixedWidth(ToolBar5->sizeHint().width());

    connect(FilePrint1, &QAction::triggered, this, &TForm1::FilePrint1Execute);
    connect(FilePrintSetup1, &QAction::triggered, this, &TForm1::FilePrintSetup1Execute);
    connect(tbsPrint, &QToolButton::clicked, this, &TForm1::tbsPrintClick);
    connect(tbsPDF, &QToolButton::clicked, this, &TForm1::tbsPDFClick);
    connect(ToolButton7, &QToolButton::clicked, this, &TForm1::ToolButton7Click);
    for (auto [button, name, handler] : {std::tuple{&Button1, "Button1", &TForm1::Button1Click},
                                         std::tuple{&Button2, "Button2", &TForm1::Button2Click}}) {
        *button = new QPushButton(QString::fromLatin1(name), this);
        (*button)->setObjectName(QString::fromLatin1(name));
        (*button)->hide();
        connect(*button, &QPushButton::clicked, this, handler);
    }
    connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    // A chosen item reads from its start, where the percentage is.
    connect(ComboBox1, &QComboBox::currentIndexChanged, ComboBox1->lineEdit(),
            [this] { ComboBox1->lineEdit()->setCursorPosition(0); });
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &TForm1::ComboBox1Change);
}

void TForm1::FilePrint1Execute()
{
    // The menu closes and the window repaints before the dialog comes up.
    QCoreApplication::processEvents();
    if (!Dialogs().PrinterSetup(this, Printer().Printer()))
        return;
    PrPageSize[kSizeWidth] = Printer().GetDeviceCaps(HORZSIZE);
    PrPageSize[kSizeHeight] = Printer().GetDeviceCaps(VERTSIZE);
    Button1Click();
    PrintPreview = true;
    filecmd::RenderSheet(*this);
}

void TForm1::FilePrintSetup1Execute()
{
    Dialogs().PrinterSetup(this, Printer().Printer());
}

void TForm1::ComboBox1Change()
{
    const int item = ChosenItem(*ComboBox1);
    if (item == kCustomItem) {
        // The rest runs when the dialog closes, once, however often 任意倍率 is chosen meanwhile.
        PBairituDone = false;
        if (!PBairituWait)
            PBairituWait = connect(dlgPBairitu, &TdlgPBairitu::Closed, this, [this] {
                disconnect(PBairituWait);
                PBairituWait = {};
                ApplyCustomFactor(*this);
            });
        dlgPBairitu->show();
        dlgPBairitu->raise();
        dlgPBairitu->activateWindow();
        return;
    }
    if (item >= 0)
        PrintBairitu = kItemFactors[item];
    filecmd::RenderSheet(*this);
}

void TForm1::ForgetPBairitu()
{
    if (!PBairituWait)
        return;
    disconnect(PBairituWait);
    PBairituWait = {};
    if (dlgPBairitu)
        dlgPBairitu->FormClose();
}

void TForm1::tbsPrintClick()
{
    try {
        PrintPage(Printer(), LayFileName);
    } catch (const std::exception& e) {
        Dialogs().MessageDlg(this, e.what(), TMsgDlgType::mtError, mbOK);
    }
    // The off-screen bitmap was not touched by the print.
    PaintBox1->Invalidate();
}

void TForm1::tbsPDFClick() {}

void TForm1::Button1Click()
{
    for (TToolBar* bar : {ToolBar1, ToolBar2, ToolBar3, ToolBar4})
        bar->hide();
    ControlBar1->PlaceBar(*ToolBar5, 11, 2);
    ToolBar5->show();
}

void TForm1::Button2Click()
{
    ToolBar5->hide();
    for (TToolBar* bar : {ToolBar1, ToolBar2, ToolBar3, ToolBar4})
        bar->show();
}

void TForm1::ToolButton7Click()
{
    ResetTools();
}
