/*
 * Runs the sandbox from the command line: it reads the data folder, sets up the cluster with the
 * demo content, prints how to reach it and waits for the signal to stop.
 */
#include "common/util/Settings.h"
#include "sandbox/Sandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
{
    const std::function<void()> waitForSignal = platform::CatchTermination();
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(VORN_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for a cluster's game servers and databases, on this machine only.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption data("data", "Where the demo world is kept; it is made there on first use.", "DIR");
    parser.addOption(data);
    parser.process(application);
    // showHelp ends the process, so the code below can count on a folder.
    if (!parser.isSet(data))
        parser.showHelp(EXIT_FAILURE);

    try
    {
        const Settings usual;
        // Lives to the end of the try block, so the cluster is there for as long as the wait
        // lasts.
        const sandbox::Sandbox cluster(parser.value(data), sandbox::Content::Demo,
                                       {usual.preServerPort, usual.worldRankingLivePort, usual.worldRankingTestPort});
        // "ready" comes last and is flushed at once, so a program reading this output can wait for
        // it.
        std::cout << "Deployment file: " << cluster.DeploymentPath().toStdString() << "\n"
                  << "Log in as one of these; the password is the name:\n"
                  << "  admin    Administrator\n"
                  << "  gm       Gamemaster\n"
                  << "  monitor  Monitor\n"
                  << "ready" << std::endl;
        waitForSignal();
    }
    catch (const std::exception& error)
    {
        std::cerr << "vorn-sandbox: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
