// screen-grab: writes a picture of the whole X display (the demo's VNC display, say) to a PNG file, so that
// the screens the demo shows can be looked at without a VNC viewer.
//   DISPLAY=:17 screen-grab station.png

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen-grab FILE.png\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "screen-grab: could not grab the display\n");
        return 1;
    }
    return 0;
}
