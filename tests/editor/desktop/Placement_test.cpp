// The main window under a window manager: start, close and start again give the same frame
// and client area, normal and maximised; a maximised start fits the sheet to its size, and its
// restore comes back to the saved normal frame; a moved and resized window is remembered.
#include "tests/editor/desktop/support/DesktopFixture.h"

#include <QColor>
#include <QFile>

#include <optional>

namespace desktop {

namespace {

// The sheet's outline is the only coloured line in the drawing area; the area itself is white.
bool IsSheet(QRgb c)
{
    const QColor q(c);
    return std::max({q.red(), q.green(), q.blue()}) - std::min({q.red(), q.green(), q.blue()}) > 80;
}

bool IsWhite(QRgb c)
{
    return QColor(c).lightness() > 250;
}

// The box around the sheet's outline within the area, empty when none shows.
QRect SheetBox(const QImage& screen, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsSheet(screen.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The white paint box around the sheet: from the sheet's middle outwards over white pixels.
QRect PaintBoxAround(const QImage& screen, const QRect& sheet)
{
    const QPoint c = sheet.center();
    const auto walk = [&](QPoint p, QPoint step) {
        while (screen.rect().contains(p + step) && (IsWhite(screen.pixel(p + step)) || IsSheet(screen.pixel(p + step))))
            p += step;
        return p;
    };
    return QRect(QPoint(walk(c, {-1, 0}).x(), walk(c, {0, -1}).y()), QPoint(walk(c, {1, 0}).x(), walk(c, {0, 1}).y()));
}

// The placement record that the last closing saved, as the hive's text holds it.
QString SavedPlacement(const QString& hiveDir)
{
    QFile hive(hiveDir + QStringLiteral("/registry.reg"));
    if (!hive.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(hive.readAll());
    const qsizetype at = text.indexOf(QStringLiteral("\"Form1\"="));
    return at < 0 ? QString() : text.mid(at, text.indexOf(QStringLiteral("\n\n"), at) - at);
}

// Starts the program, maximises its window and closes it, so that the next start is maximised;
// the window's normal geometry, none when a step failed.
std::optional<TWindowGeometry> CloseMaximised(const TDesktop& desktop, const QString& hiveDir)
{
    TFolioset program(desktop, hiveDir);
    const QString w = program.MainWindow();
    if (w.isEmpty())
        return std::nullopt;
    const TWindowGeometry normal = program.SettledGeometry(w);
    if (!program.SetMaximized(w, true))
        return std::nullopt;
    program.SettledGeometry(w);
    return program.Quit() == 0 ? std::optional(normal) : std::nullopt;
}

// The main window of a start that comes up maximised, once it is; empty when it does not.
QString MaximisedWindow(const TFolioset& program)
{
    const QString w = program.MainWindow();
    return !w.isEmpty() && WaitFor([&] { return program.IsMaximized(w); }) ? w : QString();
}

} // namespace

using PlacementTest = DesktopFixture;

TEST_F(PlacementTest, StartCloseStartKeepsTheFrameAndTheClientArea)
{
    TWindowGeometry first;
    for (int start = 0; start < 3; ++start) {
        TFolioset program(Desktop(), Hive.path());
        ASSERT_FALSE(program.MainWindow().isEmpty()) << "start " << start;
        const TWindowGeometry g = program.SettledGeometry(program.MainWindow());
        if (start == 0) {
            // The designed place and the outer size set at creation.
            EXPECT_EQ(g.Frame, QRect(100, 100, 1024, 800));
            EXPECT_LT(g.Client.width(), g.Frame.width());
            EXPECT_LT(g.Client.height(), g.Frame.height());
            first = g;
        }
        EXPECT_EQ(g, first) << "start " << start << ": client " << g.Client.width() << "x" << g.Client.height();
        ASSERT_EQ(program.Quit(), 0);
    }
}

TEST_F(PlacementTest, AMaximisedStartKeepsItsNormalPlaceAndFitsTheSheet)
{
    ASSERT_TRUE(CloseMaximised(Desktop(), Hive.path()));
    const QString saved = SavedPlacement(Hive.path());
    ASSERT_FALSE(saved.isEmpty());
    TWindowGeometry maximised;
    for (int start = 0; start < 2; ++start) {
        TFolioset program(Desktop(), Hive.path());
        // Its frame is the window manager's; its normal place is the one saved before.
        const QString w = MaximisedWindow(program);
        ASSERT_FALSE(w.isEmpty()) << "start " << start;
        const TWindowGeometry g = program.SettledGeometry(w);
        if (start == 0)
            maximised = g;
        EXPECT_EQ(g, maximised) << "start " << start;
        // The sheet fills the drawing area in one direction, as fitted at the maximised size.
        QRect sheet, box;
        const bool fits = WaitFor([&] {
            const QImage screen = GrabScreen(Desktop());
            if (screen.isNull())
                return false;
            sheet = SheetBox(screen, g.Client.adjusted(0, 0, -140, 0));
            if (sheet.isEmpty())
                return false;
            box = PaintBoxAround(screen, sheet);
            // The paint box's edge may show a white pixel or two of its neighbours.
            const bool wide = sheet.left() - box.left() <= 4 && box.right() - sheet.right() <= 4;
            const bool high = sheet.top() - box.top() <= 4 && box.bottom() - sheet.bottom() <= 4;
            return wide || high;
        }, 5000);
        EXPECT_TRUE(fits) << "start " << start << ": sheet " << sheet.width() << "x" << sheet.height() << " in a box of "
                          << box.width() << "x" << box.height() << " at " << sheet.left() - box.left() << ","
                          << sheet.top() - box.top() << "," << box.right() - sheet.right() << "," << box.bottom() - sheet.bottom();
        ASSERT_EQ(program.Quit(), 0);
        EXPECT_EQ(SavedPlacement(Hive.path()), saved) << "start " << start;
    }
}

// Restoring a window that started maximised gives it the normal frame saved before, and closing
// it saves that frame again: no cycle moves or grows the window.
TEST_F(PlacementTest, ARestoreAfterAMaximisedStartComesBackToTheSavedNormalPlace)
{
    std::optional<TWindowGeometry> first;
    for (int cycle = 0; cycle < 3; ++cycle) {
        const std::optional<TWindowGeometry> normal = CloseMaximised(Desktop(), Hive.path());
        ASSERT_TRUE(normal) << "cycle " << cycle;
        if (!first)
            first = normal;
        EXPECT_EQ(*normal, *first) << "cycle " << cycle << ", normal start";
        TFolioset program(Desktop(), Hive.path());
        const QString w = MaximisedWindow(program);
        ASSERT_FALSE(w.isEmpty()) << "cycle " << cycle;
        program.SettledGeometry(w);
        ASSERT_TRUE(program.SetMaximized(w, false)) << "cycle " << cycle;
        EXPECT_EQ(program.SettledGeometry(w), *first) << "cycle " << cycle << ", restored";
        ASSERT_EQ(program.Quit(), 0);
    }
}

// A normal window that the user moved and resized comes back where it was left, also when it
// became normal by a restore after a maximised start.
TEST_F(PlacementTest, AMovedAndResizedNormalWindowIsRemembered)
{
    struct TCase {
        const char* Name;
        bool MaximisedStart;
        QPoint FrameAt;
        QSize Client;
    };
    const TCase cases[] = {{"normal start", false, {300, 200}, {900, 640}},
                           {"restored after a maximised start", true, {40, 60}, {1200, 700}}};
    for (const TCase& c : cases) {
        if (c.MaximisedStart) {
            ASSERT_TRUE(CloseMaximised(Desktop(), Hive.path())) << c.Name;
        }
        TWindowGeometry moved;
        {
            TFolioset program(Desktop(), Hive.path());
            const QString w = program.MainWindow();
            ASSERT_FALSE(w.isEmpty()) << c.Name;
            program.SettledGeometry(w);
            if (c.MaximisedStart) {
                ASSERT_TRUE(program.SetMaximized(w, false)) << c.Name;
                // As a user, who moves the window once it shows restored.
                program.SettledGeometry(w);
            }
            program.MoveResize(w, c.FrameAt, c.Client);
            ASSERT_TRUE(WaitFor([&] { return program.SettledGeometry(w).Client.size() == c.Client; })) << c.Name;
            moved = program.SettledGeometry(w);
            EXPECT_EQ(moved.Frame.topLeft(), c.FrameAt) << c.Name;
            ASSERT_EQ(program.Quit(), 0);
        }
        TFolioset program(Desktop(), Hive.path());
        ASSERT_FALSE(program.MainWindow().isEmpty()) << c.Name;
        EXPECT_EQ(program.SettledGeometry(program.MainWindow()), moved) << c.Name;
        ASSERT_EQ(program.Quit(), 0);
    }
}

} // namespace desktop
