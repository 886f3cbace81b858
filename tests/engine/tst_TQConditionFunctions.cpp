// SPDX-License-Identifier: GPL-3.0-or-later
// The condition operations the inspector and the command line share: their rules, and one named undo
// step each in the main store context, saved when it closes.

#include <algorithm>

#include <QTest>

#include "TQModelTestStore.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQConditionFunctions.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginItem.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQStartupConditionsController.h"
#include "model/TQSystemItemValues.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQUndoManager.h"

namespace {

// A fetch without a result becomes an empty list, so callers can loop over it directly; a test
// then fails on the missing conditions.
QList<DBStartupCondition*> conditions() {
    return tq::modelController()->startupConditionsController()->conditions().value_or(
        QList<DBStartupCondition*>());
}

// Gives null when no condition has the name. Most callers pass the result straight on, so they
// must ask for a condition that init has created, such as Work or Alt.
DBStartupCondition* conditionNamed(const QString& name) {
    for (DBStartupCondition* condition : conditions()) {
        if (condition->displayName() == name)
            return condition;
    }
    return nullptr;
}

// The undo manager belongs to the shared controller functions and outlives a test, which is why
// init has to empty it.
TQUndoManager* undoManager() {
    return TQControllerFunctions::sharedTQControllerFunctions()->undoManager();
}

// Starts on the full hour and ends at half past: rule(5, 8, 9) runs from 08:00 to 09:30. The same
// hour twice is therefore still a valid window, as 7 and 7 give 07:00 to 07:30.
TQScheduleRule rule(qint32 day, int fromHour, int toHour) {
    return {day, QTime(fromHour, 0), QTime(toHour, 30)};
}

// The rules of a condition in their order, as "day from-to".
QStringList ruleTexts(const DBStartupCondition* condition) {
    // The rules are held without a dependable order, so they are copied and sorted by their stored
    // index before they are turned into text.
    QList<DBScheduledConditionData*> rules(condition->schedules().cbegin(), condition->schedules().cend());
    std::sort(rules.begin(), rules.end(),
              [](auto* a, auto* b) { return a->sortIndexValue() < b->sortIndexValue(); });
    QStringList texts;
    // The index is part of the text, as in "mon-fri 09:00-17:00 #0", so a gap or a wrong order in
    // the numbering shows up in comparisons too.
    for (const DBScheduledConditionData* each : rules)
        texts.append(QStringLiteral("%1 %2-%3 #%4")
                         .arg(DBScheduledConditionData::dayName(each->scheduleDayValue()),
                              each->scheduleFromTime().toString(QStringLiteral("HH:mm")),
                              each->scheduleToTime().toString(QStringLiteral("HH:mm")))
                         .arg(each->sortIndexValue()));
    return texts;
}

} // namespace

class tst_TQConditionFunctions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void operationsAreOneNamedUndoStep_data();
    void operationsAreOneNamedUndoStep();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void rulesAreReplacedInOrder();
    void aKeyConditionBecomesScheduledAndBack();
    void aChangeIsInTheStoreFileWhenTheOperationReturns();

private:
    std::shared_ptr<TQDatabaseProvider> m_store;
    // Points to items of the current store, so init clears the list and fills it anew together
    // with the store.
    QList<DBLoginItem*> m_items;
};

// Each test begins with the default conditions, among them Work with one rule, Monday to Friday
// 09:00 to 17:00, and Alt with key 1, plus two items without a condition. The expected texts and
// refusals below depend on these values.
void tst_TQConditionFunctions::init() {
    m_store = TQModelTestStore::useFreshStore();
    tq::modelController()->createDefaultStartupConditions(m_store.get());
    TQLoginItemsController* group = tq::modelController()->applicationGroupController().get();
    m_items.clear();
    for (const char* name : {"A", "B"}) {
        const TQSystemItemValues values{QString::fromLatin1(name),
                                        QStringLiteral("/opt/") + QLatin1String(name), 0};
        m_items.append(group->createItemWithSystemItem(&values));
    }
    // Processed before the undo actions are cleared. The other way round, changes of this set-up
    // could still be registered as an undo step and be taken for one of the operation under test.
    m_store->managedObjectContext()->processPendingChanges();
    undoManager()->removeAllActions();
}

// Passes through the test table as int and is cast back for the switch.
enum Operation {
    CreateSchedule,
    CreateKey,
    Rename,
    SetRules,
    SetKey,
    Delete,
    Give,
    Take,
    Mode,
    InsertRule,
    DeleteRule,
    ChangeDay,
    ChangeFrom,
    ChangeTo,
    KeyStatus,
    Reorder,
};

