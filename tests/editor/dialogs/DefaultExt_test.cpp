// The open dialogs' default extension: which file a typed name opens, and Qt's
// open dialog as the user types into it.
#include "editor/dialogs/DefaultExt.h"
#include "editor/dialogs/QtDialogs.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

using testsupport::TempDir;

TEST(DefaultExt, ANameWithoutExtensionOpensTheFileWithTheDefaultOneInEitherCase)
{
    TempDir dir;
    for (const char* name : {"plan.zov", "CAPS.ZOV", "both.ZOV", "both.zov", "bare", "other.txt"})
        dir.Write(name, "x");
    std::filesystem::create_directory(dir.Path() / "folder");
    std::filesystem::create_directory(dir.Path() / "folder.zov");
    struct Case {
        const char* Typed;
        const char* Ext;
        const char* Opened;
    };
    const Case cases[] = {
        {"plan", "ZOV", "plan.zov"},     // the lower-case file
        {"CAPS", "ZOV", "CAPS.ZOV"},     // the upper-case file
        {"both", "ZOV", "both.ZOV"},     // both there: the extension as given
        {"bare", "ZOV", "bare"},         // the name itself exists
        {"plan.zov", "ZOV", "plan.zov"}, // typed with its extension
        {"plan.", "ZOV", "plan."},       // a final point: an empty extension
        {"other", "ZOV", "other"},       // only another extension exists
        {"other.", "ZOV", "other."},
        {"missing", "ZOV", "missing"},
        {"plan", "", "plan"},            // no default extension
        {"plan", "JWW", "plan"},
        {"folder", "ZOV", "folder"},     // a folder is opened as it is, not folder.zov
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Typed) + " " + c.Ext);
        EXPECT_EQ(WithDefaultExt(dir.File(c.Typed), c.Ext), dir.File(c.Opened));
    }
}

namespace {

// Runs Qt's open dialog, puts name into its name field and presses Enter there.
// A name that the dialog refuses brings its warning: that is answered, and the dialog cancelled.
std::optional<std::string> TypeIntoOpenDialog(const TFileDialogOptions& options, const QString& name)
{
    QFileDialog* typedInto = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* warning = qobject_cast<QMessageBox*>(modal)) {
            warning->reject();
            typedInto->reject();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || dialog == typedInto)
            return;
        typedInto = dialog;
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // From a timer of its own: the warning's loop must leave this one free to answer it.
        QTimer::singleShot(0, edit, [edit, &name] {
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    });
    poll.start(10);
    TQtDialogs qt;
    return qt.OpenFile(nullptr, options);
}

} // namespace

TEST(DefaultExt, QtsOpenDialogOpensTheTypedNameWithTheDefaultExtension)
{
    TempDir dir;
    const std::string zov = dir.Write("plan.zov", "x");
    const std::string jww = dir.Write("BASE.JWW", "x");
    TFileDialogOptions options;
    options.InitialDir = dir.Path().string();
    options.Filter = "Folioset Data Files (*.ZOV *.zov)";
    options.DefaultExt = "ZOV";
    EXPECT_EQ(TypeIntoOpenDialog(options, QStringLiteral("plan")), zov);

    options.Filter = "JWW CAD Data Files (*.JWW *.jww)";
    options.DefaultExt = "JWW";
    EXPECT_EQ(TypeIntoOpenDialog(options, QStringLiteral("BASE")), jww);
    EXPECT_EQ(TypeIntoOpenDialog(options, QStringLiteral("missing")), std::nullopt);
}
