// The main window under each window manager of the table: its widgets fill the window, tiled
// too; start, close and start again give the same frame and client area, normal and maximised; a
// maximised start fits the sheet to its size, and its restore comes back to the saved normal
// frame, also when the window manager answers late; a moved and resized window is remembered,
// also through a maximised closing and a theme change. Every wait is for the geometry expected,
// and each geometry is read again once the program has answered, so that no late correction of
// the program's can pass. A tiling window manager places every window itself: the free
// placement is skipped there.
#include "tests/editor/desktop/support/DesktopFixture.h"

#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include <functional>
#include <optional>
#include <string>

namespace desktop {

namespace {

// The frame of the first start: the designed place and outer size.
const QRect kDesignedFrame(100, 100, 1024, 800);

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

// The normal frame that the last closing saved, from the placement record's bytes (left, top,
// right, bottom from the eighth field on); the designed frame when none was saved.
QRect SavedNormalFrame(const QString& hiveDir)
{
    const QString saved = SavedPlacement(hiveDir);
    const qsizetype at = saved.indexOf(QStringLiteral("hex:"));
    if (at < 0)
        return kDesignedFrame;
    QByteArray bytes;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("[0-9a-f]{2}")).globalMatch(saved.mid(at + 4));
    while (it.hasNext())
        bytes.append(static_cast<char>(it.next().captured().toInt(nullptr, 16)));
    const auto field = [&](int i) { return qFromLittleEndian<qint32>(bytes.constData() + 4 * i); };
    return bytes.size() < 44 ? QRect() : QRect(QPoint(field(7), field(8)), QPoint(field(9) - 1, field(10) - 1));
}

// Whether the program's widgets fill the client area: no corner shows the black of a window
// that nothing paints.
bool Filled(const QImage& screen, const QRect& client)
{
    const QRect inner = client.adjusted(3, 3, -3, -3);
    for (const QPoint& p : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
        if (!screen.rect().contains(p) || screen.pixel(p) == qRgb(0, 0, 0))
            return false;
    return true;
}

// Why a test of free placement cannot run under the window manager; nothing when it can.
std::optional<std::string> NoFreePlacement(const TWindowManager& manager)
{
    if (!manager.Tiling)
        return std::nullopt;
    return std::string(manager.Name) + " tiles: it places and sizes every window itself";
}

std::function<bool(const TWindowGeometry&)> FrameIs(const QRect& frame)
{
    return [frame](const TWindowGeometry& g) { return g.Frame == frame; };
}

std::function<bool(const TWindowGeometry&)> Is(const TWindowGeometry& expected)
{
    return [expected](const TWindowGeometry& g) { return g == expected; };
}

// A maximised frame: it covers the work area, as the window manager gives it now (a panel may
// show after the window manager has started).
std::function<bool(const TWindowGeometry&)> Maximised(const TDesktop& desktop)
{
    return [&desktop](const TWindowGeometry& g) { return g.Frame.contains(desktop.WorkArea()); };
}

// The frame's top-left corner at the point and the client area of the size, as a move asked for.
std::function<bool(const TWindowGeometry&)> MovedTo(const QPoint& frameAt, const QSize& client)
{
    return [=](const TWindowGeometry& g) { return g.Frame.topLeft() == frameAt && g.Client.size() == client; };
}

// Starts the program, which shows normal at the frame saved last, maximises its window and
// closes it, so that the next start is maximised; the window's normal geometry, none when a step
// failed.
std::optional<TWindowGeometry> CloseMaximised(TDesktop& desktop, const QString& hiveDir)
{
    const QRect frame = SavedNormalFrame(hiveDir);
    TFolioset program(desktop, hiveDir);
    const QString w = program.MainWindow();
    if (w.isEmpty())
        return std::nullopt;
    const TWindowGeometry normal = program.GeometryWhen(w, FrameIs(frame));
    if (normal.Frame != frame || !program.SetMaximized(w, true) || !Maximised(desktop)(program.GeometryWhen(w, Maximised(desktop))))
        return std::nullopt;
    return program.Quit() == 0 ? std::optional(normal) : std::nullopt;
}

// The main window of a start that comes up maximised, once it is and covers the work area;
// empty when it does not.
QString MaximisedWindow(const TDesktop& desktop, const TFolioset& program)
{
    const QString w = program.MainWindow();
    const bool maximised = !w.isEmpty() && WaitFor([&] { return program.IsMaximized(w); }) &&
                           Maximised(desktop)(program.GeometryWhen(w, Maximised(desktop)));
    return maximised ? w : QString();
}

// What the main window shows, for a failed expectation: its geometry and state, and the work area.
std::string Shown(const TDesktop& desktop, const TFolioset& program)
{
    const QString w = program.MainWindow();
    const QRect a = desktop.WorkArea();
    return testing::PrintToString(program.Geometry(w)) + (program.IsMaximized(w) ? ", maximised" : ", not maximised") +
           (desktop.Managed() ? "" : ", no window manager") +
           ", work area " + std::to_string(a.x()) + "," + std::to_string(a.y()) + " " + std::to_string(a.width()) + "x" +
           std::to_string(a.height());
}

// Sends the requests while the window manager is held, then lets it carry them out while the
// program is held: the window manager answers late, and the program only after it. The window's
// geometry once it is as expected, or the last one read.
TWindowGeometry AfterHeldRequests(const TDesktop& desktop, const TFolioset& program, const std::function<void()>& requests,
                                  const std::function<bool(const TWindowGeometry&)>& expected)
{
    std::optional<THeld> manager(std::in_place, desktop.ManagerProcess());
    EXPECT_TRUE(manager->Holds()) << "the window manager has ended";
    requests();
    const THeld held(program.Process());
    EXPECT_TRUE(held.Holds()) << "the program has ended";
    manager.reset();
    return program.GeometryWhen(program.MainWindow(), expected);
}

// Whether the program carries out a command given now: it takes the command after everything that
// came before, so that whatever it did with that has reached the window manager when the about
// box shows. The box is closed again.
bool Answers(const TFolioset& program)
{
    program.Keys(program.MainWindow(), {QStringLiteral("alt+h"), QStringLiteral("a")});
    const QString box = program.WindowTitled(QStringLiteral("バージョン情報"));
    if (box.isEmpty())
        return false;
    program.Close(box);
    return WaitFor([&] { return !program.Windows().contains(box); });
}

// The main window's geometry once the program has answered a command given now; none when it
// did not answer.
std::optional<TWindowGeometry> OnceAnswered(const TFolioset& program)
{
    if (!Answers(program))
        return std::nullopt;
    return program.Geometry(program.MainWindow());
}

// Moves and resizes the main window as a user does; its geometry once the window manager has
// carried that out and the program has answered, none when the geometry is another then.
std::optional<TWindowGeometry> MoveResized(const TFolioset& program, const QPoint& at, const QSize& client)
{
    const QString w = program.MainWindow();
    program.MoveResize(w, at, client);
    const TWindowGeometry moved = program.GeometryWhen(w, MovedTo(at, client));
    if (!MovedTo(at, client)(moved) || OnceAnswered(program) != moved)
        return std::nullopt;
    return moved;
}

} // namespace

using PlacementTest = ManagedDesktopFixture;

// The widgets take the size that the window manager gives, also one that it chose itself (a
// tiling one), and a maximised one.
TEST_P(PlacementTest, TheContentsFillTheWindow)
{
    TFolioset program(Desktop(), Hive.path());
    const QString w = program.MainWindow();
    ASSERT_FALSE(w.isEmpty());
    const auto filled = [&] {
        return WaitFor([&] {
            const QRect client = program.ClientArea(w);
            const QImage screen = GrabScreen(Desktop());
            return !screen.isNull() && Filled(screen, client);
        });
    };
    EXPECT_TRUE(filled()) << "as shown";
    ASSERT_TRUE(Answers(program));
    EXPECT_TRUE(filled()) << "once the program has answered";
    if (!GetParam().Tiling) {
        ASSERT_TRUE(program.SetMaximized(w, true));
        EXPECT_TRUE(filled()) << "maximised";
        ASSERT_TRUE(Answers(program));
        EXPECT_TRUE(filled()) << "maximised, once the program has answered";
    }
    ASSERT_EQ(program.Quit(), 0);
}

TEST_P(PlacementTest, StartCloseStartKeepsTheFrameAndTheClientArea)
{
    if (const std::optional<std::string> why = NoFreePlacement(GetParam()))
        GTEST_SKIP() << *why;
    TWindowGeometry first;
    for (int start = 0; start < 3; ++start) {
        TFolioset program(Desktop(), Hive.path());
        ASSERT_FALSE(program.MainWindow().isEmpty()) << "start " << start;
        const TWindowGeometry g = program.GeometryWhen(program.MainWindow(), start == 0 ? FrameIs(kDesignedFrame) : Is(first));
        if (start == 0) {
            EXPECT_EQ(g.Frame, kDesignedFrame);
            // A frame may have no sides (metacity's), but every frame here has a title.
            EXPECT_LE(g.Client.width(), g.Frame.width());
            EXPECT_LT(g.Client.height(), g.Frame.height());
            first = g;
        }
        EXPECT_EQ(g, first) << "start " << start << ": client " << g.Client.width() << "x" << g.Client.height();
        EXPECT_EQ(OnceAnswered(program), first) << "start " << start << ", once the program has answered";
        ASSERT_EQ(program.Quit(), 0);
    }
}

TEST_P(PlacementTest, AMaximisedStartKeepsItsNormalPlaceAndFitsTheSheet)
{
    if (const std::optional<std::string> why = NoFreePlacement(GetParam()))
        GTEST_SKIP() << *why;
    ASSERT_TRUE(CloseMaximised(Desktop(), Hive.path()));
    const QString saved = SavedPlacement(Hive.path());
    ASSERT_FALSE(saved.isEmpty());
    TWindowGeometry maximised;
    for (int start = 0; start < 2; ++start) {
        TFolioset program(Desktop(), Hive.path());
        // Its frame is the window manager's; its normal place is the one saved before.
        const QString w = MaximisedWindow(Desktop(), program);
        ASSERT_FALSE(w.isEmpty()) << "start " << start << ": " << Shown(Desktop(), program);
        const TWindowGeometry g = program.Geometry(w);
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
        });
        EXPECT_TRUE(fits) << "start " << start << ": sheet " << sheet.width() << "x" << sheet.height() << " in a box of "
                          << box.width() << "x" << box.height() << " at " << sheet.left() - box.left() << ","
                          << sheet.top() - box.top() << "," << box.right() - sheet.right() << "," << box.bottom() - sheet.bottom();
        EXPECT_EQ(OnceAnswered(program), maximised) << "start " << start << ", once the program has answered";
        ASSERT_EQ(program.Quit(), 0);
        EXPECT_EQ(SavedPlacement(Hive.path()), saved) << "start " << start;
    }
}