void tst_TQConditionFunctions::operationsAreOneNamedUndoStep_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("undoName");
    QTest::newRow("create schedule") << int(CreateSchedule) << "Add Condition";
    QTest::newRow("create key") << int(CreateKey) << "Add Condition";
    QTest::newRow("rename") << int(Rename) << "Rename Condition";
    QTest::newRow("set rules") << int(SetRules) << "Change Condition";
    QTest::newRow("set key") << int(SetKey) << "Change Hotkey";
    QTest::newRow("delete") << int(Delete) << "Delete Condition";
    // The number in the name is the count of items passed on, here the two that init stores.
    QTest::newRow("give to two items") << int(Give) << "Change Condition For 2 Items";
    QTest::newRow("take from two items") << int(Take) << "Change Condition For 2 Items";
    QTest::newRow("startup mode") << int(Mode) << "Change Startup Mode For 2 Items";
    QTest::newRow("insert rule") << int(InsertRule) << "Add Schedule";
    QTest::newRow("delete rule") << int(DeleteRule) << "Delete Schedule";
    QTest::newRow("change day") << int(ChangeDay) << "Change Schedule Day";
    QTest::newRow("change from") << int(ChangeFrom) << "Change Schedule From Time";
    QTest::newRow("change to") << int(ChangeTo) << "Change Schedule To Time";
    QTest::newRow("key status") << int(KeyStatus) << "Change Hotkey Status";
    QTest::newRow("reorder") << int(Reorder) << "Reorder Condition";
}

void tst_TQConditionFunctions::operationsAreOneNamedUndoStep() {
    QFETCH(int, operation);
    QFETCH(QString, undoName);
    DBStartupCondition* work = conditionNamed(QStringLiteral("Work"));
    QVERIFY(work);
    if (operation == Take) {
        for (DBLoginItem* item : std::as_const(m_items))
            item->startupConditionsSet().add(work);
        m_store->managedObjectContext()->processPendingChanges();
        undoManager()->removeAllActions();
    }
    if (operation == DeleteRule) {
        QVERIFY(TQConditionFunctions::setScheduleRules(work, {rule(5, 8, 9), rule(6, 10, 11)}));
        undoManager()->removeAllActions();
    }
    DBScheduledConditionData* firstRule = *work->schedules().cbegin();
    auto state = [&] {
        QStringList result = TQModelTestStore::names(conditions());
        for (const DBStartupCondition* condition : conditions()) {
            result += ruleTexts(condition);
            if (const DBHotkeyConditionData* hotkey = condition->hotkey())
                result.append(QStringLiteral("key %1 %2")
                                  .arg(hotkey->hotkeyCombinationValue())
                                  .arg(hotkey->hotkeyStatusValue()));
        }
        for (const DBLoginItem* item : std::as_const(m_items))
            result.append(QStringLiteral("%1:%2:%3")
                              .arg(item->displayName())
                              .arg(item->startupModeValue())
                              .arg(item->startupConditions().size()));
        return result;
    };
    const QStringList before = state();

    bool ok = false;
    switch (Operation(operation)) {
    case CreateSchedule:
        ok = TQConditionFunctions::createScheduledCondition(QStringLiteral("Night"), {rule(9, 22, 23)});
        break;
    case CreateKey:
        ok = TQConditionFunctions::createHotkeyCondition(QStringLiteral("Ctrl"), 0, 1);
        break;
    case Rename:
        ok = TQConditionFunctions::renameCondition(work, QStringLiteral("Office"));
        break;
    case SetRules:
        ok = TQConditionFunctions::setScheduleRules(work, {rule(5, 8, 9), rule(6, 10, 11)});
        break;
    case SetKey:
        ok = TQConditionFunctions::setHotkeyRule(conditionNamed(QStringLiteral("Alt")), 3, 0);
        break;
    case Delete:
        ok = TQConditionFunctions::deleteConditions({work});
        break;
    case Give:
    case Take:
        ok = TQConditionFunctions::setConditionOfItems(work, m_items, operation == Give);
        break;
    case Mode:
        ok = TQControllerFunctions::sharedTQControllerFunctions()->setStartupModeForItems(m_items, 2);
        break;
    case InsertRule:
        ok = TQConditionFunctions::insertScheduleRule(work, firstRule);
        break;
    case DeleteRule:
        ok = TQConditionFunctions::deleteScheduleRule(firstRule);
        break;
    case ChangeDay:
        ok = TQConditionFunctions::changeScheduleRule(firstRule,
                                                      {TQScheduleDaySunday, QTime(9, 0), QTime(17, 0)});
        break;
    case ChangeFrom:
        ok = TQConditionFunctions::changeScheduleRule(
            firstRule, {TQScheduleDayMondayToFriday, QTime(8, 0), QTime(17, 0)});
        break;
    case ChangeTo:
        ok = TQConditionFunctions::changeScheduleRule(
            firstRule, {TQScheduleDayMondayToFriday, QTime(9, 0), QTime(18, 0)});
        break;
    case KeyStatus:
        ok = TQConditionFunctions::setHotkeyStatus(conditionNamed(QStringLiteral("Alt")),
                                                   TQHotkeyStatusPressed);
        break;
    case Reorder:
        ok = TQConditionFunctions::moveConditions({work}, 0);
        break;
    }
    QVERIFY(ok);
    QVERIFY(state() != before);
    QVERIFY2(!m_store->managedObjectContext()->hasChanges(), "the operation left its change unsaved");
    QCOMPARE(undoManager()->undoActionName(), undoName);

    undoManager()->undo();
    QCOMPARE(state(), before);
    QVERIFY(!undoManager()->canUndo());
}

