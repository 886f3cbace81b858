// SPDX-License-Identifier: GPL-3.0-or-later
// The windowed application, started by the dawnly program when it is given no command.

#include <QTimer>

#include "app/TQAppDelegate.h"
#include "app/TQApplication.h"
#include "app/TQFollowTail.h"
#include "app/TQProcessSetup.h"
#include "app/TQSingleInstance.h"
#include "cli/TQRunningApplication.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQCrashReporter.h"
#include "core/TQLogging.h"
#include "core/TQServiceProvider.h"
#include "core/TQTerminationSignals.h"
#include "core/TQTranslations.h"
#include "engine/TQLoginRunRecorder.h"
#include "system/TQApplicationBundle.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQLoginGuard.h"
#include "system/TQSessionKeyboardState.h"
#include "system/TQSystemSessionState.h"
#include "ui/framework/TQColorScheme.h"

namespace {

void installDesktopServices() {
    TQDesktopWorkspace::install();
    TQSessionKeyboardState::install();
    TQSystemSessionState::install();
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
    TQProcessSetup::initialize();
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
    TQTerminationSignals terminationSignals;
    std::unique_ptr<TQLoginRunRecorder> following;
    {
        TQAppDelegate delegate;
        delegate.setWindowsEnabled(!headless);
        delegate.setLoginStart(app.arguments().contains(QLatin1String(TQLoginGuard::LoginOption)));
        delegate.setSingleInstance(claim == TQSingleInstance::Claim::Owned);
        instance.setDelegate(&delegate);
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
        following = delegate.takeFollowingRecorder();
        instance.setDelegate(nullptr);
        if (following)
            instance.release();
    }
    TQFollowTail(std::move(following)).exec(terminationSignals);
    TQLogging::shutdown();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    TQApplicationBundle::takeExecutableFromEnvironment();
    return runApplication(argc, argv);
}
