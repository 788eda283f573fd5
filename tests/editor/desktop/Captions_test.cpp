// Every window shows its own caption, as the program names it, and nothing after it.
#include "tests/editor/desktop/support/DesktopFixture.h"

namespace desktop {

using CaptionTest = DesktopFixture;

// Starts the real program on a test desktop, opens each dialog by typing its menu keys into the
// main window, and checks that a window with the expected caption appears. On a failure, it lists
// every window's title. Each window found is closed and waited for before the next keys are typed,
// and the program must quit with status 0.
TEST_F(CaptionTest, EveryWindowShowsItsOwnCaption)
{
    TFolioset program(Desktop(), Hive.path());
    const QString main = program.MainWindow();
    ASSERT_FALSE(main.isEmpty());
    EXPECT_EQ(program.Title(main), QStringLiteral("Folioset"));
    struct TCase {
        QStringList Keys; // the menu command, as a user types it
        QString Caption;
    };
    const TCase cases[] = {
        {{QStringLiteral("alt+s"), QStringLiteral("s")}, QStringLiteral("各種設定")},
        {{QStringLiteral("alt+h"), QStringLiteral("a")}, QStringLiteral("バージョン情報")},
        {{QStringLiteral("alt+f"), QStringLiteral("o")}, QStringLiteral("開く")},
    };
    for (const TCase& c : cases) {
        program.Keys(main, c.Keys);
        const QString w = program.WindowTitled(c.Caption);
        QStringList titles;
        for (const QString& each : program.Windows())
            titles << program.Title(each);
        EXPECT_FALSE(w.isEmpty()) << c.Caption.toStdString() << " not among: " << titles.join(QStringLiteral(" | ")).toStdString();
        // A missing window is reported and then skipped, so that the other captions are still
        // checked.
        if (w.isEmpty())
            continue;
        program.Close(w);
        ASSERT_TRUE(WaitFor([&] { return !program.Windows().contains(w); }));
    }
    EXPECT_EQ(program.Quit(), 0);
}

} // namespace desktop