// The number picks the case in the test. The reason need only be contained in the message, so some
// rows give a part of the sentence.
void tst_TQConditionFunctions::refusalsChangeNothing_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("reason");
    QTest::newRow("taken name") << 0 << "A condition named \"Work\" already exists.";
    QTest::newRow("empty name") << 1 << "A condition needs a name.";
    QTest::newRow("no rules") << 2 << "A schedule needs at least one rule.";
    QTest::newRow("window ends before it starts")
        << 3 << "The rule from 18:00 to 08:30 ends before it starts";
    QTest::newRow("key used") << 4 << "The Alt key is already the key of condition \"Alt\"";
    QTest::newRow("rename to a taken name") << 5 << "A condition named \"Alt\" already exists.";
    QTest::newRow("fifth key condition") << 6 << "there can be no more than four";
    QTest::newRow("delete the last rule") << 7 << "A schedule needs at least one rule.";
}

void tst_TQConditionFunctions::refusalsChangeNothing() {
    QFETCH(int, operation);
    QFETCH(QString, reason);
    // Alt already holds key 1, so keys 0, 2 and 3 bring the key conditions to four. Asking for a
    // fifth with key 1 is answered with the limit and not with the key being taken, so the limit
    // is checked first.
    if (operation == 6) {
        for (qint32 key : {0, 2, 3})
            QVERIFY(TQConditionFunctions::createHotkeyCondition(QStringLiteral("K%1").arg(key), key, 0));
        m_store->managedObjectContext()->processPendingChanges();
        undoManager()->removeAllActions();
    }
    const QStringList before = TQModelTestStore::names(conditions());
    TQError error;
    // Starts as true, so a case missing from the switch fails instead of passing as a refusal.
    bool done = true;
    switch (operation) {
    case 0:
        done = TQConditionFunctions::createHotkeyCondition(QStringLiteral("Work"), 0, 0, &error);
        break;
    case 1:
        // A name of blanks counts as empty.
        done = TQConditionFunctions::createScheduledCondition(QStringLiteral("  "), {rule(0, 9, 10)}, &error);
        break;
    case 2:
        done = TQConditionFunctions::createScheduledCondition(QStringLiteral("Empty"), {}, &error);
        break;
    case 3:
        // The first rule is valid and the second runs from 18:00 to 08:30. The whole set is
        // refused, and the comparison of the rules below shows that the valid one was not applied
        // either.
        done =
            TQConditionFunctions::setScheduleRules(conditionNamed(QStringLiteral("Work")),
                                                   {rule(0, 9, 10), {1, QTime(18, 0), QTime(8, 30)}}, &error);
        break;
    case 4:
        done = TQConditionFunctions::createHotkeyCondition(QStringLiteral("Alt again"), 1, 0, &error);
        break;
    case 5:
        done = TQConditionFunctions::renameCondition(conditionNamed(QStringLiteral("Work")),
                                                     QStringLiteral("Alt"), &error);
        break;
    case 6:
        // Work is a scheduled condition and would have to become a key condition, which makes it
        // the fifth.
        done = TQConditionFunctions::setHotkeyRule(conditionNamed(QStringLiteral("Work")), 1, 0, &error);
        break;
    case 7:
        done = TQConditionFunctions::deleteScheduleRule(
            *conditionNamed(QStringLiteral("Work"))->schedules().cbegin(), &error);
        break;
    }
    QVERIFY(!done);
    QCOMPARE(error.code(), TQConditionFunctions::ChangeRefused);
    QVERIFY2(error.localizedDescription().contains(reason), qPrintable(error.localizedDescription()));
    QCOMPARE(TQModelTestStore::names(conditions()), before);
    // The rules are compared as well, since a changed rule would not show in the names.
    QCOMPARE(ruleTexts(conditionNamed(QStringLiteral("Work"))),
             QStringList{QStringLiteral("mon-fri 09:00-17:00 #0")});
    // A refusal must not leave an empty step behind, which the user would meet as an undo without
    // effect.
    QVERIFY(!undoManager()->canUndo());
}