// Restoring a window that started maximised gives it the normal frame saved before, and closing
// it saves that frame again: no cycle moves or grows the window.
TEST_P(PlacementTest, ARestoreAfterAMaximisedStartComesBackToTheSavedNormalPlace)
{
    if (const std::optional<std::string> why = NoFreePlacement(GetParam()))
        GTEST_SKIP() << *why;
    std::optional<TWindowGeometry> first;
    for (int cycle = 0; cycle < 3; ++cycle) {
        const std::optional<TWindowGeometry> normal = CloseMaximised(Desktop(), Hive.path());
        ASSERT_TRUE(normal) << "cycle " << cycle;
        if (!first)
            first = normal;
        EXPECT_EQ(*normal, *first) << "cycle " << cycle << ", normal start";
        TFolioset program(Desktop(), Hive.path());
        const QString w = MaximisedWindow(Desktop(), program);
        ASSERT_FALSE(w.isEmpty()) << "cycle " << cycle << ": " << Shown(Desktop(), program);
        ASSERT_TRUE(program.SetMaximized(w, false)) << "cycle " << cycle;
        EXPECT_EQ(program.GeometryWhen(w, Is(*first)), *first) << "cycle " << cycle << ", restored";
        EXPECT_EQ(OnceAnswered(program), first) << "cycle " << cycle << ", once the program has answered";
        ASSERT_EQ(program.Quit(), 0);
    }
}

