// SPDX-License-Identifier: GPL-3.0-or-later
// The run's delays and waits at each item's turn, against real services: a StatusNotifierWatcher on the
// private session bus, an XEmbed tray's selection on the X server, and the power and network stand-ins on
// a private system bus; and the power and network conditions deciding at the item's turn.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "TQEngineTestFiles.h"
#include "TQModelTestStore.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "core/TQServiceProvider.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQItemsNotifications.h"
#include "model/DBLoginItem.h"
#include "model/DBNetworkConditionData.h"
#include "model/DBPowerConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQStartupConditionsController.h"
#include "model/TQSystemItemValues.h"
#include "support/TQLaunchRecord.h"
#include "support/TQPrivateSystemBus.h"
#include "support/TQTestFiles.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQSystemSessionState.h"

using namespace TQItemsNotifications;
using namespace TQEngineTestFiles;

namespace {

// One received notification, flattened into plain values so that a test can compare order, times
// and outcomes once the run is over. TimedLog fills it by brace initialisation, so the order of
// these fields must match the order of values there.
struct Event {
    QString name;
    QString item;
    // Milliseconds on the monotonic clock of TQPrivateSystemBus. The tests subtract other readings
    // of that clock from it, so a wall-clock time here would make those differences meaningless.
    qint64 at = 0;
    QList<Wait> waits;
    QString condition;
    QVariantMap waited;
};

// The items' notifications with the moment the main thread received each.
class TimedLog : public QObject {
public:
    // One lambda serves three notification names. It captures the name by value because the loop
    // variable is gone when a notification arrives, and registers under this object so that the
    // destructor can remove all three with one call.
    TimedLog() {
        for (const QString& name : {ItemExecutionWillStart, ItemExecutionWasSkipped, ExecutionDidEnd})
            tq::notificationCenter()->addObserver(this, name, nullptr, [this, name](const TQNotification& n) {
                // The time is read on receipt, so it includes any delay in delivery to the main
                // thread. A notification without a wait summary is stored as an empty map, which a
                // test can check with isEmpty().
                events.append({name, itemDisplayName(n.userInfo), TQPrivateSystemBus::monotonicMilliseconds(),
                               TQItemsNotifications::waits(n.userInfo), refusal(n.userInfo).conditionName,
                               TQItemsNotifications::waited(n.userInfo).value_or(QVariantMap())});
            });
    }
    // The lambdas hold a bare pointer to this log, so they must be unregistered before it goes.
    // The tests declare the log before the handler, which makes it outlive the handler on scope
    // exit.
    ~TimedLog() override { tq::notificationCenter()->removeObserver(this); }

    QStringList started() const { return items(ItemExecutionWillStart); }
    QStringList skipped() const { return items(ItemExecutionWasSkipped); }
    // Keeps arrival order and duplicates, so comparing the result with a list checks the sequence
    // too, and an item announced twice would fail the comparison.
    QStringList items(const QString& name) const {
        QStringList result;
        for (const Event& event : events) {
            if (event.name == name)
                result.append(event.item);
        }
        return result;
    }
    // Returns the first match. An item that did not start yields a default Event with time 0 and
    // no waits, so the tests compare started() first, before they calculate with the times.
    Event startOf(const QString& item) const {
        for (const Event& event : events) {
            if (event.name == ItemExecutionWillStart && event.item == item)
                return event;
        }
        return {};
    }
    // True only while the end notification is the last one received: an item starting or being
    // skipped after it would turn this false again, as does an empty log.
    bool ended() const { return !events.isEmpty() && events.last().name == ExecutionDidEnd; }

    QList<Event> events;
};

} // namespace

// Qt Test calls initTestCase() once, then init() and cleanup() around every test function and
// every data row. The private bus therefore lives for the whole class, while store, record
// directory, helper processes and bus services belong to a single test or row.
class tst_TQItemWaits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void aDelayHoldsTheItemsAfterIt();
    void cancellingDuringADelayEndsTheRunAtOnce();
    void waitsEndWhenTheServiceIsReadyOrAtTheLimit_data();
    void waitsEndWhenTheServiceIsReadyOrAtTheLimit();
    void powerAndNetworkConditionsDecideAtTheItemsTurn();
    void aTrayWaitOutlivesItsXServer();

