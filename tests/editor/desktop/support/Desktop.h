#pragma once
// A desktop of the tests' own: an X server (Xvfb) on a free display with a window manager
// (openbox), and Folioset started on it as a user starts it, closed through the window
// manager. Every wait is a bounded poll.
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

namespace desktop {

// Polls the condition every 50 ms for at most the timeout; true when it held.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000);

// The tools the desktop needs that are missing from PATH, by name; empty when all are there.
QStringList MissingTools();

class TDesktop {
public:
    TDesktop();
    ~TDesktop();
    TDesktop(const TDesktop&) = delete;
    TDesktop& operator=(const TDesktop&) = delete;

    // Empty when the server and the window manager run; else what failed.
    const QString& Error() const { return error_; }
    // Runs an X tool on this display and gives its standard output.
    QString Run(const QString& tool, const QStringList& args) const;
    QProcessEnvironment Environment() const;

private:
    QProcess server_;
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
    TFolioset(const TDesktop& desktop, const QString& hiveDir);
    ~TFolioset();
    TFolioset(const TFolioset&) = delete;
    TFolioset& operator=(const TFolioset&) = delete;

    // The main window's id; empty when it did not show.
    const QString& MainWindow() const { return main_; }
    // The ids of the program's top-level windows that the window manager lists.
    QStringList Windows() const;
    // The window's title as the window manager reads it (_NET_WM_NAME).
    QString Title(const QString& window) const;
    // The window's geometry once it has stayed the same for a while.
    TWindowGeometry SettledGeometry(const QString& window) const;
    bool IsMaximized(const QString& window) const;
    // Asks the window manager to maximise the window, or to restore it, and waits until it is so.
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
