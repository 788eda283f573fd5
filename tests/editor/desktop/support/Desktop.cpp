/*
 * Runs each test on a private X desktop: Xvfb on a free display, a private session bus when the
 * window manager needs one, and a window manager with its own home, all reached through the
 * environment that Environment() builds. TDesktop owns those processes and records the first
 * failure in error_ instead of throwing. TFolioset starts the program under test on such a desktop
 * and drives and inspects its windows through the X tools that TDesktop::Run invokes, so the
 * desktop must outlive it. Every wait polls with WaitFor.
 */
#include "tests/editor/desktop/support/Desktop.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>

#include <cstdio>
#include <string>

namespace desktop {

namespace {

// An X tool answers at once; a busy machine may make it wait.
constexpr int kToolTimeoutMs = kWaitMs;

// Asks the process to end first and kills it only if it is still running after 3 s. A process that
// never started or has already ended is left as it is.
void Stop(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

// The integer after "label" on a line of xwininfo's report.
int Field(const QString& report, const QString& label)
{
    // The label is escaped so it matches literally; "Width:   640" yields 640, and the minus sign
    // admits windows partly off screen. A missing label yields an empty capture and so 0.
    const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
    return re.match(report).captured(1).toInt();
}

// The configuration of a themed window manager (openbox) with nothing but the theme.
bool WriteThemeConfig(const QString& file, const QString& theme)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">"
                                       "<theme><name>%1</name></theme></openbox_config>\n")
                            .arg(theme);
    // A short write counts as failure, since the byte count must equal the encoded size.
    return f.write(xml.toUtf8()) == xml.toUtf8().size();
}

} // namespace

// The condition is checked before the deadline, so one that already holds returns true even with a
// zero timeout. It is polled every 50 ms, and false comes only after a failed check past the
// deadline.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// The id is kept only when SIGSTOP succeeded, so the destructor resumes only a process this object
// stopped.
THeld::THeld(qint64 process)
{
    // A process that has ended has no id (0), and kill(0, ...) would stop the whole group, the
    // test runner with it.
    if (process > 0 && ::kill(static_cast<pid_t>(process), SIGSTOP) == 0)
        process_ = process;
}

THeld::~THeld()
{
    if (process_ > 0)
        ::kill(static_cast<pid_t>(process_), SIGCONT);
}

// The static list is built once, on the first call. Openbox() returns its front, so openbox must
// stay first; i3's configuration path comes from a build-time macro.
const std::vector<TWindowManager>& WindowManagers()
{
    static const std::vector<TWindowManager> managers{
        {"openbox", {QStringLiteral("openbox")}, false, false, true, true},
        {"xfwm4", {QStringLiteral("xfwm4"), QStringLiteral("--compositor=off")}, false, true, false, true},
        {"fluxbox", {QStringLiteral("fluxbox")}, false, false, false, false},
        {"icewm", {QStringLiteral("icewm")}, false, false, false, false},
        {"metacity", {QStringLiteral("metacity")}, false, false, false, true},
        {"i3", {QStringLiteral("i3"), QStringLiteral("-c"), QStringLiteral(DESKTOP_I3_CONFIG)}, true, false, false, false},
    };
    return managers;
}

const TWindowManager& Openbox()
{
    return WindowManagers().front();
}

// The googletest printer hook, so parameterised tests show the manager's name.
void PrintTo(const TWindowManager& manager, std::ostream* os)
{
    *os << manager.Name;
}