private:
    DBLoginItem* storeItem(const QString& name);
    DBStartupCondition* newCondition(const QString& name, qint32 type);
    void run(TQApplicationItemsHandler& handler);

    std::unique_ptr<TQPrivateSystemBus> m_systemBus;
    std::shared_ptr<TQDatabaseProvider> m_store;
    // Owned here and deleted in cleanup(). A failed check returns from a test early, and processes
    // listed here are still ended then.
    QList<QProcess*> m_helpers;
};

// A failed check here makes Qt Test skip all the test functions, so none of them runs without the
// private bus or the installed entry.
void tst_TQItemWaits::initTestCase() {
    m_systemBus = std::make_unique<TQPrivateSystemBus>();
    QVERIFY(m_systemBus->isRunning());
    TQDesktopWorkspace::install();
    TQSystemSessionState::install();
    QVERIFY(installDawnlyEntry());
}

void tst_TQItemWaits::init() {
    // Counts calls of init(), so each data row also gets its own directory: records-1, records-2
    // and so on. Launches left by one test cannot add to the number counted in the next.
    static int test = 0;
    qputenv("DAWNLY_RECORD_DIR",
            QFile::encodeName(TQTestFiles::root() + QStringLiteral("/records-%1").arg(++test)));
    QVERIFY(QDir().mkpath(records()));
    m_store = TQModelTestStore::useFreshStore();
    tq::userDefaults().setEnableDawnly(true);
}

void tst_TQItemWaits::cleanup() {
    for (QProcess* helper : m_helpers) {
        helper->kill();
        // kill() only sends the signal. The process has to be reaped before its QProcess is
        // deleted, and the limit keeps a stuck helper from hanging the suite. For one that has
        // already exited, this returns at once.
        helper->waitForFinished(2000);
        delete helper;
    }
    m_helpers.clear();
    // Services started by one test would otherwise still answer on the shared bus during the next.
    m_systemBus->stopServices();
}

// The name serves both the item and its recorder entry, and TimedLog finds items by display name,
// so names must be unique within a test. The tests expect items to run in the order they are
// stored here.
DBLoginItem* tst_TQItemWaits::storeItem(const QString& name) {
    const TQSystemItemValues values{name, recorderEntry(name), TQStartupModeShow};
    return tq::modelController()->applicationGroupController()->createItemWithSystemItem(&values);
}

// The display name matters: it is what a skipped item's notification reports as the refusing
// condition.
DBStartupCondition* tst_TQItemWaits::newCondition(const QString& name, qint32 type) {
    DBStartupCondition* condition =
        tq::modelController()->startupConditionsController()->createConditionWithType(type);
    condition->setDisplayName(name);
    return condition;
}

// Blocks until the run is over, yet the tests' timers must still fire meanwhile, so they depend on
// the handler's wait serving main-thread events. A failed check returns from this helper only; the
// calling test carries on with its own checks.
void tst_TQItemWaits::run(TQApplicationItemsHandler& handler) {
    QVERIFY(tq::databaseProvider()->save());
    QVERIFY(handler.startExecutingItems());
    handler.waitUntilOperationsAreFinished();
}

