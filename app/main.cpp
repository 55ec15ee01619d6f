#include "app/VornAdminToolApp.h"
#include "shell/widgets/Fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

namespace
{

/// Answers --help and --version, which need no display, and gives the path of the deployment file.
QString ReadCommandLine(int argc, char** argv)
{
    const QCoreApplication console(argc, argv);
    QCoreApplication::setApplicationVersion(VORN_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription("The game masters' client for the server cluster.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption deployment("deployment",
                                        "The installation's settings; deployment.ini beside the program by default.",
                                        "FILE", QCoreApplication::applicationDirPath() + "/deployment.ini");
    parser.addOption(deployment);
    parser.process(console);
    return parser.value(deployment);
}

} // namespace

int main(int argc, char** argv)
{
    Settings settings{.deployment = LoadDeployment(ReadCommandLine(argc, argv))};
    SetGameCodePage(settings.deployment.codePage);

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    UseOneFontForHangulAndLatin();
    // Also for the boxes and file choosers that have no window of ours as their owner.
    QApplication::setWindowIcon(QIcon(":/icon.png"));
    QGuiApplication::setDesktopFileName("VornAdminTool");

    CVornAdminToolApp app;
    if (!app.InitInstance(std::move(settings)))
        return EXIT_FAILURE;
    // Unlike quit, exit asks no window whether it wants to close.
    QObject::connect(&app.GetMainWindow(), &QDialog::finished, [] { QCoreApplication::exit(); });
    return QApplication::exec();
}
