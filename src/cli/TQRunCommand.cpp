// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQRunCommand.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QScopeGuard>

#include "cli/TQCommandErrorPresenter.h"
#include "cli/TQCommandSession.h"
#include "cli/TQItemDescriptions.h"
#include "cli/TQLogCommand.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "core/TQServiceProvider.h"
#include "core/TQTerminalText.h"
#include "core/TQTerminationSignals.h"
#include "core/TQWorkspace.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQItemsNotifications.h"
#include "engine/TQLoginRunRecorder.h"
#include "model/DBLoginItem.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "store/TQObjectID.h"
#include "system/TQHiddenLaunchWatcher.h"

using namespace TQItemsNotifications;

namespace {

const QString Follow = QStringLiteral("follow");

// Turns the run's notifications into one line per item.
class RunReport : public QObject {
public:
    explicit RunReport(TQCommandSession& session)
        : m_session(session) {}

    // Whether the run told of its items; without it, it found none or could not read them.
    bool heardItems() const { return m_heardItems; }
    // The error of a run that could not read its items; null otherwise.
    TQError readError() const { return m_readError; }

    void observe(const void* sender) {
        TQNotificationCenter* center = tq::notificationCenter();
        // The names' column width, from the names the run tells before its first item.
        center->addObserver(this, ExecutionWillStart, sender, [this](const TQNotification& n) {
            std::optional<QStringList> names = TQItemsNotifications::itemDisplayNames(n.userInfo);
            if (!names)
                return;
            m_heardItems = true;
            for (QString& name : *names)
                name = TQTerminalText::visible(name);
            m_width = TQItemDescriptions::nameWidth(*names);
        });
        center->addObserver(this, ExecutionDidEnd, sender, [this](const TQNotification& n) {
            if (const std::optional<TQError> error = TQItemsNotifications::readError(n.userInfo))
                m_readError = *error;
        });
        center->addObserver(this, ItemExecutionWasSkipped, sender, [this](const TQNotification& n) {
            const TQExecutionRefusal refusal = TQItemsNotifications::refusal(n.userInfo);
            const QString path = TQItemsNotifications::itemPath(n.userInfo);
            const bool missing = path.isEmpty() || !QFileInfo::exists(path);
            QJsonObject details{
                {QStringLiteral("reason"), TQItemDescriptions::refusalCode(refusal.reason, missing)}};
            if (refusal.reason == TQExecutionRefusal::Condition)
                details.insert(QStringLiteral("condition"), refusal.conditionName);
            print(n, QStringLiteral("skipped"),
                  TQRunCommand::tr("skipped: %1").arg(TQItemDescriptions::refusalText(refusal, missing)),
                  details);
        });
        center->addObserver(this, ItemExecutionDidFail, sender, [this](const TQNotification& n) {
            ++m_failed;
            m_failedIDs.insert(itemID(n));
            const TQError error = TQItemsNotifications::error(n.userInfo);
            print(n, QStringLiteral("failed"),
                  TQRunCommand::tr("failed: %1").arg(TQCommandErrorPresenter::visibleText(error)),
                  {{QStringLiteral("error"), TQCommandErrorPresenter::text(error)}});
        });
        center->addObserver(this, ItemExecutionDidEnd, sender, [this](const TQNotification& n) {
            if (m_failedIDs.contains(itemID(n)))
                return;
            const QList<Wait> waits = TQItemsNotifications::waits(n.userInfo);
            const QString text = waitsText(waits);
            print(n, QStringLiteral("started"),
                  text.isEmpty() ? TQRunCommand::tr("started") : TQRunCommand::tr("started (%1)").arg(text),
                  waits.isEmpty() ? QJsonObject()
                                  : QJsonObject{{QStringLiteral("waits"), waitsArray(waits)}});
        });
    }

    int failed() const { return m_failed; }
    QJsonArray items() const { return m_items; }