// A window manager that answers late, as on a busy machine, restores the window that started
// maximised to its saved normal geometry in one step, with nothing for the program to correct
// (where it can restore alone; else the program gives it); a move and resize that it carries out
// just after the restore stays.
TEST_P(PlacementTest, ALateWindowManagerRestoresTheSavedPlaceAndAMoveJustAfterStays)
{
    if (const std::optional<std::string> why = NoFreePlacement(GetParam()))
        GTEST_SKIP() << *why;
    const std::optional<TWindowGeometry> normal = CloseMaximised(Desktop(), Hive.path());
    ASSERT_TRUE(normal);
    {
        TFolioset program(Desktop(), Hive.path());
        const QString w = MaximisedWindow(Desktop(), program);
        ASSERT_FALSE(w.isEmpty());
        // A window manager that cannot restore it alone leaves it to the program.
        const bool alone = GetParam().RestoresAlone;
        const TWindowGeometry restored = AfterHeldRequests(
            Desktop(), program, [&] { program.RequestMaximized(w, false); },
            alone ? Is(*normal) : [&](const TWindowGeometry&) { return !program.IsMaximized(w); });
        if (alone) {
            EXPECT_EQ(restored, *normal) << "as the window manager restored it";
        }
        EXPECT_EQ(program.GeometryWhen(w, Is(*normal)), *normal) << "as the program restored it";
        EXPECT_EQ(OnceAnswered(program), *normal) << "once the program has followed";
        ASSERT_TRUE(program.SetMaximized(w, true));
        ASSERT_EQ(program.Quit(), 0);
    }
    TFolioset program(Desktop(), Hive.path());
    const QString w = MaximisedWindow(Desktop(), program);
    ASSERT_FALSE(w.isEmpty());
    const QPoint at(40, 60);
    const QSize client(1200, 700);
    const TWindowGeometry moved = AfterHeldRequests(Desktop(), program, [&] {
        program.RequestMaximized(w, false);
        program.MoveResize(w, at, client);
    }, MovedTo(at, client));
    ASSERT_TRUE(MovedTo(at, client)(moved)) << "as the window manager moved it: " << testing::PrintToString(moved);
    EXPECT_EQ(OnceAnswered(program), moved) << "once the program has followed";
    ASSERT_EQ(program.Quit(), 0);
}

