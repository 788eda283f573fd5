// Writes the X display's whole screen to a PNG file:  desktop_grab FILE
// The desktop tests look at the program as a user sees it, frame and all.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: desktop_grab FILE\n");
        return 2;
    }
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "desktop_grab: the screen could not be written to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
