/*
 * Sets up GoogleMock, Qt and the network parts, then runs the tests, or fails at once if
 * InitWinsock or InitPacketPool does not succeed.
 */
#include "common/net/WinSocket.h"
#include "shell/widgets/Fonts.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Read when QApplication is constructed, so it must be set before; no display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setDesktopSettingsAware(false);
    const QApplication application(argc, argv);
    // Tests close the client's windows, which must not make Qt quit the application.
    QApplication::setQuitOnLastWindowClosed(false);
    UseOneFontForHangulAndLatin(); // As the program does.
    return InitWinsock() && InitPacketPool() ? RUN_ALL_TESTS() : EXIT_FAILURE;
}
