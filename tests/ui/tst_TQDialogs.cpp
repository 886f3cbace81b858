// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "TQModelTestStore.h"
#include "TQQueuedAlertRunner.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQStartupConditionsController.h"
#include "model/TQSystemItemValues.h"
#include "ui/framework/TQDialogs.h"

using Question = TQDialogs::Question;
// Registers the enum with the meta-type system, so that a data row can hold a Question in a
// QVariant and QFETCH can take it out again.
Q_DECLARE_METATYPE(TQDialogs::Question)

class tst_TQDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init before and cleanup after each test function, and for the data-driven ones
    // around each single row, so no row sees the settings or the queued answers of the row before.
    void init();
    void cleanup();
    void questions_data();
    void questions();
    void dontAskAgainSkipsTheNextQuestion();
    void disablingWithoutItemsAsksNothing();
    void deletingConditions_data();
    void deletingConditions();

private:
    // Stands in for the user: a test queues button numbers in it before a question is asked and
    // afterwards reads the alerts recorded in asked. Each init replaces it, so those records start
    // afresh with every row.
    std::shared_ptr<TQQueuedAlertRunner> m_runner;
};

namespace {

// The settings that silence a question. The tests write some of them, directly or by way of the
// dialog, so init clears the whole list; a key left out here would let one test's "Don't ask
// again." silence the question in a later one.
const QStringList SkipKeys{DawnlyDefaults::SkipMoveToIgnoredDialogKey,
                           DawnlyDefaults::SkipMoveToSystemDialogKey,
                           DawnlyDefaults::SkipDeleteItemsFromDatabaseDialogKey,
                           DawnlyDefaults::SkipDeleteIgnoredItemsFromDatabaseDialogKey,
                           DawnlyDefaults::SkipDeleteStartupConditionsFromDatabaseDialogKey,
                           DawnlyDefaults::SkipImportToDawnlyDialogKey,
                           DawnlyDefaults::SkipHandleBySystemDialogKey,
                           DawnlyDefaults::SkipRemoveFromSystemDialogKey,
                           DawnlyDefaults::SkipDisableDawnlyDialogKey};

// Creates an item in the store that is current at the time of the call, so a test has to switch to
// its fresh store first. The path is derived from the name: "Item0" gets "/usr/bin/item0". Callers
// check the result for null.
DBLoginItem* storeItem(const QString& name) {
    const TQSystemItemValues values{name, QStringLiteral("/usr/bin/") + name.toLower(), 0};
    return tq::modelController()->applicationGroupController()->createItemWithSystemItem(&values);
}

} // namespace

// Removing the values, rather than writing false, lets a test start as a user does who has never
// answered one of these questions.
void tst_TQDialogs::init() {
    for (const QString& key : SkipKeys)
        tq::userDefaults().removeValue(key);
    m_runner = TQQueuedAlertRunner::install();
}

// Checks both directions. An answer left in the queue means that an expected question never came;
// an alert that found no answer means that one came unexpectedly. This is why tests queue exactly
// as many answers as they expect questions.
void tst_TQDialogs::cleanup() {
    QCOMPARE(m_runner->unusedAnswers(), 0);
    QCOMPARE(m_runner->unansweredAlerts(), 0);
    TQAlertRunner::setRunner(nullptr);
}