// A normal window that the user moved and resized comes back where it was left, also when it
// became normal by a restore after a maximised start.
TEST_P(PlacementTest, AMovedAndResizedNormalWindowIsRemembered)
{
    if (const std::optional<std::string> why = NoFreePlacement(GetParam()))
        GTEST_SKIP() << *why;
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
        const QRect saved = SavedNormalFrame(Hive.path());
        TWindowGeometry moved;
        {
            TFolioset program(Desktop(), Hive.path());
            const QString w = c.MaximisedStart ? MaximisedWindow(Desktop(), program) : program.MainWindow();
            ASSERT_FALSE(w.isEmpty()) << c.Name;
            if (c.MaximisedStart) {
                ASSERT_TRUE(program.SetMaximized(w, false)) << c.Name;
            }
            // As a user, who moves the window once it shows at its normal place.
            ASSERT_EQ(program.GeometryWhen(w, FrameIs(saved)).Frame, saved) << c.Name;
            program.MoveResize(w, c.FrameAt, c.Client);
            moved = program.GeometryWhen(w, MovedTo(c.FrameAt, c.Client));
            EXPECT_EQ(moved.Frame.topLeft(), c.FrameAt) << c.Name;
            ASSERT_EQ(moved.Client.size(), c.Client) << c.Name;
            EXPECT_EQ(OnceAnswered(program), moved) << c.Name << ", once the program has answered";
            ASSERT_EQ(program.Quit(), 0);
        }
        TFolioset program(Desktop(), Hive.path());
        ASSERT_FALSE(program.MainWindow().isEmpty()) << c.Name;
        EXPECT_EQ(program.GeometryWhen(program.MainWindow(), Is(moved)), moved) << c.Name;
        EXPECT_EQ(OnceAnswered(program), moved) << c.Name << ", started again, once the program has answered";
        ASSERT_EQ(program.Quit(), 0);
    }
}

