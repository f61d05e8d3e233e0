// Rule test programs run with a core application only: no display platform, no widget, as the rules run below
// the screens. Their event loop still delivers timers, sockets and serial ports.
#include <gmock/gmock.h>
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
