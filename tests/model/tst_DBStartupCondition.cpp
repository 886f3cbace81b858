// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <QTimeZone>

#include "core/TQConveniences.h"
#include "core/TQDate.h"
#include "core/TQServiceProvider.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQUndoManager.h"

// Checks how a startup condition keeps its type and its rule objects in step, and how the rules
// describe themselves and decide. Setting the type is what creates or detaches rules, so most
// tests set it and then look at the schedules, the hotkey rule and the log text. A new in-memory
// provider and reset options come before each test function and data row. The time zone is fixed
// once for the process, since the schedule tests depend on local time.
class tst_DBStartupCondition : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void newConditionHasTheDefaultSchedule();
    void conditionTypeCreatesAndDetachesRules();
    void refusedCreationLeavesNoRule();
    void typeChangeIsOneUndoStep();
    void hotkeyDescription_data();
    void hotkeyDescription();
    void scheduleDayNames_data();
    void scheduleDayNames();
    void scheduleReadsTheLocalTime_data();
    void scheduleReadsTheLocalTime();

private:
    DBStartupCondition* newCondition();
    std::unique_ptr<TQDatabaseProvider> m_provider;
};

// The zone is set before a test converts a time, so the local results do not depend on the
// machine.
void tst_DBStartupCondition::initTestCase() {
    // Thirteen hours ahead of UTC in January: a day and an hour that differ from UTC's.
    qputenv("TZ", "Pacific/Auckland");
}

// Resetting the options also undoes the ban on adding objects that refusedCreationLeavesNoRule()
// leaves in the shared service provider.
void tst_DBStartupCondition::init() {
    tq::serviceProvider()->setDebuggingOptions(DebuggingOptions(QVariantMap()));
    m_provider = TQDatabaseProvider::inMemoryProvider();
}

DBStartupCondition* tst_DBStartupCondition::newCondition() {
    return qobject_cast<DBStartupCondition*>(
        m_provider->createObjectForEntityName(DBStartupCondition::entityName()));
}

void tst_DBStartupCondition::newConditionHasTheDefaultSchedule() {
    DBStartupCondition* condition = newCondition();
    QVERIFY(condition);
    QCOMPARE(condition->conditionTypeValue(), int(TQConditionTypeScheduled));
    const QSet<DBScheduledConditionData*> rules = condition->schedules();
    // The rule is already there although the test never set a type: creating the condition brings
    // its default schedule with it.
    QCOMPARE(rules.size(), 1);
    DBScheduledConditionData* rule = *rules.cbegin();
    QCOMPARE(rule->startupCondition(), condition);
    QCOMPARE(rule->scheduleDayValue(), int(TQScheduleDayMondayToFriday));
    QCOMPARE(rule->scheduleFromTime().date(), QDate(2006, 10, 1));
    QCOMPARE(rule->scheduleFromTime().time(), QTime(9, 0));
    QCOMPARE(rule->scheduleToTime().time(), QTime(17, 0));
    // The expected times are formatted by the same function and locale style as the log text, so
    // the comparison does not depend on how the locale writes 9:00.
    const QString from = TQDate::timeStringWithStyle(rule->scheduleFromTime(), QLocale::ShortFormat);
    const QString to = TQDate::timeStringWithStyle(rule->scheduleToTime(), QLocale::ShortFormat);
    // The inner brackets belong to the schedule rule and the outer ones to the condition, which
    // can hold several schedules.
    QCOMPARE(condition->logDescription(),
             QStringLiteral("[[Scheduled on mon-fri from %1 to %2]]").arg(from, to));
    // The defaults survive a save and a fresh read.
    QVERIFY(m_provider->save());
    // A second provider with its own context has to load the condition, so the comparison does not
    // just look at the object in memory again.
    auto bare = m_provider->newBareProvider();
    auto* stored = qobject_cast<DBStartupCondition*>(
        bare->managedObjectContext()->existingObjectWithID(condition->objectID()));
    QCOMPARE(stored->schedules().size(), 1);
    QCOMPARE((*stored->schedules().cbegin())->scheduleToTime(), rule->scheduleToTime());
}

