#include "app/TQAppDelegate.h"
#include "app/TQApplication.h"
#include "cli/TQCommandLine.h"
#include "core/TQLogging.h"
#include "core/TQTerminationSignals.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQXkbKeyboardState.h"

#include <spdlog/sinks/stdout_sinks.h>

#include <QTimer>

#include <cstdio>

namespace {

void installDesktopServices() {
    TQDesktopWorkspace::install();
    TQXkbKeyboardState::install();
}

// A command runs without windows and without a display; its log lines go to standard error.
int runCommandLine(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TQApplication::applyIdentity();
    TQLogging::setDefaultSink(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    TQAppDelegate::initialize();
    installDesktopServices();
    int status = 0;
    {
        QTextStream out(stdout);
        QTextStream err(stderr);
        TQCommandLine commandLine;
        status = commandLine.exec(app.arguments(), out, err);
    }
    TQLogging::shutdown();
    return status;
}

int runApplication(int argc, char** argv) {
    // Without a display (a console login, a remote shell) the application still runs its login work.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    TQApplication app(argc, argv);
    TQAppDelegate::initialize();
    installDesktopServices();
    int status = 0;
    {
        TQAppDelegate delegate;
        // The store is saved before the application ends; a failed save keeps it running.
        const auto terminate = [&delegate] {
            if (delegate.applicationShouldTerminate())
                QCoreApplication::quit();
        };
        TQTerminationSignals terminationSignals;
        QObject::connect(&terminationSignals, &TQTerminationSignals::terminationRequested, &app, terminate);
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                         &TQAppDelegate::applicationWillTerminate);
        // No window keeps the application open yet: it ends once its login work is done.
        QObject::connect(&delegate, &TQAppDelegate::initialWorkFinished, &app, terminate);
        QTimer::singleShot(0, &delegate, &TQAppDelegate::applicationDidFinishLaunching);
        status = app.exec();
    }
    TQLogging::shutdown();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (TQCommandLine::isCommandLine(arguments))
        return runCommandLine(argc, argv);
    return runApplication(argc, argv);
}