void tst_TQConditionFunctions::rulesAreReplacedInOrder() {
    DBStartupCondition* work = conditionNamed(QStringLiteral("Work"));
    // The rules keep the order in which they are passed, numbered from 0; they are not sorted by
    // day or time.
    QVERIFY(TQConditionFunctions::setScheduleRules(work, {rule(9, 7, 7), rule(5, 18, 22), rule(0, 0, 1)}));
    QCOMPARE(ruleTexts(work),
             (QStringList{QStringLiteral("every-day 07:00-07:30 #0"), QStringLiteral("sat 18:00-22:30 #1"),
                          QStringLiteral("mon 00:00-01:30 #2")}));
    // A shorter list replaces the former three rules completely and the numbering starts at 0
    // again.
    QVERIFY(TQConditionFunctions::setScheduleRules(work, {rule(8, 10, 11)}));
    QCOMPARE(ruleTexts(work), QStringList{QStringLiteral("sat-sun 10:00-11:30 #0")});
    // Only the hour and minute count, whatever day the rule's times lie on.
    QVERIFY(work->isAllowedForDate(QDateTime(QDate(2026, 12, 19), QTime(11, 30))));
    // 19 December 2026 is a Saturday, so the day fits the rule. The last minute belongs to the
    // window: 11:30 is allowed, 11:31 is not.
    QVERIFY(!work->isAllowedForDate(QDateTime(QDate(2026, 12, 19), QTime(11, 31))));
}

void tst_TQConditionFunctions::aKeyConditionBecomesScheduledAndBack() {
    DBStartupCondition* alt = conditionNamed(QStringLiteral("Alt"));
    // Setting rules turns a key condition into a scheduled one and gives up its key.
    QVERIFY(TQConditionFunctions::setScheduleRules(alt, {rule(4, 9, 9)}));
    QCOMPARE(alt->conditionTypeValue(), qint32(TQConditionTypeScheduled));
    // Its key is free now, for another condition.
    QCOMPARE(TQConditionFunctions::firstFreeKey(), std::optional<qint32>(0));
    QVERIFY(TQConditionFunctions::createHotkeyCondition(QStringLiteral("Alt again"), 1, 1));
    // Key 1 now belongs to the condition created just before, so its former owner cannot have it
    // back.
    QVERIFY(!TQConditionFunctions::setHotkeyRule(alt, 1, 0));
    // A free key turns the scheduled condition into a key condition again, with the key and status
    // given here.
    QVERIFY(TQConditionFunctions::setHotkeyRule(alt, 2, 1));
    QCOMPARE(alt->conditionTypeValue(), qint32(TQConditionTypeHotkey));
    QCOMPARE(alt->hotkey()->hotkeyCombinationValue(), 2);
    QCOMPARE(alt->hotkey()->hotkeyStatusValue(), 1);
}

void tst_TQConditionFunctions::aChangeIsInTheStoreFileWhenTheOperationReturns() {
    QVERIFY(TQConditionFunctions::renameCondition(conditionNamed(QStringLiteral("Work")),
                                                  QStringLiteral("Office")));
    QVERIFY(
        TQConditionFunctions::setConditionOfItems(conditionNamed(QStringLiteral("Office")), m_items, true));

    // A second reader of the file, as the login run or the command line would be.
    TQDatabaseProvider reader(TQDatabaseProvider::SQLiteStoreType, m_store->storePath());
    const std::optional<QList<TQManagedObject*>> stored =
        reader.objectsForEntityName(DBStartupCondition::entityName(), std::nullopt, std::nullopt);
    QVERIFY(stored);
    QList<DBStartupCondition*> read;
    for (TQManagedObject* object : *stored)
        read.append(static_cast<DBStartupCondition*>(object));
    const QStringList names = TQModelTestStore::names(read);
    QVERIFY2(names.contains(QStringLiteral("Office")) && !names.contains(QStringLiteral("Work")),
             qPrintable(names.join(u',')));
    const auto office = std::find_if(read.cbegin(), read.cend(), [](const DBStartupCondition* condition) {
        return condition->displayName() == QStringLiteral("Office");
    });
    QCOMPARE((*office)->items().size(), m_items.size());
}

QTEST_GUILESS_MAIN(tst_TQConditionFunctions)
#include "tst_TQConditionFunctions.moc"
