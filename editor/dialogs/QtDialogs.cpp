/*
 * Shows the program's dialogs with Qt widgets. Text is converted with QString::fromStdString,
 * message types map to QMessageBox icons, and a table links each button flag to a Qt standard
 * button and a modal result. File dialogs start in InitialDir, with FileName appended when it is
 * given, and return std::nullopt when cancelled. The open dialog is a non-native QFileDialog
 * subclass. Its accept first tries the typed name with its default extension through
 * WithDefaultExt, so ChosenFile must be read after exec.
 */
#include "editor/dialogs/QtDialogs.h"

#include "editor/dialogs/DefaultExt.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

QMessageBox::Icon IconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return QMessageBox::Warning;
    case TMsgDlgType::mtError: return QMessageBox::Critical;
    case TMsgDlgType::mtInformation: return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation: return QMessageBox::Question;
    case TMsgDlgType::mtCustom: return QMessageBox::NoIcon;
    }
    // Reached for any type value the switch does not list.
    return QMessageBox::NoIcon;
}

// Buttons in the class library's order, each with the result it gives.
struct TButtonOf {
    TMsgDlgBtn Flag;
    QMessageBox::StandardButton Button;
    TModalResult Result;
};
// MessageDlg adds buttons in this order, and the order decides which flagged button comes first
// for its close result.
constexpr TButtonOf ButtonsInOrder[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
};

// An open dialog that gives a name typed without an extension its default one
// before it looks whether the file exists. Qt's own default suffix keeps the
// letter case it is given, which misses NAME.zov for "ZOV".
class TOpenDialog : public QFileDialog {
public:
    TOpenDialog(QWidget* parent, const TFileDialogOptions& options, const QString& dir)
        : QFileDialog(parent, Q(options.Title), dir, Q(options.Filter)), defaultExt_(options.DefaultExt)
    {
        setFileMode(QFileDialog::ExistingFile);
        setAcceptMode(QFileDialog::AcceptOpen);
        // A native dialog would check the typed name itself, without the default extension.
        setOption(QFileDialog::DontUseNativeDialog);
    }

    // With exactly one name selected, WithDefaultExt decides. A changed name is kept in resolved_
    // and the dialog closes through QDialog::accept, which skips QFileDialog's own check of the
    // typed name. An unchanged name, or several names, go through QFileDialog::accept as usual.
    void accept() override
    {
        const QStringList typed = selectedFiles();
        if (typed.size() == 1) {
            const std::string resolved = WithDefaultExt(typed[0].toStdString(), defaultExt_);
            if (resolved != typed[0].toStdString()) {
                // The file with the default extension exists: nothing left for Qt's checks.
                resolved_ = resolved;
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

    // The chosen file's path.
    QString ChosenFile() const { return resolved_.empty() ? selectedFiles().value(0) : Q(resolved_); }

private:
    std::string defaultExt_;
    std::string resolved_; // the typed name with its default extension; '' when taken as typed
};

std::optional<std::string> Chosen(const QString& path)
{
    // Qt's file dialogs give an empty path when nothing was chosen.
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

} // namespace

int TQtDialogs::MessageDlg(QWidget* parent, const std::string& text, TMsgDlgType type, unsigned buttons)
{
    QMessageBox box(IconOf(type), QApplication::applicationDisplayName(), Q(text), QMessageBox::NoButton, parent);
    // This is the result when exec returns no table button. It is the first flagged button's
    // result, but Cancel's whenever Cancel is flagged: mbYes | mbNo gives mrYes, and mbOK |
    // mbCancel gives mrCancel. It stays mrNone when buttons holds none of the four flags.
    TModalResult closeResult = mrNone;
    for (const TButtonOf& b : ButtonsInOrder) {
        if (!(buttons & b.Flag))
            continue;
        box.addButton(b.Button);
        if (closeResult == mrNone || b.Flag == mbCancel)
            closeResult = b.Result;
    }
    // With standard buttons, exec returns the pressed StandardButton value, which this loop maps
    // back to its result.
    const int pressed = box.exec();
    for (const TButtonOf& b : ButtonsInOrder)
        if (pressed == b.Button)
            return b.Result;
    return closeResult;
}

void TQtDialogs::About(QWidget* parent, const std::string& caption, const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, Q(caption), Q(text), QMessageBox::Ok, parent);
    // The application's window icon, scaled to 48 by 48 pixels, is shown as the box's picture.
    box.setIconPixmap(QApplication::windowIcon().pixmap(48, 48));
    box.exec();
}

std::optional<std::string> TQtDialogs::OpenFile(QWidget* parent, const TFileDialogOptions& options)
{
    // With a file name, the start path is that name inside InitialDir. QDir::filePath returns an
    // absolute FileName unchanged.
    const QString dir = options.FileName.empty() ? Q(options.InitialDir)
                                                 : QDir(Q(options.InitialDir)).filePath(Q(options.FileName));
    TOpenDialog dialog(parent, options, dir);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // ChosenFile prefers the name that accept resolved with the default extension.
    return Chosen(dialog.ChosenFile());
}

std::optional<std::string> TQtDialogs::SaveFile(QWidget* parent, const TFileDialogOptions& options)
{
    const QString dir = options.FileName.empty() ? Q(options.InitialDir)
                                                 : QDir(Q(options.InitialDir)).filePath(Q(options.FileName));
    // DontConfirmOverwrite: the dialog asks nothing when the chosen file exists.
    return Chosen(QFileDialog::getSaveFileName(parent, Q(options.Title), dir, Q(options.Filter), nullptr,
                                               QFileDialog::DontConfirmOverwrite));
}

std::optional<uint32_t> TQtDialogs::PickColor(QWidget* parent, uint32_t initial)
{
    // initial holds red in its lowest byte, green in the next and blue in the third, and its top
    // byte is ignored. So 0x0000FF starts at pure red and 0xFF0000 at pure blue.
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor c = QColorDialog::getColor(start, parent);
    // getColor returns an invalid QColor when the dialog is cancelled.
    if (!c.isValid())
        return std::nullopt;
    // The colour is packed back in the same byte layout as initial, with the top byte 0.
    return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
}

bool TQtDialogs::PrinterSetup(QWidget* parent, QPrinter& printer)
{
    // The dialog works on printer itself; true means it was accepted.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

int TQtDialogs::RunModal(QDialog& dialog)
{
    // Returns exec's own code, which is QDialog::Accepted or Rejected unless the dialog ends
    // through done with another value.
    return dialog.exec();
}
