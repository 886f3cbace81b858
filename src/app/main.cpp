#include "app/TQAppDelegate.h"
#include "app/TQApplication.h"
#include "core/TQLogging.h"
#include "core/TQTerminationSignals.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQXkbKeyboardState.h"

#include <QTimer>

#include <cstdlib>

int main(int argc, char** argv) {
    // Without a display (a console login, a remote shell) the application still runs its login work.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    TQApplication app(argc, argv);
    TQAppDelegate::initialize();
    TQDesktopWorkspace::install();
    TQXkbKeyboardState::install();
    TQTerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TQTerminationSignals::terminationRequested, &app,
                     &QCoreApplication::quit);
    int status = 0;
    {
        TQAppDelegate delegate;
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                         &TQAppDelegate::applicationWillTerminate);
        QTimer::singleShot(0, &delegate, [&delegate] {
            delegate.applicationDidFinishLaunching();
            // No window keeps the application open yet.
            QCoreApplication::quit();
        });
        status = app.exec();
    }
    TQLogging::shutdown();
    return status;
}
