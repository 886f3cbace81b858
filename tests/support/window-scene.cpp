// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Dawnly as the desktop would, then does what a user would to bring windows forward, so that
// the screenshots and the placement tests see them: window-scene SCENE..., each SCENE one of
// preferences-general, preferences-appearance, preferences-ignored-items, welcome, welcome-news, about,
// errors, last-login, add-application, main-window (the main window alone), items-inspector, system-items
// and feedback, opened in that order (about waits for its answer), in the session's language as the
// application itself. Once they are all on the screen it prints "window-scene: shown".

#include <cstdio>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/TQAppDelegate.h"
#include "app/TQApplication.h"
#include "app/TQProcessSetup.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQTranslations.h"
#include "engine/TQNewsHandler.h"
#include "system/TQDesktopWorkspace.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQColorScheme.h"
#include "ui/framework/TQWindowsController.h"

namespace {

// The keys are ISO dates, so the key order a QVariantMap keeps is date order too: 2026-11-02 comes
// before 2026-12-01.
const QVariantMap News{
    {QStringLiteral("2026-11-02"),
     QStringLiteral("Dawnly 1.0 is out. Thank you to everyone who tried the previews and told us what "
                    "was missing.")},
    {QStringLiteral("2026-12-01"),
     QStringLiteral("Dawnly 1.1 opens hidden items without a flash of their windows, and the autostart "
                    "panel tells why an entry cannot be imported.")},
};

bool showScene(const QString& scene, TQAppDelegate& delegate) {
    TQWindowsController* windows = delegate.windowsController();
    using Pane = TQWindowsController::PreferencesPane;
    if (scene == QLatin1String("preferences-general"))
        windows->showPreferencesPaneWithSelector(Pane::General);
    else if (scene == QLatin1String("preferences-appearance"))
        windows->showPreferencesPaneWithSelector(Pane::Appearance);
    else if (scene == QLatin1String("preferences-ignored-items"))
        windows->showPreferencesPaneWithSelector(Pane::IgnoredItems);
    else if (scene == QLatin1String("welcome"))
        windows->showWelcomeWindow();
    else if (scene == QLatin1String("about"))
        delegate.performAction(TQActionNames::ShowAboutPanel);
    else if (scene == QLatin1String("welcome-news"))
        windows->updateWelcomeWindowWithNews(TQNewsHandler::newsMessageFromNews(News), true);
    else if (scene == QLatin1String("last-login"))
        windows->showLastLoginWindow();
    else if (scene == QLatin1String("add-application"))
        windows->showAddApplicationWindow();
    // A panel may have opened by itself (a new autostart entry, the inspector left open).
    else if (scene == QLatin1String("items-inspector") && !windows->isItemsInspectorPanelVisible())
        windows->toggleItemsInspectorPanel();
    else if (scene == QLatin1String("system-items") && !windows->isSystemItemsPanelVisible())
        windows->toggleSystemItemsPanel();
    else if (scene == QLatin1String("errors") && !windows->isErrorsPanelVisible())
        windows->toggleErrorsPanel();
    else if (scene == QLatin1String("items-inspector") || scene == QLatin1String("system-items") ||
             scene == QLatin1String("errors"))
        return true;
    else if (scene == QLatin1String("feedback"))
        delegate.performAction(TQActionNames::ShowSupportFeedbackWindow);
    else if (scene != QLatin1String("main-window"))
        return false;
    return true;
}

// Every window shown is exposed and framed by the window manager.
bool allShown() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isWindow() && window->windowHandle() &&
            (!window->windowHandle()->isExposed() || window->frameGeometry() == window->geometry()))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    TQApplication app(argc, argv);
    const QStringList scenes = app.arguments().mid(1);
    TQProcessSetup::initialize();
    TQTranslations::install();
    TQDesktopWorkspace::install();
    TQColorScheme::apply(tq::userDefaults().colorScheme());
    TQAppDelegate delegate;
    // The errors come from opening the items, which only the session's start at login does.
    delegate.setLoginStart(scenes.contains(QLatin1String("errors")) ||
                           scenes.contains(QLatin1String("last-login")));
    QTimer shown;
    QObject::connect(&delegate, &TQAppDelegate::initialWorkFinished, &delegate, [&] {
        for (const QString& scene : scenes) {
            if (!showScene(scene, delegate)) {
                std::fprintf(stderr, "window-scene: unknown scene %s\n", qPrintable(scene));
                delegate.terminate(TQAppDelegate::Termination::UserQuit);
                return;
            }
        }
        shown.start(50);
    });
    QObject::connect(&shown, &QTimer::timeout, &delegate, [&] {
        if (!allShown())
            return;
        shown.stop();
        std::printf("window-scene: shown\n");
        std::fflush(stdout);
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                     &TQAppDelegate::applicationWillTerminate);
    QTimer::singleShot(0, &delegate, &TQAppDelegate::applicationDidFinishLaunching);
    return app.exec();
}
