// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQLoginRunRecorder.h"

#include <algorithm>
#include <cmath>

#include <QDateTime>
#include <QFileInfo>
#include <QUuid>

#include "core/TQConveniences.h"
#include "core/TQLaunchNotifications.h"
#include "core/TQNotificationCenter.h"
#include "core/TQServiceProvider.h"
#include "engine/TQItemsNotifications.h"
#include "model/TQExecutionRefusal.h"
#include "system/TQRunningApplications.h"
#include "system/TQSessionAutostart.h"

// Builds the record of a run from notifications. Item notifications supply the decisions, and
// process notifications are tied to items through the process ID noted at launch. m_running holds
// from a run's start to its end; after that m_following holds until each started program has ended
// or outlived its follow period, or the follow is cut short. Times are offsets from m_start on the
// monotonic clock. Item pointers and references lead into m_items, and changes reach the disk
// through one delayed save, which writes only runs that have ended.
TQ_DEFINE_LOGGER(TQLoginRunRecorder)

namespace {

namespace Launch = TQLaunchNotifications;
namespace Items = TQItemsNotifications;

// A coalesced save: the windows and ends of a run's programs come in bursts.
constexpr int SaveDelayMilliseconds = 300;

qint64 timeOf(const TQNotification& n) {
    // Without a time in the notification, the moment of its handling is used. Both are nanoseconds
    // on the monotonic clock, so a change of the system time does not disturb the offsets.
    return Launch::time(n.userInfo).value_or(Launch::monotonicNow());
}

qint64 pidOf(const TQNotification& n) {
    return Launch::processID(n.userInfo);
}

QString key(const char* name) {
    return QString::fromLatin1(name);
}

QJsonObject sessionEntryObject(const TQSessionAutostart::Entry& entry) {
    QJsonObject object{{key("file"), entry.fileName},
                       {key("path"), entry.path},
                       {key("name"), entry.name},
                       {key("decision"), entry.decision == TQSessionAutostart::Decision::Starts
                                             ? key("starts")
                                             : key("skipped")}};
    // Optional keys are left out when empty or false, so that a reader can tell them by their
    // presence and the record stays small.
    if (!entry.reason.isEmpty())
        object.insert(key("reason"), entry.reason);
    if (!entry.detail.isEmpty())
        object.insert(key("detail"), entry.detail);
    if (entry.isDawnly)
        object.insert(key("dawnly"), true);
    if (entry.takenOverByDawnly)
        object.insert(key("takenOver"), true);
    if (!entry.overrides.isEmpty())
        object.insert(key("overrides"), entry.overrides);
    return object;
}

} // namespace

TQLoginRunRecorder::TQLoginRunRecorder(const void* sender, QString reportPath, QObject* parent)
    : QObject(parent)
    , m_sender(sender)
    , m_report(std::move(reportPath)) {
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SaveDelayMilliseconds);
    connect(&m_saveTimer, &QTimer::timeout, this, &TQLoginRunRecorder::save);
    // No interval is set here: follow() gives one at each start, for the program whose period ends
    // next.
    m_followTimer.setSingleShot(true);
    connect(&m_followTimer, &QTimer::timeout, this, &TQLoginRunRecorder::follow);
    // Comes last, since a notification may use both timers as soon as the observers are
    // registered.
    observe();
}

TQLoginRunRecorder::~TQLoginRunRecorder() {
    // Observers go before finish(), which may itself post a notification; none may reach this
    // object while it is being destroyed.
    tq::notificationCenter()->removeObserver(this);
    finish();
}

QString TQLoginRunRecorder::originName(Origin origin) {
    switch (origin) {
    case Origin::Login:
        return key("login");
    case Origin::ExecuteNow:
        return key("execute-now");
    case Origin::Command:
        break;
    }
    // Command arrives here through its break, as would a value outside the enumeration.
    return key("command");
}