void tst_TQItemWaits::aDelayHoldsTheItemsAfterIt() {
    QList<DBLoginItem*> items;
    QStringList names;
    for (int i = 1; i <= 10; ++i) {
        names.append(QStringLiteral("Item%1").arg(i));
        items.append(storeItem(names.last()));
    }
    // Index 2 is Item3. The value is in seconds and comes back below as a limit of 2000
    // milliseconds.
    items[2]->setStartupDelayValue(2);
    TimedLog log;
    TQApplicationItemsHandler handler;
    run(handler);
    QCOMPARE(log.started(), names);
    QVERIFY(log.ended());
    // Measured from the start of the item before, so launching Item1 and Item2 does not count
    // towards the delay. The bound of 1950 leaves 50 ms for timer inaccuracy.
    const qint64 held = log.startOf(QStringLiteral("Item3")).at - log.startOf(QStringLiteral("Item2")).at;
    QVERIFY2(held >= 1950, qPrintable(QString::number(held)));
    QVERIFY(log.startOf(QStringLiteral("Item2")).waits.isEmpty());
    const QList<Wait> waits = log.startOf(QStringLiteral("Item3")).waits;
    QCOMPARE(waits.size(), 1);
    const Wait& delay = waits.first();
    QCOMPARE(delay.kind, QStringLiteral("delay"));
    QCOMPARE(delay.limit, qint64(2000));
    QVERIFY(delay.milliseconds >= 1950);
    // A delay depends on no service, so there is no source to name.
    QVERIFY(!delay.source.has_value());
    // The login report's summary of the same.
    const QVariantMap waited = log.startOf(QStringLiteral("Item3")).waited;
    QCOMPARE(waited.value(QStringLiteral("for")).toString(), QStringLiteral("delay"));
    // A delay that ran its full length is not reported as a passed limit; that outcome belongs to
    // waits for a service.
    QCOMPARE(waited.value(QStringLiteral("limitPassed")).toBool(), false);
    QVERIFY(waited.value(QStringLiteral("milliseconds")).toLongLong() >= 1950);
    QVERIFY(log.startOf(QStringLiteral("Item2")).waited.isEmpty());
    // The items after it did not wait again.
    QVERIFY(log.startOf(QStringLiteral("Item10")).at - log.startOf(QStringLiteral("Item3")).at < 1900);
    // The records can appear after the run has ended, so the count is polled until it reaches ten.
    QTRY_COMPARE(TQLaunchRecord::readAll(records()).size(), 10);
}

void tst_TQItemWaits::cancellingDuringADelayEndsTheRunAtOnce() {
    storeItem(QStringLiteral("First"));
    // Thirty seconds is far beyond the one second allowed below, so a quick finish can only come
    // from the cancellation.
    storeItem(QStringLiteral("Delayed"))->setStartupDelayValue(30);
    storeItem(QStringLiteral("Last"));
    TimedLog log;
    // run() would block until the end, and this test has to act in the middle, so it saves, starts
    // and waits in separate steps.
    QVERIFY(tq::databaseProvider()->save());
    TQApplicationItemsHandler handler;
    QVERIFY(handler.startExecutingItems());
    QTRY_COMPARE(log.started(), QStringList{QStringLiteral("First")});
    // Gives the handler time to get from First into the delay of the next item, so that the
    // cancellation meets a wait in progress.
    QTest::qWait(200);
    const qint64 cancelled = TQPrivateSystemBus::monotonicMilliseconds();
    handler.cancelItemsOperations();
    handler.waitUntilOperationsAreFinished();
    const qint64 took = TQPrivateSystemBus::monotonicMilliseconds() - cancelled;
    QVERIFY2(took < 1000, qPrintable(QString::number(took)));
    // A cancelled run still announces its end, while the delayed item and the one after it are not
    // announced as started.
    QVERIFY(log.ended());
    QCOMPARE(log.started(), QStringList{QStringLiteral("First")});
    QCOMPARE(TQLaunchRecord::readAll(records()).size(), 1);
}

void tst_TQItemWaits::waitsEndWhenTheServiceIsReadyOrAtTheLimit_data() {
    QTest::addColumn<int>("wait");
    // What the test does 300 ms into the run: "watcher", "tray", "connect", or nothing.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("source");
    QTest::newRow("a StatusNotifierWatcher comes") << int(TQItemWaitTray) << "watcher"
                                                   << "ready"
                                                   << "org.kde.StatusNotifierWatcher";
    QTest::newRow("an XEmbed tray comes") << int(TQItemWaitTray) << "tray"
                                          << "ready"
                                          << "_NET_SYSTEM_TRAY_S0";
    // When nothing comes, the source lists both things watched for, joined by a comma; a wait that
    // succeeds names just the one that appeared.
    QTest::newRow("no tray comes") << int(TQItemWaitTray) << ""
                                   << "limit-passed"
                                   << "org.kde.StatusNotifierWatcher, _NET_SYSTEM_TRAY_S0";
    QTest::newRow("the network connects") << int(TQItemWaitNetwork) << "connect"
                                          << "ready"
                                          << "org.freedesktop.NetworkManager";
    QTest::newRow("the network stays down") << int(TQItemWaitNetwork) << ""
                                            << "limit-passed"
                                            << "org.freedesktop.NetworkManager";
}

