/*
 * Builds the print-percentage dialog by hand and keeps the entered percentage in NiniBairitu. Each
 * time the window activates, FormActivate shows that value again through BairituText. OK reads the
 * edit with the locale-aware StrToFloat; on success it ends through Done, as Cancel and the close
 * box do, so every exit sets PBairituDone, hides the dialog and emits Closed. A text that does not
 * convert shows the conversion message and leaves the dialog open with the text as typed.
 */
#include "editor/DLG_pb.h"

#include "editor/dialogs/Dialogs.h"
#include "engine/UnitGvar.h"
#include "platform/runtime/ConvertError.h"
#include "platform/widgets/ButtonKeys.h"

#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cmath>

TdlgPBairitu* dlgPBairitu = nullptr;

namespace {

// Both buttons share the right-hand column at x 192, each 75 by 25 pixels; only top differs, 20
// for Ok and 51 for Cancel.
QPushButton* PlainButton(const char* caption, QWidget* parent, int top)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    // Neither button is the default: Enter presses only the button that has the focus.
    b->setAutoDefault(false);
    b->setDefault(false);
    platform::ClickOnEnter(*b);
    b->setGeometry(192, top, 75, 25);
    return b;
}

// The text as a decimal number in the user's locale, as the run time reads one.
double StrToFloat(const QString& text)
{
    QLocale locale = QLocale::system();
    // With group separators rejected, a text such as "1,000" in an English locale fails instead of
    // reading as 1000, so only a plain number with the locale's decimal point passes.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    // A text that parses to a value that is not finite is refused like an unreadable one, so OK
    // stores only finite numbers.
    if (!ok || !std::isfinite(value))
        throw platform::EConvertError("'" + text.toStdString() + "' は浮動小数点数ではありません");
    return value;
}

} // namespace

QString BairituText(double Value)
{
    // Infinity and NaN skip the digit handling, because their printed form has no 'e' exponent to
    // find.
    if (!std::isfinite(Value))
        return QString::number(Value);
    // The 15 significant digits and the exponent, then the point put in its place.
    const QString e = QString::asprintf("%.14e", Value);
    // Worked example for 1.5: e is "1.50000000000000e+00", digits trims to "15", point is 0 + 1 =
    // 1, giving "1" + "." + "5". For 0.05, digits is "5" and point is -1, giving "0.05".
    const int mark = int(e.indexOf(QLatin1Char('e')));
    const bool negative = e.startsWith(QLatin1Char('-'));
    QString digits = e.left(mark).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    // point counts the digits before the decimal point. For 100 it is 2 + 1 = 3, which is at least
    // the length of "1", so two zeros are padded to give "100".
    const int point = e.mid(mark + 1).toInt() + 1;
    QString text;
    if (point <= 0)
        text = QLatin1Char('0') + QLocale::system().decimalPoint() + QString(-point, QLatin1Char('0')) + digits;
    else if (point >= digits.size())
        text = digits + QString(point - digits.size(), QLatin1Char('0'));
    else
        text = digits.left(point) + QLocale::system().decimalPoint() + digits.mid(point);
    // Negative zero prints as "-0.00000000000000e+00", reduces to "0" and returns here, so it
    // never gains a minus sign.
    if (text == QLatin1String("0"))
        return text;
    return negative ? QLatin1Char('-') + text : text;
}

TdlgPBairitu::TdlgPBairitu(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgPBairitu"));
    setWindowTitle(QStringLiteral("印刷倍率"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    setFont(tahoma);
    setFixedSize(290, 94);

    Label1 = new QLabel(QStringLiteral("印刷倍率(%)を入力してください。"), this);
    Label1->move(16, 16);
    Edit1 = new QLineEdit(QStringLiteral("100"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(80, 48, 58, 21);
    Label2 = new QLabel(QStringLiteral("％"), this);
    Label2->move(152, 51);
    btnOK = PlainButton("Ok", this, 20);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = PlainButton("Cancel", this, 51);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setTabOrder(Edit1, btnOK);
    setTabOrder(btnOK, btnCancel);

    connect(btnOK, &QPushButton::clicked, this, &TdlgPBairitu::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TdlgPBairitu::btnCancelClick);
    // FormCreate runs last, so the stored percentage is 100 before the first showing.
    FormCreate();
}

void TdlgPBairitu::FormCreate()
{
    NiniBairitu = 100.0;
    PrintBairitu = 1.0;
}

void TdlgPBairitu::FormActivate()
{
    move(QCursor::pos());
    Edit1->setText(BairituText(NiniBairitu));
    // An edit that takes the focus selects its text, so typing replaces the shown percentage.
    Edit1->selectAll();
    Edit1->setFocus();
}

void TdlgPBairitu::btnOKClick()
{
    // An empty edit or the exact text "0" is replaced by "1" before parsing, so both of these
    // store 1 percent.
    if (Edit1->text() == QLatin1String("0") || Edit1->text().isEmpty())
        Edit1->setText(QStringLiteral("1"));
    try {
        NiniBairitu = StrToFloat(Edit1->text());
    } catch (const platform::EConvertError& e) {
        // The message is the conversion error's text, which quotes what was typed.
        Dialogs().MessageDlg(this, e.what(), TMsgDlgType::mtError, mbOK);
        return;
    }
    Done();
}

void TdlgPBairitu::btnCancelClick()
{
    Done();
}

void TdlgPBairitu::FormClose()
{
    Done();
}

// This is the single exit of every path. PBairituDone marks the entry finished, hide keeps the
// object for the next showing, and Closed is emitted last, so its listeners see the values already
// set.
void TdlgPBairitu::Done()
{
    PBairituDone = true;
    hide();
    emit Closed();
}

bool TdlgPBairitu::event(QEvent* e)
{
    // Switching back to the dialog from another window also counts as activation, so the edit is
    // refilled from NiniBairitu and any unconfirmed typing is dropped.
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void TdlgPBairitu::closeEvent(QCloseEvent* e)
{
    // The close box is always accepted; FormClose then ends the dialog through Done, like Cancel.
    e->accept();
    FormClose();
}

void TdlgPBairitu::reject() {}