// In the button column 0 is the action, 1 is Cancel, and -1 queues nothing because no alert is
// expected. The expected column is what ask() has to return for that answer.
void tst_TQDialogs::questions_data() {
    QTest::addColumn<Question>("question");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("skipKey");
    QTest::addColumn<bool>("skipped");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("action");

    // A single name is spelled out in the message, while any other number of names is replaced by
    // the count: one gives "Import Notes to Dawnly?", two gives "Import 2 items to Dawnly?".
    const QStringList one{QStringLiteral("Notes")};
    const QStringList two{QStringLiteral("Notes"), QStringLiteral("Mail")};
    QTest::newRow("import one, confirmed")
        << Question::ImportSystemItems << one << DawnlyDefaults::SkipImportToDawnlyDialogKey << false << 0
        << true << QStringLiteral("Import Notes to Dawnly?") << QStringLiteral("Import");
    QTest::newRow("import two, cancelled")
        << Question::ImportSystemItems << two << DawnlyDefaults::SkipImportToDawnlyDialogKey << false << 1
        << false << QStringLiteral("Import 2 items to Dawnly?") << QStringLiteral("Import");
    // An empty list takes the plural wording with the number 0; it neither skips the question nor
    // leaves a gap where the name would stand.
    QTest::newRow("delete none uses the count")
        << Question::DeleteItems << QStringList() << DawnlyDefaults::SkipDeleteItemsFromDatabaseDialogKey
        << false << 0 << true << QStringLiteral("Delete 0 items from Dawnly?") << QStringLiteral("Delete");
    QTest::newRow("move to ignored, one")
        << Question::MoveToIgnored << one << DawnlyDefaults::SkipMoveToIgnoredDialogKey << false << 0 << true
        << QStringLiteral("Move Notes to ignored items?") << QStringLiteral("Move");
    QTest::newRow("move to autostart, two")
        << Question::MoveToSystem << two << DawnlyDefaults::SkipMoveToSystemDialogKey << false << 0 << true
        << QStringLiteral("Move 2 items to Autostart?") << QStringLiteral("Move");
    QTest::newRow("delete ignored, two")
        << Question::DeleteIgnoredItems << two << DawnlyDefaults::SkipDeleteIgnoredItemsFromDatabaseDialogKey
        << false << 0 << true << QStringLiteral("Delete 2 ignored items from Dawnly?")
        << QStringLiteral("Delete");
    QTest::newRow("leave to autostart, one")
        << Question::HandleBySystem << one << DawnlyDefaults::SkipHandleBySystemDialogKey << false << 0
        << true << QStringLiteral("Handle Notes by Autostart?") << QStringLiteral("Handle by Autostart");
    QTest::newRow("delete from autostart, one")
        << Question::DeleteSystemItems << one << DawnlyDefaults::SkipRemoveFromSystemDialogKey << false << 1
        << false << QStringLiteral("Delete Notes from the autostart list?") << QStringLiteral("Delete");
    QTest::newRow("disable, one item")
        << Question::DisableDawnly << one << DawnlyDefaults::SkipDisableDawnlyDialogKey << false << 0 << true
        << QStringLiteral("Disable Dawnly and add Notes to the autostart list?") << QStringLiteral("Disable");
    // With the setting on, ask() has to return true without showing anything. Message and action
    // stay empty because the test returns before it compares them.
    QTest::newRow("skip setting on") << Question::DeleteItems << one
                                     << DawnlyDefaults::SkipDeleteItemsFromDatabaseDialogKey << true << -1
                                     << true << QString() << QString();
}

void tst_TQDialogs::questions() {
    QFETCH(Question, question);
    QFETCH(QStringList, names);
    QFETCH(QString, skipKey);
    QFETCH(bool, skipped);
    QFETCH(int, button);
    QFETCH(bool, expected);
    QFETCH(QString, message);
    QFETCH(QString, action);
    // Written in both cases, so that the check at the end compares against a value known to be
    // false for the rows that do ask.
    tq::userDefaults().setValue(skipKey, skipped);
    // Queued before ask(), which needs the answer while it runs. The row with -1 must not queue
    // anything, or cleanup would find the answer unused.
    if (button >= 0)
        m_runner->enqueue(button);
    QCOMPARE(TQDialogs::sharedTQDialogs()->ask(question, names), expected);
    if (skipped) {
        // There is no alert to look at in this case, and first() on an empty list is not allowed,
        // so the row ends here.
        QVERIFY(m_runner->asked.isEmpty());
        return;
    }
    QCOMPARE(m_runner->asked.size(), 1);
    const TQAlert& alert = m_runner->asked.first();
    QCOMPARE(alert.message, message);
    // The order matters as well as the words: the numbers given to enqueue() are positions in this
    // list, so swapping the two would turn a confirmation into a cancellation.
    QCOMPARE(alert.buttons, (QStringList{action, QStringLiteral("Cancel")}));
    QCOMPARE(alert.suppressionText, QStringLiteral("Don't ask again."));
    // One name is named in the explanation too; the words of another desktop never show.
    if (names.size() == 1)
        QVERIFY2(alert.informativeText.contains(names.first()), qPrintable(alert.informativeText));
    QVERIFY(!alert.informativeText.contains(QStringLiteral("System Preferences")));
    // A percent sign in the finished text would be a placeholder such as %1 that was never filled
    // in.
    QVERIFY(!alert.informativeText.contains(QStringLiteral("%")));
    // Answering without ticking the box leaves the setting off, whether the answer was the action
    // or Cancel.
    QCOMPARE(tq::userDefaults().boolValue(skipKey), false);
}

