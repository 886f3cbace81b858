#include "app/TQAppDelegate.h"
#include "app/TQApplication.h"
#include "app/TQSingleInstance.h"
#include "cli/TQCommandLine.h"
#include "cli/TQRunningApplication.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConsoleSink.h"
#include "core/TQConveniences.h"
#include "core/TQCrashReporter.h"
#include "core/TQLogging.h"
#include "core/TQServiceProvider.h"
#include "core/TQTerminationSignals.h"
#include "core/TQTranslations.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQXkbKeyboardState.h"
#include "ui/TQColorScheme.h"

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
    TQTranslations::install();
    TQLogging::setDefaultSink(std::make_shared<TQConsoleSink>(TQConsoleSink::Destination::StandardError));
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

int activateRunningApplication(const QVariantMap& activation) {
    QString error;
    if (TQRunningApplication::activate(activation, &error))
        return 0;
    QTextStream(stderr) << QCoreApplication::translate("main", "dawnly: Dawnly is running already, but it "
                                                               "did not come forward: %1")
                               .arg(error)
                        << Qt::endl;
    return 1;
}

int runApplication(int argc, char** argv) {
    // Without a display (a console login, a remote shell) the application still runs its login work, and
    // ends with it.
    const bool headless = qEnvironmentVariableIsEmpty("DISPLAY") &&
                          qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                          qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // The platform plugin takes the startup id from the environment; a second start passes it on.
    const QVariantMap activation = TQRunningApplication::platformData();
    TQApplication app(argc, argv);
    TQTranslations::install();
    TQAppDelegate::initialize();
    // Before anything touches the store: a second start only brings the first one forward.
    TQSingleInstance instance;
    const TQSingleInstance::Claim claim = instance.claim();
    if (claim == TQSingleInstance::Claim::HeldByAnother) {
        const int status = activateRunningApplication(activation);
        TQLogging::shutdown();
        return status;
    }
    TQCrashReporter::install(tq::serviceProvider()->applicationSupportFolder());
    installDesktopServices();
    TQColorScheme::apply(tq::userDefaults().colorScheme());
    int status = 0;
    {
        TQAppDelegate delegate;
        delegate.setWindowsEnabled(!headless);
        delegate.setSingleInstance(claim == TQSingleInstance::Claim::Owned);
        instance.setDelegate(&delegate);
        TQTerminationSignals terminationSignals;
        QObject::connect(&terminationSignals, &TQTerminationSignals::terminationRequested, &delegate,
                         [&delegate] { delegate.terminate(TQAppDelegate::Termination::Signal); });
        QObject::connect(&app, &QGuiApplication::lastWindowClosed, &delegate, [&delegate] {
            if (delegate.applicationShouldTerminateAfterLastWindowClosed())
                delegate.terminate(TQAppDelegate::Termination::LastWindowClosed);
        });
        // The session is ending: what is unsaved is saved now, before the session manager's signal.
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &delegate,
                         [&delegate] { delegate.applicationShouldTerminate(); });
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                         &TQAppDelegate::applicationWillTerminate);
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