// The first word of Command is the manager's executable. Each tool is looked up on PATH, and an
// empty result means everything is present.
QStringList MissingTools(const TWindowManager& manager)
{
    QStringList tools{QStringLiteral("Xvfb"), manager.Command.first(), QStringLiteral("xprop"), QStringLiteral("xwininfo"),
                      QStringLiteral("wmctrl"), QStringLiteral("xdotool")};
    if (manager.NeedsBus)
        tools << QStringLiteral("dbus-daemon");
    QStringList missing;
    for (const QString& tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing << tool;
    return missing;
}

// -displayfd 1 makes Xvfb choose a free display and write its number to standard output. The loop
// gathers pieces until a newline arrives or Xvfb exits, so "5\n" becomes ":5". Without a newline,
// error_ is set and neither bus nor manager starts.
TDesktop::TDesktop(const TWindowManager& manager) : wm_(manager)
{
    // The server names the free display it took on its standard output.
    const QString screen = QStringLiteral("%1x%2x24").arg(kScreen.width()).arg(kScreen.height());
    server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QString number;
    WaitFor([&] {
        server_.waitForReadyRead(50);
        number += QString::fromLatin1(server_.readAllStandardOutput());
        return number.contains(QLatin1Char('\n')) || server_.state() == QProcess::NotRunning;
    }, kStartMs);
    if (!number.contains(QLatin1Char('\n'))) {
        error_ = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(server_.readAllStandardError());
        return;
    }
    display_ = QLatin1Char(':') + number.trimmed();
    // The manager starts only when the bus is not needed or has started.
    if (wm_.NeedsBus && !StartBus())
        return;
    StartManager();
}

bool TDesktop::StartBus()
{
    // A session bus of the desktop's own, which names its address on its standard output.
    bus_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                              QStringLiteral("--nosyslog"), QStringLiteral("--print-address=1")});
    WaitFor([&] {
        bus_.waitForReadyRead(50);
        busAddress_ += QString::fromLatin1(bus_.readAllStandardOutput());
        return busAddress_.contains(QLatin1Char('\n')) || bus_.state() == QProcess::NotRunning;
    }, kStartMs);
    // The address arrives like the display number, newline-terminated; it is trimmed, and empty
    // means failure. error_ is empty on entry, so the return value reflects only this step.
    busAddress_ = busAddress_.trimmed();
    if (busAddress_.isEmpty())
        error_ = QStringLiteral("dbus-daemon did not start: ") + QString::fromLocal8Bit(bus_.readAllStandardError());
    return error_.isEmpty();
}

bool TDesktop::StartManager()
{
    // A home of the desktop's own: window managers write their files there at their first start,
    // and those of desktops beside it would meet in the same files.
    if (!config_.isValid()) {
        error_ = QStringLiteral("no home for %1: ").arg(QLatin1String(wm_.Name)) + config_.errorString();
        return false;
    }
    // With XDG_CONFIG_HOME removed, the manager falls back to a configuration directory under the
    // private HOME.
    QProcessEnvironment env = Environment();
    env.insert(QStringLiteral("HOME"), config_.path());
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    manager_.setProcessEnvironment(env);
    // Command's first element is the executable; the rest are its arguments, to which a themed
    // manager adds its rc.xml.
    QStringList args = wm_.Command.mid(1);
    if (wm_.Themed) {
        const QString config = config_.filePath(QStringLiteral("rc.xml"));
        if (!WriteThemeConfig(config, QStringLiteral("Clearlooks"))) {
            error_ = QStringLiteral("no configuration for %1").arg(QLatin1String(wm_.Name));
            return false;
        }
        args << QStringLiteral("--config-file") << config;
    }
    // A window manager now and then ends at its start, without a word, while other desktops start
    // or end beside it (openbox does): it is started again. A wait for its end is the pause
    // between the polls.
    const QDeadlineTimer deadline(kStartMs);
    int starts = 0;
    bool managed = false;
    // The manager is restarted only when it is not running, and starts counts the attempts for the
    // error text. waitForFinished(50) returns early if the manager exits, so a crash is restarted
    // on the next pass.
    while (!managed && !deadline.hasExpired()) {
        if (manager_.state() == QProcess::NotRunning) {
            manager_.start(wm_.Command.first(), args);
            ++starts;
        }
        managed = Managed();
        if (!managed)
            manager_.waitForFinished(50);
    }
    if (!managed)
        error_ = QStringLiteral("%1 did not start on %2 in %3 starts: ").arg(QLatin1String(wm_.Name), display_).arg(starts) +
                 QString::fromLocal8Bit(manager_.readAllStandardError());
    return managed;
}

// Stops in reverse start order, so the manager never outlives its display or bus.
TDesktop::~TDesktop()
{
    Stop(manager_);
    Stop(bus_);
    Stop(server_);
}

bool TDesktop::Managed() const
{
    // A compliant manager sets _NET_SUPPORTING_WM_CHECK on the root window, and xprop then prints
    // "window id". The process must also be running, so a property left by a dead manager does not
    // count.
    return manager_.state() == QProcess::Running &&
           Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
               .contains(QStringLiteral("window id"));
}

bool TDesktop::KeepManaged()
{
    if (manager_.state() == QProcess::Running)
        return true;
    // The exit code is that of the ended process, read before the restart replaces it.
    std::fprintf(stderr, "%s ended (exit code %d): started again\n", wm_.Name, manager_.exitCode());
    return StartManager();
}