// "Don't ask again." with Cancel: this answer is no, and from now on the question counts as confirmed.
void tst_TQDialogs::dontAskAgainSkipsTheNextQuestion() {
    // Button 1 is Cancel, and the second argument ticks the suppression box.
    m_runner->enqueue(1, true);
    QVERIFY(!TQDialogs::sharedTQDialogs()->ask(Question::MoveToIgnored, {QStringLiteral("Notes")}));
    QVERIFY(tq::userDefaults().skipMoveToIgnoredDialog());
    QVERIFY(TQDialogs::sharedTQDialogs()->ask(Question::MoveToIgnored, {QStringLiteral("Notes")}));
    // Still one alert after two calls, so the second yes came from the setting. No second answer
    // was queued either, so another alert would also fail in cleanup.
    QCOMPARE(m_runner->asked.size(), 1);
}

void tst_TQDialogs::disablingWithoutItemsAsksNothing() {
    // With no items there is nothing to hand over to the autostart list, so the answer is yes
    // without a question.
    QVERIFY(TQDialogs::sharedTQDialogs()->runDisableDawnlyDialogForApplicationItems({}));
    QVERIFY(m_runner->asked.isEmpty());
    // The one item is named wherever the explanation speaks of it.
    m_runner->enqueue(0);
    QVERIFY(TQDialogs::sharedTQDialogs()->ask(Question::DisableDawnly, {QStringLiteral("Notes")}));
    // The count is tied to the wording of the explanation, which speaks of the item four times; a
    // change of that text has to change the number too.
    QCOMPARE(m_runner->asked.first().informativeText.count(QStringLiteral("Notes")), 4);
}

// The users column is the number of items that hold the chosen conditions. Only the beginning of
// the explanation is given, so the rest of its wording can change without touching these rows.
void tst_TQDialogs::deletingConditions_data() {
    QTest::addColumn<int>("conditions");
    QTest::addColumn<int>("users");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("informativeStart");
    QTest::newRow("unused") << 1 << 0 << QString() << QString();
    QTest::newRow("one condition, one user") << 1 << 1 << QStringLiteral("Delete the C0 startup condition?")
                                             << QStringLiteral("Item0 is currently using C0.");
    QTest::newRow("one condition, two users") << 1 << 2 << QStringLiteral("Delete the C0 startup condition?")
                                              << QStringLiteral("2 items are currently using C0.");
    // The one item holds both conditions and is still counted once: the text names Item0 and does
    // not speak of 2 items.
    QTest::newRow("two conditions, one user")
        << 2 << 1 << QStringLiteral("Delete 2 startup conditions?")
        << QStringLiteral("Item0 is currently using the selected conditions.");
}

void tst_TQDialogs::deletingConditions() {
    QFETCH(int, conditions);
    QFETCH(int, users);
    QFETCH(QString, message);
    QFETCH(QString, informativeStart);
    // Has to come before the controller is fetched and before anything is created, so that the
    // conditions and items counted in the message are just the ones made below.
    const auto store = TQModelTestStore::useFreshStore();
    const auto controller = tq::modelController()->startupConditionsController();
    QList<DBStartupCondition*> chosen;
    for (int i = 0; i < conditions; ++i) {
        DBStartupCondition* condition = controller->createCondition();
        QVERIFY(condition);
        condition->setDisplayName(QStringLiteral("C%1").arg(i));
        chosen.append(condition);
    }
    for (int i = 0; i < users; ++i) {
        DBLoginItem* item = storeItem(QStringLiteral("Item%1").arg(i));
        QVERIFY(item);
        // Each item gets the full set of chosen conditions, so each of them is a user of whatever
        // is about to be deleted.
        item->setStartupConditions(QSet<DBStartupCondition*>(chosen.cbegin(), chosen.cend()));
    }
    if (users > 0)
        m_runner->enqueue(0);
    // True in each row, for two reasons: an unused condition needs no question, and a used one is
    // confirmed by the queued button 0.
    QVERIFY(TQDialogs::sharedTQDialogs()->runDeleteStartupConditionsFromDatabase(chosen));
    if (users == 0) {
        QVERIFY(m_runner->asked.isEmpty());
        return;
    }
    QCOMPARE(m_runner->asked.size(), 1);
    QCOMPARE(m_runner->asked.first().message, message);
    QVERIFY2(m_runner->asked.first().informativeText.startsWith(informativeStart),
             qPrintable(m_runner->asked.first().informativeText));
}

QTEST_MAIN(tst_TQDialogs)
#include "tst_TQDialogs.moc"