void tst_TQItemWaits::waitsEndWhenTheServiceIsReadyOrAtTheLimit() {
    QFETCH(int, wait);
    QFETCH(QString, action);
    QFETCH(QString, result);
    QFETCH(QString, source);
    // The tray rows run without the network service, as their wait does not concern it.
    if (wait == TQItemWaitNetwork)
        QVERIFY(m_systemBus->startServices({QStringLiteral("nm")}));
    // Neighbours on both sides show that the wait drops no item and keeps the order, even when the
    // limit passes.
    storeItem(QStringLiteral("Before"));
    DBLoginItem* waiting = storeItem(QStringLiteral("Waiting"));
    waiting->setWaitFlagsValue(wait);
    waiting->setWaitLimitValue(1);
    storeItem(QStringLiteral("After"));

    // Stays -1 where no moment of readiness is known: in the rows without an action and in the
    // watcher row. The last check is then left out.
    qint64 readyAt = -1;
    // Armed before run() blocks, and fires inside it. At 300 ms it falls within the one-second
    // limit of the wait.
    QTimer::singleShot(300, this, [&] {
        if (action == QLatin1String("watcher") || action == QLatin1String("tray")) {
            auto* helper = new QProcess;
            m_helpers.append(helper);
            if (action == QLatin1String("watcher")) {
                helper->start(QStringLiteral("status-notifier-watcher"), QStringList());
            } else {
                // The argument 0 goes with the selection name ending in S0 that the row expects.
                // The helper prints its time as a line of output, which is read as the moment of
                // readiness.
                helper->start(TQPrivateSystemBus::traySelectionPath(), {QStringLiteral("0")});
                if (helper->waitForReadyRead(2000))
                    readyAt = helper->readLine().trimmed().toLongLong();
            }
        } else if (action == QLatin1String("connect")) {
            // change() returns the time of the change, so the delay in reacting can be measured
            // from the service's side.
            readyAt = m_systemBus->change(QStringLiteral("state 70"));
        }
    });
    const qint64 begun = TQPrivateSystemBus::monotonicMilliseconds();
    TimedLog log;
    TQApplicationItemsHandler handler;
    run(handler);
    QCOMPARE(log.started(),
             (QStringList{QStringLiteral("Before"), QStringLiteral("Waiting"), QStringLiteral("After")}));
    const Event started = log.startOf(QStringLiteral("Waiting"));
    QCOMPARE(started.waits.size(), 1);
    const Wait& outcome = started.waits.first();
    QCOMPARE(outcome.result, result);
    QCOMPARE(outcome.source.value_or(QString()), source);
    QCOMPARE(outcome.limit, qint64(1000));
    if (result == QLatin1String("limit-passed")) {
        QVERIFY(outcome.milliseconds >= 1000);
    } else {
        QVERIFY(started.at - begun >= 300);
        // Staying under the limit shows that readiness ended the wait, not the timeout.
        QVERIFY(outcome.milliseconds < 1000);
    }
    // The item must start within 100 ms of readiness: ready at 5300 and started at 5340 gives 40,
    // which passes. Reacting only at the limit would be several hundred milliseconds late.
    if (readyAt > 0)
        QVERIFY2(started.at - readyAt < 100, qPrintable(QString::number(started.at - readyAt)));
}