bool TDesktop::SetTheme(const QString& theme) const
{
    // Non-themed managers return false without touching the file. Otherwise rc.xml is rewritten,
    // and "--reconfigure" makes the running manager reload it; success needs a normal exit with
    // code 0 within the tool timeout.
    if (!wm_.Themed || !WriteThemeConfig(config_.filePath(QStringLiteral("rc.xml")), theme))
        return false;
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.start(wm_.Command.first(), {QStringLiteral("--reconfigure")});
    return p.waitForFinished(kToolTimeoutMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QRect TDesktop::WorkArea() const
{
    // x, y, width, height of each desktop: the first's.
    const QStringList v = Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"), QStringLiteral("_NET_WORKAREA")})
                              .section(QLatin1Char('='), 1)
                              .split(QLatin1Char(','), Qt::SkipEmptyParts);
    // For "_NET_WORKAREA = 0, 0, 1024, 740, 0, 0, 1024, 740", the text after '=' splits into eight
    // values and the first four give QRect(0,0,1024,740). Fewer than four, from a missing property
    // or a timed-out tool, yields kScreen.
    return v.size() < 4 ? kScreen : QRect(v[0].trimmed().toInt(), v[1].trimmed().toInt(), v[2].trimmed().toInt(), v[3].trimmed().toInt());
}

QProcessEnvironment TDesktop::Environment() const
{
    // Rebuilt from the system environment on each call, so busAddress_ counts once StartBus has
    // set it. A fixed locale keeps tool output parseable, and without WAYLAND_DISPLAY clients go
    // to DISPLAY.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The desktop's own bus, or none: nothing reaches the session of whoever runs the tests.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    if (!busAddress_.isEmpty())
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    // GTK's accessibility bridge would start a bus of its own.
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    return env;
}

QString TDesktop::Run(const QString& tool, const QStringList& args) const
{
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.start(tool, args);
    // On timeout or a failed start, the tool is killed and the result is empty, which every parser
    // here treats as no data. Only standard output is returned.
    if (!p.waitForFinished(kToolTimeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

void PrintTo(const TWindowGeometry& g, std::ostream* os)
{
    // Formats as "x,y WxH", for example "frame 99,96 642x505, client 100,120 640x480".
    const auto rect = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    *os << "frame " << rect(g.Frame) << ", client " << rect(g.Client);
}

TFolioset::TFolioset(TDesktop& desktop, const QString& hiveDir) : desktop_(desktop)
{
    // Window managers end now and then while other desktops start or end beside them (icewm,
    // as openbox at its start): the program starts as a user's does, under a running one.
    if (!desktop.KeepManaged())
        return;
    QProcessEnvironment env = desktop.Environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("FOLIOSET_REGISTRY"), hiveDir + QStringLiteral("/registry.reg"));
    env.insert(QStringLiteral("WINEPREFIX"), QStringLiteral(FOLIOSET_DEMO_DIR));
    // Under the sanitizers the system's D-Bus library is no leak of ours.
    env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" DESKTOP_LSAN_SUPPRESSIONS));
    program_.setProcessEnvironment(env);
    program_.setWorkingDirectory(hiveDir);
    // Forwarded channels put the program's output in the test log. The wait ends at the first
    // window of the program or when it exits.
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(QStringLiteral(FOLIOSET_PROGRAM), {});
    WaitFor([&] {
        const QStringList w = Windows();
        if (!w.isEmpty())
            main_ = w.first();
        return !main_.isEmpty() || program_.state() == QProcess::NotRunning;
    }, kStartMs);
}

TFolioset::~TFolioset()
{
    Stop(program_);
}

QStringList TFolioset::Windows() const
{
    // wmctrl -l -p: id, desktop, process id, host, title.
    QStringList ids;
    const QString pid = QString::number(program_.processId());
    for (const QString& line : desktop_.Run(QStringLiteral("wmctrl"), {QStringLiteral("-l"), QStringLiteral("-p")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The third field is the owning process id. For "0x01200003  0 4321 host Title", "4321"
        // matches and "0x01200003" is kept; spaces in titles do not matter, since only the first
        // three fields are read.
        if (f.size() >= 3 && f[2] == pid)
            ids << f[0];
    }
    return ids;
}

QString TFolioset::Title(const QString& window) const
{
    const QString out = desktop_.Run(QStringLiteral("xprop"),
                                     {QStringLiteral("-id"), window, QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")});
    // The greedy capture runs to the last quote of `_NET_WM_NAME = "Text"`. No match yields an
    // empty title.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("= \"(.*)\"")).match(out);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString TFolioset::WindowTitled(const QString& title) const
{
    QString found;
    // Each poll scans every window of the program, and the last match wins. An empty result means
    // no window had the title before the timeout.
    WaitFor([&] {
        for (const QString& w : Windows())
            if (Title(w) == title)
                found = w;
        return !found.isEmpty();
    });
    return found;
}

QRect TFolioset::ClientArea(const QString& window) const
{
    const QString info = desktop_.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    // xwininfo reports the client window, inside any frame, in absolute coordinates. "Border
    // width" has a lowercase w, so "Width" finds only the client width.
    return {Field(info, QStringLiteral("Absolute upper-left X")), Field(info, QStringLiteral("Absolute upper-left Y")),
            Field(info, QStringLiteral("Width")), Field(info, QStringLiteral("Height"))};
}

TWindowGeometry TFolioset::Geometry(const QString& window) const
{
    const QRect client = ClientArea(window);
    const QString extents = desktop_.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("-notype"),
                                                                   QStringLiteral("_NET_FRAME_EXTENTS")});
    // left, right, top, bottom
    const QStringList e = extents.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (e.size() != 4)
        return {};
    // _NET_FRAME_EXTENTS lists left, right, top, bottom, while QMargins takes left, top, right,
    // bottom. Client 100,120 640x480 with extents 1,1,24,1 gives frame 99,96 642x505. Missing
    // extents yield an empty geometry, whose invalid Frame GeometryWhen treats as not ready.
    const QMargins m(e[0].trimmed().toInt(), e[2].trimmed().toInt(), e[1].trimmed().toInt(), e[3].trimmed().toInt());
    return {client.marginsAdded(m), client};
}

TWindowGeometry TFolioset::GeometryWhen(const QString& window,
                                        const std::function<bool(const TWindowGeometry&)>& expected) const
{
    // The last reading is returned even on timeout, so a failing test can print what it saw.
    TWindowGeometry last;
    WaitFor([&] {
        last = Geometry(window);
        return last.Frame.isValid() && expected(last);
    });
    return last;
}

bool TFolioset::IsMaximized(const QString& window) const
{
    // Only the horizontal flag is checked.
    return desktop_.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")})
        .contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

void TFolioset::RequestMaximized(const QString& window, bool maximized) const
{
    // -i takes the window as a numeric id; both maximize properties are added or removed in one
    // request, and nothing waits for the result.
    desktop_.Run(QStringLiteral("wmctrl"),
                 {QStringLiteral("-i"), QStringLiteral("-r"), window, QStringLiteral("-b"),
                  (maximized ? QStringLiteral("add") : QStringLiteral("remove")) + QStringLiteral(",maximized_vert,maximized_horz")});
}

bool TFolioset::SetMaximized(const QString& window, bool maximized) const
{
    RequestMaximized(window, maximized);
    return WaitFor([&] { return IsMaximized(window) == maximized; });
}

void TFolioset::MoveResize(const QString& window, const QPoint& frameAt, const QSize& client) const
{
    // Gravity 1, north-west: the point is the frame's.
    const QString to = QStringLiteral("1,%1,%2,%3,%4").arg(frameAt.x()).arg(frameAt.y()).arg(client.width()).arg(client.height());
    desktop_.Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), window, QStringLiteral("-e"), to});
}

void TFolioset::Keys(const QString& window, const QStringList& keys) const
{
    // --sync waits until the window is active before typing. Keys are xdotool key names, sent 50
    // ms apart.
    desktop_.Run(QStringLiteral("xdotool"), QStringList{QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                                                        QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} +
                                                keys);
}

void TFolioset::Close(const QString& window) const
{
    // -c asks the window to close, as its close button would, rather than killing the program.
    desktop_.Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
}

int TFolioset::Quit()
{
    Close(main_);
    // Gives -1 when the program has not exited within kWaitMs or did not exit normally.
    if (!program_.waitForFinished(kWaitMs))
        return -1;
    return program_.exitStatus() == QProcess::NormalExit ? program_.exitCode() : -1;
}

QImage GrabScreen(const TDesktop& desktop)
{
    // The grab tool runs on this desktop's display and writes the file. The image is loaded before
    // the directory is removed at the end of scope, and it is null if nothing was written.
    const QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/screen.png");
    desktop.Run(QStringLiteral(DESKTOP_GRAB), {file});
    return QImage(file);
}

} // namespace desktop
