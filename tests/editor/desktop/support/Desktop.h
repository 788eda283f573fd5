#pragma once
// A desktop of the tests' own: an X server (Xvfb) on a free display with a window manager
// (openbox, or another of a table), and Folioset started on it as a user starts it, closed through the window
// manager. Every wait is a bounded poll for the state it expects, with limits for a busy machine.
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <vector>

namespace desktop {

// How long a state may take to come about, and the desktop or the program to start.
constexpr int kWaitMs = 30000;
constexpr int kStartMs = 60000;
// The screen of the desktop.
inline const QRect kScreen(0, 0, 1600, 1200);

// Polls the condition every 50 ms for at most the timeout; true when it held.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = kWaitMs);

// A process stopped (SIGSTOP) for as long as this lives, as a machine too busy to run it; only
// one that runs, by its id, is held.
class THeld {
public:
    explicit THeld(qint64 process);
    ~THeld();
    THeld(const THeld&) = delete;
    THeld& operator=(const THeld&) = delete;
    // Whether the process was running and is held.
    bool Holds() const { return process_ > 0; }

private:
    qint64 process_ = 0;
};

// A window manager that a desktop runs, as a user's desktop does.
struct TWindowManager {
    const char* Name;
    QStringList Command; // the program and its arguments
    bool Tiling;         // it places and sizes every window itself
    bool NeedsBus;       // it starts only within a D-Bus session
    bool Themed;         // it takes its theme from a configuration of the desktop's own (openbox)
    // It restores a window that started maximised to its normal frame by itself: it answers the
    // request for the frame's extents, and keeps the normal geometry that the window asked for.
    bool RestoresAlone;
};
// The window managers that the placement is tried under; openbox first, the desktop's default.
const std::vector<TWindowManager>& WindowManagers();
const TWindowManager& Openbox();
// As a test's name shows it.
void PrintTo(const TWindowManager& manager, std::ostream* os);

// The tools that a desktop with the window manager needs and that are missing from PATH, by
// name; empty when all are there.
QStringList MissingTools(const TWindowManager& manager);

class TDesktop {
public:
    explicit TDesktop(const TWindowManager& manager);
    ~TDesktop();
    TDesktop(const TDesktop&) = delete;
    TDesktop& operator=(const TDesktop&) = delete;

    // Empty when the server and the window manager run; else what failed.
    const QString& Error() const { return error_; }
    // Runs an X tool on this display and gives its standard output.
    QString Run(const QString& tool, const QStringList& args) const;
    QProcessEnvironment Environment() const;
    qint64 ManagerProcess() const { return manager_.processId(); }
    // Whether a window manager runs on the desktop now.
    bool Managed() const;
    // Starts the window manager again if it has ended since; false when it cannot be started.
    bool KeepManaged();
    // The area that a maximised frame covers: the screen less the window manager's panels.
    QRect WorkArea() const;
    // Gives a themed window manager the theme, as a user who picks another does; false when it
    // cannot be told.
    bool SetTheme(const QString& theme) const;

private:
    bool StartBus();
    bool StartManager();

    const TWindowManager& wm_;
    QTemporaryDir config_; // the window manager's home, and a themed one's configuration
    QProcess server_;
    QProcess bus_;
    QString busAddress_;
    QProcess manager_;
    QString display_;
    QString error_;
};

// The geometries of a top-level window: its frame, as the window manager reports it, and its client area.
struct TWindowGeometry {
    QRect Frame;
    QRect Client;
    bool operator==(const TWindowGeometry&) const = default;
};
// As a failed expectation shows it.
void PrintTo(const TWindowGeometry& g, std::ostream* os);

class TFolioset {
public:
    // Starts Folioset on the desktop with its own hive in hiveDir and the demo's Jw_cad settings.
    TFolioset(TDesktop& desktop, const QString& hiveDir);
    ~TFolioset();
    TFolioset(const TFolioset&) = delete;
    TFolioset& operator=(const TFolioset&) = delete;

    // The main window's id; empty when it did not show.
    const QString& MainWindow() const { return main_; }
    qint64 Process() const { return program_.processId(); }
    // The ids of the program's top-level windows that the window manager lists.
    QStringList Windows() const;
    // The window's title as the window manager reads it (_NET_WM_NAME).
    QString Title(const QString& window) const;
    // The program's window with the title, once it shows; empty when none does.
    QString WindowTitled(const QString& title) const;
    // The window's client area on the screen now.
    QRect ClientArea(const QString& window) const;
    // The window's geometry now; none while the window manager publishes no frame extents.
    TWindowGeometry Geometry(const QString& window) const;
    // The window's geometry once it is as expected, else the last one read when the wait ends.
    TWindowGeometry GeometryWhen(const QString& window, const std::function<bool(const TWindowGeometry&)>& expected) const;
    bool IsMaximized(const QString& window) const;
    // Asks the window manager to maximise the window, or to restore it.
    void RequestMaximized(const QString& window, bool maximized) const;
    // Asks so and waits until the window is so.
    bool SetMaximized(const QString& window, bool maximized) const;
    // Asks the window manager to put the frame's top-left corner at the point and to give the
    // client area the size, as a user's drag does.
    void MoveResize(const QString& window, const QPoint& frameAt, const QSize& client) const;
    // Types keys into the window as a user does: xdotool key names.
    void Keys(const QString& window, const QStringList& keys) const;
    // Closes the window through the window manager.
    void Close(const QString& window) const;
    // Closes the main window through the window manager and waits for the program to end;
    // its exit code, or -1 when it did not end.
    int Quit();

private:
    const TDesktop& desktop_;
    QProcess program_;
    QString main_;
};

// The screen as it shows now.
QImage GrabScreen(const TDesktop& desktop);

} // namespace desktop