// Walks one condition through a chain of type changes. Every step builds on the previous one, so
// the order cannot be changed freely.
void tst_DBStartupCondition::conditionTypeCreatesAndDetachesRules() {
    DBStartupCondition* condition = newCondition();
    DBScheduledConditionData* schedule = *condition->schedules().cbegin();
    condition->setConditionTypeValue(TQConditionTypeHotkey);
    DBHotkeyConditionData* hotkey = condition->hotkey();
    QVERIFY(hotkey);
    // Switching to a known type adds the rule it needs and keeps the rules of the other type.
    QCOMPARE(condition->schedules(), QSet<DBScheduledConditionData*>{schedule});
    QCOMPARE(condition->logDescription(), hotkey->logDescription());
    // Setting the same type again must reuse the existing rule; the count of 1 in the store shows
    // that no second one was made.
    condition->setConditionTypeValue(TQConditionTypeHotkey);
    QCOMPARE(condition->hotkey(), hotkey);
    QCOMPARE(m_provider->objectsForEntityName(DBHotkeyConditionData::entityName(), std::nullopt, std::nullopt)
                 ->size(),
             1);
    // Going back finds the old schedule still attached, so no new default is added and the hotkey
    // rule stays.
    condition->setConditionTypeValue(TQConditionTypeScheduled);
    QCOMPARE(condition->hotkey(), hotkey);
    QCOMPARE(condition->schedules().size(), 1);

    // An unknown number clears both kinds of rule, and the log text shows the raw value.
    condition->setConditionTypeValue(99);
    QVERIFY(condition->schedules().isEmpty());
    QCOMPARE(condition->hotkey(), nullptr);
    QCOMPARE(condition->logDescription(), QStringLiteral("[Unknown (99)]"));
    // Detached, not deleted.
    QVERIFY(!schedule->isDeleted());
    QCOMPARE(schedule->startupCondition(), nullptr);
    condition->setConditionTypeValue(TQConditionTypeHotkey);
    // A detached rule is not picked up again: the condition gets a new one, with a different
    // address from the old one, which still exists.
    QVERIFY(condition->hotkey() && condition->hotkey() != hotkey);
    // With the type kept but its rule gone, the text falls back to the bare type name.
    condition->setHotkey(nullptr);
    QCOMPARE(condition->logDescription(), QStringLiteral("[Hotkey]"));
    condition->setConditionTypeValue(TQConditionTypeScheduled);
    QCOMPARE(condition->schedules().size(), 1);
    // The new default schedule is another object than the one detached above.
    QVERIFY(!condition->schedules().contains(schedule));
    // An emptied schedule set is marked with an exclamation mark in the log text.
    condition->schedulesSet().removeAll();
    QCOMPARE(condition->logDescription(), QStringLiteral("[Scheduled!]"));
}

void tst_DBStartupCondition::refusedCreationLeavesNoRule() {
    // Created before adding is forbidden, since the ban would apply to the condition itself as
    // well.
    DBStartupCondition* condition = newCondition();
    DebuggingOptions options;
    options.setCanAddObjectsToDatabase(false);
    tq::serviceProvider()->setDebuggingOptions(options);
    condition->setConditionTypeValue(TQConditionTypeHotkey);
    QCOMPARE(condition->hotkey(), nullptr);
    // The type is stored even though its rule could not be created, so a condition can have the
    // hotkey type and no hotkey rule.
    QCOMPARE(condition->conditionTypeValue(), int(TQConditionTypeHotkey));
}

void tst_DBStartupCondition::typeChangeIsOneUndoStep() {
    DBStartupCondition* condition = newCondition();
    TQManagedObjectContext* context = m_provider->managedObjectContext();
    // Creating the condition is settled and saved first, and its undo actions are removed, so that
    // undoing reaches only the type change.
    context->processPendingChanges();
    QVERIFY(m_provider->save());
    TQUndoManager* undo = context->undoManager();
    undo->removeAllActions();
    // The group ties the new type and the rule it creates together, so that a single undo() takes
    // both back.
    undo->beginUndoGrouping();
    condition->setConditionTypeValue(TQConditionTypeHotkey);
    undo->setActionName(QStringLiteral("Change Condition Type"));
    undo->endUndoGrouping();
    QVERIFY(condition->hotkey());
    undo->undo();
    QCOMPARE(condition->conditionTypeValue(), int(TQConditionTypeScheduled));
    QCOMPARE(condition->hotkey(), nullptr);
    // The rule is gone from the store's results too, not merely detached from the condition.
    QCOMPARE(m_provider->objectsForEntityName(DBHotkeyConditionData::entityName(), std::nullopt, std::nullopt)
                 ->size(),
             0);
    QCOMPARE(undo->redoActionName(), QStringLiteral("Change Condition Type"));
    // One redo() brings back the type and the rule together.
    undo->redo();
    QVERIFY(condition->hotkey());
    QCOMPARE(condition->conditionTypeValue(), int(TQConditionTypeHotkey));
}

