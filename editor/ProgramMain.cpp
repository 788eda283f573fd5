/*
 * Starts the editor. The application name and Japanese Qt texts come first, then the Jw_cad
 * registry key is checked. Only if the key exists are resources registered and the four forms
 * created, with Form1 as parent of the three dialogs. ProgramMain runs the event loop between
 * StartProgram and FreeForms.
 */
#include "editor/ProgramMain.h"

#include "editor/DLG_pb.h"
#include "editor/dialogs/Dialogs.h"
#include "editor/OKCANCL2.h"
#include "editor/Resources.h"
#include "editor/TABPGDLG/TABPGDLG.h"
#include "editor/Unit1/Unit1.h"
#include "platform/registry/Registry.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Whether Jw_cad's key exists; opening it never creates it.
bool JwCadKeyExists()
{
    platform::TRegistry reg;
    if (!reg.OpenKey("\\Software\\Jw_cad", false))
        return false;
    // The key is closed at once; only whether it opened matters.
    reg.CloseKey();
    return true;
}

// Qt's own texts (the message boxes' buttons) in Japanese.
void LoadJapaneseTexts()
{
    static QTranslator qtTexts;
    // The translator is static so it outlives this call while installed; the isEmpty test keeps it
    // from being loaded and installed twice.
    if (qtTexts.isEmpty() &&
        qtTexts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}

} // namespace

bool StartProgram()
{
    // The application's name, not a display name: Qt would append a display name to the
    // caption of every window.
    QApplication::setApplicationName(QStringLiteral("Folioset"));
    LoadJapaneseTexts();
    bool found = false;
    try {
        found = JwCadKeyExists();
    } catch (const platform::ERegistryException& e) {
        Dialogs().MessageDlg(nullptr, e.what(), TMsgDlgType::mtError, mbOK);
        return false;
    }
    if (!found) {
        Dialogs().MessageDlg(nullptr, "JWWのレジストリが見つかりません。", TMsgDlgType::mtError, mbOK);
        return false;
    }
    // Resources are registered before the window icon is read from ":/Folioset.png".
    InitEditorResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Folioset.png")));
    Form1 = new TForm1;
    PagesDlg = new TPagesDlg(Form1);
    DlgLayoutName = new TDlgLayoutName(Form1);
    dlgPBairitu = new TdlgPBairitu(Form1);
    Form1->show();
    return true;
}

void FreeForms()
{
    // The dialogs are deleted before Form1, their parent; deleting Form1 first would delete them
    // as well and leave these globals pointing at freed objects.
    delete dlgPBairitu;
    dlgPBairitu = nullptr;
    delete DlgLayoutName;
    DlgLayoutName = nullptr;
    delete PagesDlg;
    PagesDlg = nullptr;
    delete Form1;
    Form1 = nullptr;
}

int ProgramMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A refused start returns exit code 0, after its message box.
    if (!StartProgram())
        return 0;
    const int code = QApplication::exec();
    FreeForms();
    return code;
}