void TQLoginRunRecorder::observe() {
    TQNotificationCenter* center = tq::notificationCenter();
    auto on = [this, center](const QString& name, const void* sender,
                             void (TQLoginRunRecorder::*handler)(const TQNotification&)) {
        center->addObserver(this, name, sender,
                            [this, handler](const TQNotification& n) { (this->*handler)(n); });
    };
    // The five notifications of the run and its items are tied to m_sender. The process
    // notifications below are registered with a null sender, so it is the path and the process ID
    // that decide whether they belong to this run.
    on(Items::ExecutionWillStart, m_sender, &TQLoginRunRecorder::runWillStart);
    on(Items::ExecutionDidEnd, m_sender, &TQLoginRunRecorder::runDidEnd);
    on(Items::ItemExecutionWasSkipped, m_sender, &TQLoginRunRecorder::itemWasSkipped);
    on(Items::ItemExecutionWillStart, m_sender, &TQLoginRunRecorder::itemWillStart);
    on(Items::ItemExecutionDidFail, m_sender, &TQLoginRunRecorder::itemDidFail);
    on(Launch::ProcessDidStart, nullptr, &TQLoginRunRecorder::processDidStart);
    on(Launch::ProcessWindowDidAppear, nullptr, &TQLoginRunRecorder::processWindowDidAppear);
    on(Launch::ProcessShowedNoWindow, nullptr, &TQLoginRunRecorder::processShowedNoWindow);
    on(Launch::ProcessCannotBeHidden, nullptr, &TQLoginRunRecorder::processCannotBeHidden);
    on(Launch::ProcessDidExit, nullptr, &TQLoginRunRecorder::processDidExit);
}

// Milliseconds since the run's start, to the microsecond.
double TQLoginRunRecorder::offset(qint64 time) const {
    // Nanoseconds are rounded to whole microseconds and then given in milliseconds: 1234567 ns
    // becomes 1235 µs and so 1.235.
    return std::round(double(time - m_start) / 1000.0) / 1000.0;
}

QJsonObject TQLoginRunRecorder::currentRun() const {
    if (m_run.isEmpty())
        return {};
    // The live items are in m_items, while the "items" inside m_run are only as fresh as the last
    // save. The copy gets the current ones and leaves m_run alone.
    QJsonObject run = m_run;
    run.insert(key("items"), itemsArray());
    return run;
}

QJsonArray TQLoginRunRecorder::itemsArray() const {
    QJsonArray items;
    for (const QJsonObject& item : m_items)
        items.append(item);
    return items;
}