    ~RunReport() override { tq::notificationCenter()->removeObserver(this); }

private:
    static QJsonArray waitsArray(const QList<Wait>& waits) {
        QJsonArray array;
        for (const Wait& wait : waits) {
            array.append(QJsonObject{{QStringLiteral("for"), wait.kind},
                                     {QStringLiteral("result"), wait.result},
                                     {QStringLiteral("milliseconds"), wait.milliseconds}});
        }
        return array;
    }

    // "waited 5.0 s, for the network 1.2 s": what the item's turn waited for, and how it ended.
    static QString waitsText(const QList<Wait>& waits) {
        QStringList parts;
        for (const Wait& wait : waits) {
            const QString& kind = wait.kind;
            const QString& result = wait.result;
            const QString seconds = QString::number(wait.milliseconds / 1000.0, 'f', 1);
            const QString what = kind == QLatin1String("tray")      ? TQRunCommand::tr("the tray")
                                 : kind == QLatin1String("network") ? TQRunCommand::tr("the network")
                                                                    : QString();
            if (what.isEmpty())
                parts.append(TQRunCommand::tr("waited %1 s").arg(seconds));
            else if (result == QLatin1String("limit-passed"))
                parts.append(TQRunCommand::tr("%1 did not come within %2 s").arg(what, seconds));
            else if (result == QLatin1String("no-service"))
                parts.append(TQRunCommand::tr("nothing tells about %1, so no wait").arg(what));
            else
                parts.append(TQRunCommand::tr("waited %1 s for %2").arg(seconds, what));
        }
        return parts.join(QStringLiteral(", "));
    }

    static TQObjectID itemID(const TQNotification& n) { return TQItemsNotifications::itemID(n.userInfo); }

    // Every item of the run ends in one line, in the run's order: the lines count the positions.
    void print(const TQNotification& n, const QString& result, const QString& verdict, QJsonObject details) {
        const int position = ++m_printed;
        if (m_session.isJson()) {
            details.insert(QStringLiteral("position"), position);
            details.insert(QStringLiteral("name"), TQItemsNotifications::itemDisplayName(n.userInfo));
            details.insert(QStringLiteral("result"), result);
            m_items.append(details);
            return;
        }
        m_session.out() << QStringLiteral("%1  %2  %3")
                               .arg(position, 3)
                               .arg(
                                   TQTerminalText::visible(TQItemsNotifications::itemDisplayName(n.userInfo)),
                                   -m_width)
                               .arg(verdict)
                        << Qt::endl;
    }

    TQCommandSession& m_session;
    QSet<TQObjectID> m_failedIDs;
    QJsonArray m_items;
    TQError m_readError;
    int m_width = 0;
    int m_failed = 0;
    int m_printed = 0;
    bool m_heardItems = false;
};

// The run's report is complete: whoever reads the output (a pipe, a terminal) is let go, while the windows
// of the items started hidden are still minimised as they appear.
void finishWatchingHiddenItems(TQCommandSession& session) {
    if (!TQHiddenLaunchWatcher::exists())
        return;
    TQHiddenLaunchWatcher& watcher = TQHiddenLaunchWatcher::instance();
    if (watcher.isIdle())
        return;
    session.out().flush();
    session.err().flush();
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        close(null);
    }
    watcher.waitUntilIdle(TQHiddenLaunchWatcher::WatchMilliseconds + 1000);
}

// Until each started program has ended or run for its whole follow period, or until the user interrupts.
void followStartedPrograms(TQLoginRunRecorder* recorder) {
    // What the programs told during the run's last moments is taken in first: all may have ended.
    QCoreApplication::processEvents();
    if (!recorder || !recorder->isFollowing())
        return;
    QEventLoop loop;
    QObject::connect(recorder, &TQLoginRunRecorder::followingDidEnd, &loop, &QEventLoop::quit);
    TQTerminationSignals interrupts;
    QObject::connect(&interrupts, &TQTerminationSignals::terminationRequested, &loop, &QEventLoop::quit);
    loop.exec();
    recorder->finish();
}

} // namespace