// Closing while maximised saves the normal frame that the user gave just before, whatever order
// the window manager maximises in (geometry before state, one axis before the other): the next
// start, maximised, restores to it.
TEST_P(PlacementTest, AMoveBeforeAMaximisedClosingIsTheNextStartsNormalPlace)
{
    if (const std::optional<std::string> why = NoFreePlacement(GetParam()))
        GTEST_SKIP() << *why;
    TWindowGeometry moved;
    {
        TFolioset program(Desktop(), Hive.path());
        const QString w = program.MainWindow();
        ASSERT_FALSE(w.isEmpty());
        ASSERT_EQ(program.GeometryWhen(w, FrameIs(kDesignedFrame)).Frame, kDesignedFrame);
        const std::optional<TWindowGeometry> m = MoveResized(program, {200, 150}, {1000, 640});
        ASSERT_TRUE(m);
        moved = *m;
        ASSERT_TRUE(program.SetMaximized(w, true));
        ASSERT_TRUE(Maximised(Desktop())(program.GeometryWhen(w, Maximised(Desktop()))));
        ASSERT_EQ(program.Quit(), 0);
    }
    EXPECT_EQ(SavedNormalFrame(Hive.path()), moved.Frame);
    TFolioset program(Desktop(), Hive.path());
    const QString w = MaximisedWindow(Desktop(), program);
    ASSERT_FALSE(w.isEmpty());
    ASSERT_TRUE(program.SetMaximized(w, false));
    EXPECT_EQ(program.GeometryWhen(w, Is(moved)), moved) << "restored";
    EXPECT_EQ(OnceAnswered(program), moved) << "restored, once the program has answered";
    ASSERT_EQ(program.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, PlacementTest, testing::ValuesIn(WindowManagers()),
                         [](const testing::TestParamInfo<TWindowManager>& info) { return std::string(info.param.Name); });

using ThemeTest = DesktopFixture;

// A theme with other margins, picked while the program runs, is followed: a move after it is
// remembered with the margins of the new theme.
TEST_F(ThemeTest, AMoveAfterAThemeChangeIsRemembered)
{
    TWindowGeometry moved;
    {
        TFolioset program(Desktop(), Hive.path());
        const QString w = program.MainWindow();
        ASSERT_FALSE(w.isEmpty());
        const TWindowGeometry first = program.GeometryWhen(w, FrameIs(kDesignedFrame));
        ASSERT_EQ(first.Frame, kDesignedFrame);
        ASSERT_TRUE(Desktop().SetTheme(QStringLiteral("Onyx")));
        const TWindowGeometry themed = program.GeometryWhen(w, [&](const TWindowGeometry& g) {
            return g.Client == first.Client && g.Frame != first.Frame;
        });
        ASSERT_NE(themed.Frame, first.Frame) << "the new theme's margins did not show";
        const std::optional<TWindowGeometry> m = MoveResized(program, {300, 250}, {900, 600});
        ASSERT_TRUE(m);
        moved = *m;
        ASSERT_EQ(program.Quit(), 0);
    }
    EXPECT_EQ(SavedNormalFrame(Hive.path()), moved.Frame);
    TFolioset program(Desktop(), Hive.path());
    ASSERT_FALSE(program.MainWindow().isEmpty());
    EXPECT_EQ(program.GeometryWhen(program.MainWindow(), Is(moved)), moved);
    EXPECT_EQ(OnceAnswered(program), moved) << "started again, once the program has answered";
    ASSERT_EQ(program.Quit(), 0);
}

} // namespace desktop
