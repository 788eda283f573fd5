#include "eraser/RegDelMain.h"

#include "eraser/RegDel.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

void InitRegDelApplication(QApplication& app)
{
    // The name alone, not a display name, so that window captions stay as they are.
    QApplication::setApplicationName(QStringLiteral("ZOV_RegDel"));
    // The icon is compiled into this static library: its resources must be pulled in by name.
    Q_INIT_RESOURCE(eraser);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/eraser/ZOV_RegDel.png")));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

int RunRegDel()
{
    TForm1 form;
    form.show();
    return QApplication::exec();
}

int RegDelMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitRegDelApplication(app);
    return RunRegDel();
}