// The stand-in changes between two items: the first is refused on mains power and off the Wi-Fi, the
// last allowed on battery and on the network named.
void tst_TQItemWaits::powerAndNetworkConditionsDecideAtTheItemsTurn() {
    QVERIFY(m_systemBus->startServices({QStringLiteral("upower"), QStringLiteral("nm")}));
    // The early and late items share the same two condition objects, so a different decision can
    // only come from the state of the services at each item's turn.
    DBStartupCondition* battery = newCondition(QStringLiteral("On battery"), TQConditionTypePower);
    battery->power()->setPowerSourceValue(TQPowerSourceBattery);
    DBStartupCondition* home = newCondition(QStringLiteral("At home"), TQConditionTypeNetwork);
    home->network()->setNetworkRuleValue(TQNetworkRuleNamedNetworks);
    // The network joined later is second in this list, so matching any one of the names has to be
    // enough.
    home->network()->setNetworkNameList({QStringLiteral("Office"), QStringLiteral("Home")});
    storeItem(QStringLiteral("EarlyBattery"))->startupConditionsSet().add(battery);
    storeItem(QStringLiteral("EarlyHome"))->startupConditionsSet().add(home);
    // Its one-second delay holds the run open between the early and the late pair, leaving time to
    // change the services.
    storeItem(QStringLiteral("Pause"))->setStartupDelayValue(1);
    storeItem(QStringLiteral("LateBattery"))->startupConditionsSet().add(battery);
    storeItem(QStringLiteral("LateHome"))->startupConditionsSet().add(home);

    TimedLog log;
    QVERIFY(tq::databaseProvider()->save());
    TQApplicationItemsHandler handler;
    QVERIFY(handler.startExecutingItems());
    // Both refusals must be in before anything changes; an earlier change could let the early
    // items through.
    QTRY_COMPARE(log.skipped().size(), 2);
    QVERIFY(m_systemBus->change(QStringLiteral("battery 1")) > 0);
    QVERIFY(m_systemBus->change(QStringLiteral("wifi Home")) > 0);
    handler.waitUntilOperationsAreFinished();
    QCOMPARE(log.skipped(), (QStringList{QStringLiteral("EarlyBattery"), QStringLiteral("EarlyHome")}));
    QCOMPARE(log.started(), (QStringList{QStringLiteral("Pause"), QStringLiteral("LateBattery"),
                                         QStringLiteral("LateHome")}));
    // The two refusals come before any start, so they are the first two events, and each must name
    // its own condition.
    QCOMPARE(log.events.first().condition, QStringLiteral("On battery"));
    QCOMPARE(log.events.at(1).condition, QStringLiteral("At home"));
}

// The X server the tray is watched on goes away during the wait: the run goes on at the limit.
void tst_TQItemWaits::aTrayWaitOutlivesItsXServer() {
    auto* server = new QProcess;
    m_helpers.append(server);
    // With -displayfd the server picks a free display itself and writes its number to descriptor
    // 1, its standard output, so no fixed number can clash with a running server.
    server->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(server->waitForStarted(5000));
    // Output may arrive in pieces, so this reads on until a whole line is there. If the server
    // exits or stays silent for five seconds the loop ends, and the check for an empty number
    // fails the test.
    while (!server->canReadLine() && server->waitForReadyRead(5000)) {
    }
    const QByteArray number = server->readLine().trimmed();
    QVERIFY(!number.isEmpty());
    const QByteArray display = qgetenv("DISPLAY");
    // A number of 99 becomes ":99". This is set before the handler exists, so that the tray is
    // watched on the new server.
    qputenv("DISPLAY", ":" + number);
    // Restores the variable on every way out, including a failed check, so that later code in this
    // process does not look for a dead display.
    const auto restore = qScopeGuard([&] { qputenv("DISPLAY", display); });
    DBLoginItem* waiting = storeItem(QStringLiteral("Waiting"));
    waiting->setWaitFlagsValue(TQItemWaitTray);
    waiting->setWaitLimitValue(1);
    storeItem(QStringLiteral("After"));
    // The kill lands about 300 ms into a wait of 1000 ms, while the display is in use. The process
    // object stays in m_helpers and is deleted in cleanup().
    QTimer::singleShot(300, this, [server] { server->kill(); });
    TimedLog log;
    TQApplicationItemsHandler handler;
    run(handler);
    // After starting as well shows that losing the display connection ends neither the run nor
    // this process.
    QCOMPARE(log.started(), (QStringList{QStringLiteral("Waiting"), QStringLiteral("After")}));
    // value(0) returns a default Wait if the list is empty, so a missing wait shows up as a failed
    // comparison and not as an out-of-range access.
    const Wait outcome = log.startOf(QStringLiteral("Waiting")).waits.value(0);
    QCOMPARE(outcome.result, QStringLiteral("limit-passed"));
    QCOMPARE(outcome.source.value_or(QString()),
             QStringLiteral("org.kde.StatusNotifierWatcher, _NET_SYSTEM_TRAY_S0"));
}

// Creates a QCoreApplication, which gives the timers and notifications an event loop without tying
// the test process itself to a display; one test swaps and kills the X server.
QTEST_GUILESS_MAIN(tst_TQItemWaits)
#include "tst_TQItemWaits.moc"