void tst_DBStartupCondition::hotkeyDescription_data() {
    QTest::addColumn<int>("combination");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("alt not pressed") << 1 << 1 << QStringLiteral("[Alt not pressed]");
    QTest::newRow("alt pressed") << 1 << 0 << QStringLiteral("[Alt pressed]");
    QTest::newRow("ctrl") << 0 << 0 << QStringLiteral("[Ctrl pressed]");
    QTest::newRow("shift") << 2 << 1 << QStringLiteral("[Shift not pressed]");
    // Only status 1 reads as "not pressed" here; 0 and the odd 7 both read as "pressed".
    QTest::newRow("super, odd status") << 3 << 7 << QStringLiteral("[Super pressed]");
    // A combination outside the known range is described as Alt, while its status is still
    // respected.
    QTest::newRow("out of range") << 9 << 1 << QStringLiteral("[Alt not pressed]");
}

void tst_DBStartupCondition::hotkeyDescription() {
    QFETCH(int, combination);
    QFETCH(int, status);
    QFETCH(QString, text);
    // The rule is created without a condition, since its text depends only on its own two values.
    auto* rule = qobject_cast<DBHotkeyConditionData*>(
        m_provider->createObjectForEntityName(DBHotkeyConditionData::entityName()));
    rule->setHotkeyCombinationValue(combination);
    rule->setHotkeyStatusValue(status);
    QCOMPARE(rule->logDescription(), text);
}

void tst_DBStartupCondition::scheduleDayNames_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("name");
    const QStringList names{QStringLiteral("mon"),      QStringLiteral("tue"),     QStringLiteral("wed"),
                            QStringLiteral("thu"),      QStringLiteral("fri"),     QStringLiteral("sat"),
                            QStringLiteral("sun"),      QStringLiteral("mon-fri"), QStringLiteral("sat-sun"),
                            QStringLiteral("every-day")};
    // The position in the list is the stored day value, so "mon" is 0 and "every-day" is 9.
    // Reordering the list would change what is tested.
    for (int day = 0; day < names.size(); ++day)
        QTest::addRow("%d", day) << day << names.at(day);
    // The values just outside 0 to 9 on either side give "unknown".
    QTest::newRow("negative") << -1 << QStringLiteral("unknown");
    QTest::newRow("ten") << 10 << QStringLiteral("unknown");
}

void tst_DBStartupCondition::scheduleDayNames() {
    QFETCH(int, day);
    QFETCH(QString, name);
    auto* rule = qobject_cast<DBScheduledConditionData*>(
        m_provider->createObjectForEntityName(DBScheduledConditionData::entityName()));
    rule->setScheduleDayValue(day);
    // Only the beginning is compared, because the times that follow are written in the locale's
    // style.
    QVERIFY(rule->logDescription().startsWith(QStringLiteral("[Scheduled on %1 from ").arg(name)));
}

// The rows are chosen so that reading the UTC clock would give the wrong answer. 3 January 2027 at
// 21:00 UTC is a Sunday evening, but thirteen hours later it is Monday 10:00, inside the schedule.
void tst_DBStartupCondition::scheduleReadsTheLocalTime_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("allowed");
    const auto utc = [](int day, int hour) {
        return QDateTime(QDate(2027, 1, day), QTime(hour, 0), QTimeZone::utc());
    };
    QTest::newRow("Monday 10:00 here, Sunday in UTC") << utc(3, 21) << true;
    QTest::newRow("Tuesday 11:00 here, Monday night in UTC") << utc(4, 22) << true;
    // The opposite case: 10:00 UTC would fit the schedule, but 23:00 local time does not.
    QTest::newRow("Monday 23:00 here, Monday 10:00 in UTC") << utc(4, 10) << false;
    // Here the day decides as well: Friday noon in UTC is already Saturday in local time.
    QTest::newRow("Saturday 01:00 here, Friday noon in UTC") << utc(8, 12) << false;
    // The same instant as the first row, given in local time, so the answer must not depend on how
    // the time is expressed.
    QTest::newRow("the same in local time") << utc(3, 21).toLocalTime() << true;
}

// A run asks with the time in UTC; the default schedule (Monday to Friday, 9:00 to 17:00) is in local time.
void tst_DBStartupCondition::scheduleReadsTheLocalTime() {
    QFETCH(QDateTime, now);
    QFETCH(bool, allowed);
    // A rule created on its own already has the default days and hours, so nothing needs to be set
    // before asking.
    auto* rule = qobject_cast<DBScheduledConditionData*>(
        m_provider->createObjectForEntityName(DBScheduledConditionData::entityName()));
    QCOMPARE(rule->isAllowedForDate(now), allowed);
}

QTEST_GUILESS_MAIN(tst_DBStartupCondition)
#include "tst_DBStartupCondition.moc"