void TQLoginRunRecorder::beginRun(qint64 time) {
    // Must come before anything is reset: stopFollowing() completes and saves the previous run
    // from the old items, and the offset given to it is measured from the old m_start.
    if (m_following)
        stopFollowing(offset(Launch::monotonicNow()));
    m_saveTimer.stop();
    m_start = time;
    m_running = true;
    m_items.clear();
    m_itemIndexes.clear();
    m_itemOfProcess.clear();
    m_early.clear();
    m_startingItem = -1;
    // Read once for each run, so that a setting changed meanwhile does not give the programs of
    // one run different periods.
    m_followPeriod = tq::userDefaults().loginReportFollowMilliseconds();
    // The wall-clock start is found by going back from now: when the notification is handled 40 ms
    // after its time, "started" is set 40 ms before the current time.
    const qint64 sinceStart = (Launch::monotonicNow() - time) / 1000000;
    m_run = QJsonObject{
        {key("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
        {key("origin"), originName(m_nextOrigin)},
        {key("started"), QDateTime::currentDateTimeUtc().addMSecs(-sinceStart).toString(Qt::ISODateWithMs)},
        {key("desktop"), qEnvironmentVariable("XDG_CURRENT_DESKTOP")},
        {key("items"), QJsonArray()},
    };
    // The origin holds for one run. Unless it is set again, the next run is recorded as started by
    // the command.
    m_nextOrigin = Origin::Command;
    TQ_LOG_INFO(QStringLiteral("Login report: run %1 (%2) started")
                    .arg(m_run.value(key("id")).toString(), m_run.value(key("origin")).toString()));
}

void TQLoginRunRecorder::runWillStart(const TQNotification& n) {
    beginRun(timeOf(n));
}

void TQLoginRunRecorder::runDidEnd(const TQNotification& n) {
    // An end whose start was not heard still makes a record, with no items and a duration of 0,
    // because the run then begins at the time of its end.
    if (!m_running)
        beginRun(timeOf(n));
    // Cleared before follow(), which may save at once: save() writes nothing while a run is in
    // progress.
    m_running = false;
    m_startingItem = -1;
    const double duration = offset(timeOf(n));
    m_run.insert(key("duration"), duration);
    // Decided once, at the run's end. Without permission the run is still followed and logged, but
    // the session's entries are not read and save() writes nothing.
    m_recording = tq::serviceProvider()->debuggingOptions().canRecordLoginReport();
    if (m_recording)
        readSession();
    TQ_LOG_INFO(QStringLiteral("Login report: run %1 ended after %2 ms with %3 items")
                    .arg(m_run.value(key("id")).toString())
                    .arg(duration)
                    .arg(m_items.size()));
    m_run.insert(key("followPeriod"), double(m_followPeriod));
    // Set before follow(), because stopFollowing() returns without effect when it is false.
    m_following = true;
    // With no program left to wait for, this ends the follow and saves within the call, and
    // m_following is false afterwards. Otherwise a first record is saved soon, without waiting for
    // the programs.
    follow();
    if (m_following)
        scheduleSave();
}

QJsonObject& TQLoginRunRecorder::itemFor(const TQNotification& n) {
    // A notification heard outside a run opens one, so that there is always a run for the item to
    // belong to.
    if (!m_running)
        beginRun(timeOf(n));
    // The identifier carried as a variant has no text form, so a run tells its items apart by their path.
    const QString id = Items::itemPath(n.userInfo);
    auto found = m_itemIndexes.constFind(id);
    // A later notification for the same path completes the existing item. The reference returned
    // leads into m_items and must not be kept past the next append.
    if (found != m_itemIndexes.constEnd())
        return m_items[*found];
    QJsonObject item{{key("position"), int(m_items.size() + 1)},
                     {key("name"), Items::itemDisplayName(n.userInfo)},
                     {key("path"), Items::itemPath(n.userInfo)},
                     {key("at"), offset(timeOf(n))}};
    // A wait before the item's turn, where one is told, stays with the item.
    if (const auto waited = Items::waited(n.userInfo))
        item.insert(key("waited"), QJsonObject::fromVariantMap(*waited));
    m_items.append(item);
    m_itemIndexes.insert(id, m_items.size() - 1);
    return m_items.last();
}

void TQLoginRunRecorder::itemWasSkipped(const TQNotification& n) {
    QJsonObject& item = itemFor(n);
    const TQExecutionRefusal refusal = Items::refusal(n.userInfo);
    const TQExecutionRefusal::Reason reason = refusal.reason;
    const QString path = item.value(key("path")).toString();
    // An empty path is not counted as missing, as there is no file to look for. The file is looked
    // up when the skip is heard, not when the report is read.
    const bool missing = !path.isEmpty() && !QFileInfo::exists(path);
    if (reason == TQExecutionRefusal::AlreadyRunning) {
        item.insert(key("decision"), key("already-running"));
        // The process the check found; it may have ended since, then none is named.
        if (const qint64 pid = TQRunningApplications::processOfApplication(path); pid > 0)
            item.insert(key("pid"), pid);
    } else {
        item.insert(key("decision"), key("skipped"));
    }
    item.insert(key("reason"), TQExecutionRefusal::code(reason, missing));
    if (reason == TQExecutionRefusal::Condition)
        item.insert(key("condition"), refusal.conditionName);
    logItem(item);
}

void TQLoginRunRecorder::itemWillStart(const TQNotification& n) {
    QJsonObject& item = itemFor(n);
    // Written before the outcome of the launch is known; itemDidFail() replaces it with "failed"
    // when the launch does not succeed.
    item.insert(key("decision"), key("started"));
    m_startingItem = m_items.size() - 1;
}

void TQLoginRunRecorder::itemDidFail(const TQNotification& n) {
    QJsonObject& item = itemFor(n);
    const TQError error = Items::error(n.userInfo);
    item.insert(key("decision"), key("failed"));
    item.insert(key("error"), error.localizedDescription());
    if (!error.localizedFailureReason().isEmpty())
        item.insert(key("errorDetail"), error.localizedFailureReason());
    // The status of the system is optional in an error, and the key is left out when there is
    // none.
    if (error.osStatus())
        item.insert(key("status"), *error.osStatus());
    // Ends the item's turn, so that a process started later is not credited to the failed item.
    m_startingItem = -1;
    logItem(item);
}

void TQLoginRunRecorder::processDidStart(const TQNotification& n) {
    // Outside an item's turn, a process that starts is not one of the run's.
    if (m_startingItem < 0)
        return;
    QJsonObject& item = m_items[m_startingItem];
    // A start under another path leaves m_startingItem as it is, so the item's own start can still
    // be matched afterwards.
    if (item.value(key("path")).toString() != Launch::path(n.userInfo))
        return;
    const qint64 pid = pidOf(n);
    item.insert(key("launched"), offset(timeOf(n)));
    if (Launch::hidden(n.userInfo))
        item.insert(key("hidden"), true);
    // Without a usable process ID the launch time is kept, but the item cannot be followed and no
    // later notification can reach it.
    if (pid > 0) {
        item.insert(key("pid"), pid);
        m_itemOfProcess.insert(pid, m_startingItem);
    }
    m_startingItem = -1;
    logItem(item);
    // Comes last: the handlers find the item through m_itemOfProcess and measure its end against
    // "launched", and both are set only now.
    if (pid > 0)
        replayEarly(pid);
}

void TQLoginRunRecorder::replayEarly(qint64 pid) {
    // Taken out of m_early before the replay, so that no handler can touch the list while it is
    // walked. The notifications are handled in the order they came and with their own times.
    const QList<TQNotification> early = m_early.take(pid);
    for (const TQNotification& n : early) {
        if (n.name == Launch::ProcessDidExit)
            processDidExit(n);
        else if (n.name == Launch::ProcessWindowDidAppear)
            processWindowDidAppear(n);
        else if (n.name == Launch::ProcessCannotBeHidden)
            processCannotBeHidden(n);
        else
            processShowedNoWindow(n);
    }
}

QJsonObject* TQLoginRunRecorder::itemOfProcess(qint64 pid) {
    // Null for a process that no item of this run is known to have started.
    const auto found = m_itemOfProcess.constFind(pid);
    return found == m_itemOfProcess.constEnd() ? nullptr : &m_items[*found];
}

QJsonObject* TQLoginRunRecorder::itemOrKeep(const TQNotification& n) {
    QJsonObject* item = itemOfProcess(pidOf(n));
    // A program can show a window or end before its start is announced, so during a run such
    // notifications wait for processDidStart(). After the run no more starts are expected, and
    // unknown processes are ignored. What nobody claims is dropped when the next run begins.
    if (!item && m_running && m_start != 0)
        m_early[pidOf(n)].append(n);
    return item;
}

bool TQLoginRunRecorder::isFollowed(const QJsonObject& item) const {
    // The decision is asked as well because an item found already running may carry a process ID
    // too, though the run did not start it.
    return item.contains(key("pid")) && !item.contains(key("exit")) && !item.contains(key("stillRunning")) &&
           item.value(key("decision")).toString() == key("started");
}

void TQLoginRunRecorder::markStillRunning(QJsonObject& item) {
    // The period itself is recorded and not the time measured, so a late timer or notification
    // does not change the result.
    item.insert(key("runningFor"), double(m_followPeriod));
    item.insert(key("stillRunning"), true);
    TQ_LOG_INFO(QStringLiteral("Login report: item %1 %2: process %3 still runs %4 ms after its start")
                    .arg(item.value(key("position")).toInt())
                    .arg(item.value(key("name")).toString())
                    .arg(item.value(key("pid")).toInteger())
                    .arg(m_followPeriod));
    scheduleSave();
}

void TQLoginRunRecorder::follow() {
    const double now = offset(Launch::monotonicNow());
    double next = -1;
    for (QJsonObject& item : m_items) {
        if (!isFollowed(item))
            continue;
        // Each program has its own end, counted from its launch. With a period of 5000, launches
        // at 100 and 900 and now at 5200, the first is marked as still running, the second ends at
        // 5900, and the timer is set to 701 ms.
        const double end = item.value(key("launched")).toDouble() + double(m_followPeriod);
        if (end > now) {
            next = next < 0 ? end : std::min(next, end);
            continue;
        }
        markStillRunning(item);
    }
    // Nothing is left to wait for: each program has ended or has been marked.
    if (next < 0)
        return stopFollowing(now);
    // A millisecond late rather than early, so that the timer never fires before the period is over.
    m_followTimer.start(int(std::ceil(next - now)) + 1);
}

void TQLoginRunRecorder::processWindowDidAppear(const TQNotification& n) {
    QJsonObject* item = itemOrKeep(n);
    if (!item)
        return;
    // A JSON object is read out as a copy, so the changed window has to be inserted into the item
    // again below.
    QJsonObject window = item->value(key("window")).toObject();
    const bool hidden = Launch::hidden(n.userInfo);
    // Only the first window's time is kept, and likewise the time of the first one minimised;
    // windows that follow change neither.
    if (!window.contains(key("at")))
        window.insert(key("at"), offset(timeOf(n)));
    if (hidden && !window.contains(key("hiddenAt")))
        window.insert(key("hiddenAt"), offset(timeOf(n)));
    // Once true it stays true, even when a later window of the same program is not minimised.
    window.insert(key("hidden"), hidden || window.value(key("hidden")).toBool());
    item->insert(key("window"), window);
    // A window may be heard of after the watch had already given up on one; the item must not
    // claim both.
    item->remove(key("noWindow"));
    TQ_LOG_INFO(QStringLiteral("Login report: item %1 %2: a window %3 at %4 ms")
                    .arg(item->value(key("position")).toInt())
                    .arg(item->value(key("name")).toString(),
                         hidden ? QStringLiteral("was minimised") : QStringLiteral("appeared"))
                    .arg(offset(timeOf(n))));
    scheduleSave();
}

void TQLoginRunRecorder::processShowedNoWindow(const TQNotification& n) {
    QJsonObject* item = itemOrKeep(n);
    // On XWayland the X11 watch sees none of a native Wayland window that the compositor told of.
    if (!item || item->contains(key("window")))
        return;
    item->insert(key("noWindow"), true);
    scheduleSave();
}

void TQLoginRunRecorder::processCannotBeHidden(const TQNotification& n) {
    QJsonObject* item = itemOrKeep(n);
    if (!item)
        return;
    item->insert(key("notHidden"), Launch::reason(n.userInfo));
    logItem(*item);
    scheduleSave();
}

void TQLoginRunRecorder::processDidExit(const TQNotification& n) {
    const qint64 pid = pidOf(n);
    QJsonObject* item = itemOrKeep(n);
    if (!item)
        return;
    // An end already recorded, or a period already outlived, is final: a second notification
    // changes nothing.
    if (!isFollowed(*item))
        return;
    // An end after the program's follow period (heard late, or during a long run): it was still running
    // when the period was over.
    if (offset(timeOf(n)) > item->value(key("launched")).toDouble() + double(m_followPeriod)) {
        // With a launch at 200 and a period of 5000, an end at 5200 is still recorded as an end,
        // one at 5201 comes here.
        markStillRunning(*item);
        // During a run further programs may start, so only runDidEnd() begins to follow.
        // Afterwards this may have been the last program waited for, and follow() then closes the
        // record.
        if (!m_running && m_following)
            follow();
        return;
    }
    // The end carries either a status or a signal, never both, and readers tell the two cases
    // apart by which key is there.
    QJsonObject exit{{key("at"), offset(timeOf(n))}};
    if (const std::optional<int> status = Launch::exitStatus(n.userInfo))
        exit.insert(key("status"), *status);
    else
        exit.insert(key("signal"), Launch::signalNumber(n.userInfo));
    // The item is complete with its end. Added to a copy, the end makes a new object of the exact size,
    // instead of growing the item into the room the next growth would leave (a run of 1,000 items kept
    // about 0.6 MiB of such room).
    QJsonObject complete = *item;
    complete.insert(key("exit"), exit);
    *item = complete;
    TQ_LOG_INFO(QStringLiteral("Login report: item %1 %2: process %3 ended at %4 ms with %5 %6")
                    .arg(item->value(key("position")).toInt())
                    .arg(item->value(key("name")).toString())
                    .arg(pid)
                    .arg(exit.value(key("at")).toDouble())
                    .arg(exit.contains(key("status")) ? QStringLiteral("status") : QStringLiteral("signal"))
                    .arg(exit.contains(key("status")) ? exit.value(key("status")).toInt()
                                                      : exit.value(key("signal")).toInt()));
    // Looks for the next end among the remaining programs and sets the timer to it, or ends the
    // follow when this was the last.
    if (!m_running && m_following)
        follow();
    scheduleSave();
}

// One line per decision, with the run's position and time, so that no two lines of a run are alike.
void TQLoginRunRecorder::logItem(const QJsonObject& item) const {
    const QString decision = item.value(key("decision")).toString();
    QString text = QStringLiteral("Login report: item %1 %2 at %3 ms: %4")
                       .arg(item.value(key("position")).toInt())
                       .arg(item.value(key("name")).toString())
                       .arg(item.value(key("at")).toDouble())
                       .arg(decision);
    // Each part is added only when its key is present, so the same line serves skipped, failed and
    // launched items.
    if (item.contains(key("reason")))
        text += QStringLiteral(" (%1%2)").arg(
            item.value(key("reason")).toString(),
            item.contains(key("condition")) ? QStringLiteral(" ") + item.value(key("condition")).toString()
                                            : QString());
    if (item.contains(key("error")))
        text += QStringLiteral(": ") + item.value(key("error")).toString() + QLatin1Char(' ') +
                item.value(key("errorDetail")).toString();
    if (item.contains(key("pid")))
        text += QStringLiteral(", process %1").arg(item.value(key("pid")).toInteger());
    if (item.contains(key("launched")))
        text += QStringLiteral(", launched at %1 ms").arg(item.value(key("launched")).toDouble());
    if (item.value(key("hidden")).toBool())
        text += QStringLiteral(", hidden");
    if (item.contains(key("notHidden")))
        text += QStringLiteral(", could not be hidden: ") + item.value(key("notHidden")).toString();
    TQ_LOG_INFO(text);
}

void TQLoginRunRecorder::readSession() {
    QJsonArray session;
    // Read when the run has ended, so the entries are recorded as they are at that moment.
    for (const TQSessionAutostart::Entry& entry : TQSessionAutostart::entries()) {
        const QJsonObject object = sessionEntryObject(entry);
        TQ_LOG_INFO(QStringLiteral("Login report: session entry %1 (%2): %3%4")
                        .arg(entry.fileName, entry.path, object.value(key("decision")).toString(),
                             entry.reason.isEmpty()
                                 ? QString()
                                 : QStringLiteral(" (%1 %2)").arg(entry.reason, entry.detail)));
        session.append(object);
    }
    m_run.insert(key("session"), session);
}

void TQLoginRunRecorder::stopFollowing(double at) {
    // Makes a repeated call harmless: the follow of a run is closed, saved and announced once.
    if (!m_following)
        return;
    // Cleared before save(), which would otherwise replace the "followed" set below with the
    // current time.
    m_following = false;
    m_followTimer.stop();
    // What is still running was seen running up to now; the rest of its period is unknown.
    for (QJsonObject& item : m_items) {
        // For a launch at 200 and a follow that stops at 3200, "runningFor" is 3000.
        // "stillRunning" is not set, which tells this apart from a program that outlived its whole
        // period.
        if (isFollowed(item))
            item.insert(key("runningFor"),
                        std::clamp(at - item.value(key("launched")).toDouble(), 0.0, double(m_followPeriod)));
    }
    m_run.insert(key("followed"), at);
    TQ_LOG_INFO(QStringLiteral("Login report: run %1: its programs were followed for %2 ms")
                    .arg(m_run.value(key("id")).toString())
                    .arg(m_run.value(key("followed")).toDouble()));
    // Saved before the signal, so that whoever waits for the end of the follow finds the record
    // already written, where it can be.
    save();
    Q_EMIT followingDidEnd();
}

void TQLoginRunRecorder::scheduleSave() {
    // A running timer is not started again. A steady stream of changes therefore cannot put the
    // save off: it comes about 300 ms after the first of them.
    if (!m_saveTimer.isActive())
        m_saveTimer.start();
}

void TQLoginRunRecorder::finish() {
    if (m_run.isEmpty())
        return;
    // Closes the follow with what is known now, which also saves. Without a follow, only a save
    // that is still waiting has to be made up for.
    if (m_following)
        stopFollowing(offset(Launch::monotonicNow()));
    else if (m_saveTimer.isActive())
        save();
}

void TQLoginRunRecorder::save() {
    // This save includes whatever a waiting one would have written.
    m_saveTimer.stop();
    if (m_run.isEmpty() || m_running || !m_recording)
        return;
    m_run.insert(key("items"), itemsArray());
    // A save in the middle of the follow notes how far it had come, so the file makes sense even
    // if the program ends before the next save. stopFollowing() sets the final value.
    if (m_following)
        m_run.insert(key("followed"), offset(Launch::monotonicNow()));
    TQError error;
    // A damaged report is left as it is, for the user to look at: the run is only in the log then.
    if (!m_report.saveRun(m_run, &error)) {
        TQ_LOG_WARN(QStringLiteral("The login report is not saved: %1").arg(error.logDescription()));
        // No new attempt is scheduled here; the next change of the run brings the next save.
        return;
    }
    // Posted only after a successful save, so that observers who read the report find this run in
    // it.
    tq::notificationCenter()->post(Items::LoginReportDidChange, m_sender);
}
