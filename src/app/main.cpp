#include "app/TQAppDelegate.h"
#include "app/TQApplication.h"
#include "core/TQLogging.h"
#include "core/TQTerminationSignals.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQXkbKeyboardState.h"

#include <QTimer>

int main(int argc, char** argv) {
    // Without a display (a console login, a remote shell) the application still runs its login work.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    TQApplication app(argc, argv);
    TQAppDelegate::initialize();
    TQDesktopWorkspace::install();
    TQXkbKeyboardState::install();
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
