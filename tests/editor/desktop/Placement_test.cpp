// The main window under a window manager: start, close and start again give the same frame
// and client area, normal and maximised, and a maximised start fits the sheet to its size.
#include "tests/editor/desktop/support/DesktopFixture.h"

#include <QColor>
#include <QFile>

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
    {
        TFolioset program(Desktop(), Hive.path());
        ASSERT_FALSE(program.MainWindow().isEmpty());
        program.SettledGeometry(program.MainWindow());
        ASSERT_TRUE(program.Maximize(program.MainWindow()));
        program.SettledGeometry(program.MainWindow());
        ASSERT_EQ(program.Quit(), 0);
    }
    const QString saved = SavedPlacement(Hive.path());
    ASSERT_FALSE(saved.isEmpty());
    TWindowGeometry maximised;
    for (int start = 0; start < 2; ++start) {
        TFolioset program(Desktop(), Hive.path());
        ASSERT_FALSE(program.MainWindow().isEmpty());
        const QString w = program.MainWindow();
        // Its frame is the window manager's; its normal place is the one saved before.
        ASSERT_TRUE(WaitFor([&] { return program.IsMaximized(w); }));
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

} // namespace desktop