void TQRunCommand::addOptions(QCommandLineParser& parser) const {
    parser.addOption({Follow, tr("Waits until each started program has ended or has run for %1 seconds, then "
                                 "shows the run as \"dawnly log\" does, with how each program ended.")
                                  .arg(DawnlyDefaults::LoginReportFollowMilliseconds / 1000)});
}

QString TQRunCommand::summary() const {
    return tr("Runs the items once, exactly as at login, and reports what each did: started, skipped and "
              "why, or failed. Exits with 1 when an item failed.");
}

// The processes and the applications' list are read while the store opens, not before the first item.
void TQRunCommand::prepare(const QCommandLineParser&) {
    // The run's services are the model's, which replace the process's first ones once it exists.
    TQServiceProvider* services = tq::modelController()->serviceProvider();
    if (services->debuggingOptions().canExecuteApplicationItems() && services->workspace())
        services->workspace()->prepareForRun();
}

// The report takes the items' names and positions from the run's notifications: only the run's thread
// reads the items.
int TQRunCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    const std::shared_ptr<TQLoginItemsController> group = tq::modelController()->applicationGroupController();
    // The run needs no autostart list: a handler without providers.
    TQApplicationItemsHandler handler;
    RunReport report(session);
    report.observe(&handler);
    // Without --follow this run's report ends with the command: nobody would hear of a normal launch's
    // window. The application that serves the command line keeps watching for its own runs.
    const bool watched = TQHiddenLaunchWatcher::firstWindowsWatched();
    TQHiddenLaunchWatcher::setFirstWindowsWatched(watched && parser.isSet(Follow));
    const auto restore = qScopeGuard([watched] { TQHiddenLaunchWatcher::setFirstWindowsWatched(watched); });
    const bool started = handler.startExecutingItemsWithoutReading();
    const bool runAllowed = tq::serviceProvider()->debuggingOptions().canExecuteApplicationItems();
    // A run the debugging options prevent reads no items: whether there are any is read here.
    const std::optional<QList<DBLoginItem*>> items =
        runAllowed && started ? std::optional<QList<DBLoginItem*>>(QList<DBLoginItem*>())
        : group               ? group->items()
                              : std::nullopt;
    if (!items) {
        handler.invalidate();
        return session.fail(Failure, tr("Could not read the items from the store."));
    }
    if (!runAllowed && !session.isJson())
        session.out() << tr("The debugging options prevent the login run; nothing was opened.") << Qt::endl;
    handler.waitUntilOperationsAreFinished();
    handler.invalidate();
    if (!report.readError().isNull())
        return session.fail(Failure, tr("Could not read the items from the store."), report.readError());
    const bool noItems = !started || (runAllowed ? !report.heardItems() : items->isEmpty());
    if (noItems && !session.isJson())
        session.out() << tr("No items.") << Qt::endl;
    QJsonObject result{{QStringLiteral("runAllowed"), runAllowed},
                       {QStringLiteral("items"), report.items()},
                       {QStringLiteral("failed"), report.failed()}};
    if (parser.isSet(Follow)) {
        session.out().flush();
        followStartedPrograms(handler.loginRunRecorder());
        const QJsonObject run = handler.loginRunRecorder()->currentRun();
        if (session.isJson())
            result.insert(QStringLiteral("report"), run);
        else if (!run.isEmpty())
            session.out() << Qt::endl << TQLogCommand::runText(run);
    }
    if (session.isJson())
        session.printJson(result);
    // After the report: hidden items' windows are still being watched, with the readers let go.
    finishWatchingHiddenItems(session);
    // What the launched programs told meanwhile goes into the login report before it is saved.
    QCoreApplication::processEvents();
    return report.failed() > 0 ? Failure : Success;
}
