// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>

#include "TQModelTestStore.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQScheduledConditionsController.h"
#include "model/TQStartupConditionsController.h"
#include "store/TQManagedObjectContext.h"

using namespace TQModelTestStore;

// Tests the list of schedule rules that TQScheduledConditionsController keeps for one condition.
// Rules are marked through their day value, then inserted or deleted, and the tests check the
// resulting order, the gapless sort indexes from 0, the number of schedulesChanged signals and
// that nothing is left unsaved. A condition has to be set before the controller has a list to work
// on.
class tst_TQScheduledConditionsController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void insertAfterShiftsTheRest_data();
    void insertAfterShiftsTheRest();
    void deleteFirstOfTwoRenumbers();
    void badInput();

private:
    // The condition's default rule plus `extra` appended ones, in order, with their days as marks.
    QList<DBScheduledConditionData*> rules(int extra);
    std::shared_ptr<TQDatabaseProvider> m_provider;
    // Created through the shared startup conditions controller, which already gives it one default
    // rule at position 0.
    DBStartupCondition* m_condition = nullptr;
    std::unique_ptr<TQScheduledConditionsController> m_controller;
};

void tst_TQScheduledConditionsController::init() {
    m_provider = useFreshStore();
    m_condition = tq::modelController()->startupConditionsController()->createCondition();
    m_controller = std::make_unique<TQScheduledConditionsController>(m_provider);
    // Connected before setCondition() and after construction, so the count covers exactly the
    // switch from no condition to this one.
    QSignalSpy spy(m_controller.get(), &TQScheduledConditionsController::schedulesChanged);
    m_controller->setCondition(m_condition);
    QCOMPARE(spy.count(), 1);
}

// Marks each rule with its position, so rules(2) gives three rules with the days 0, 1 and 2. The
// marks are set after the last createSchedule() and are not saved here; the later hasChanges()
// checks thus also need the tested operation to save them.
QList<DBScheduledConditionData*> tst_TQScheduledConditionsController::rules(int extra) {
    for (int i = 0; i < extra; ++i)
        m_controller->createSchedule();
    QList<DBScheduledConditionData*> list = *m_controller->schedules();
    for (int i = 0; i < list.size(); ++i)
        list[i]->setScheduleDayValue(i);
    return list;
}

// In the expected lists 7 is the day of the newly created rule, which rules() has not overwritten.
// It differs from the marks 0 to 2, so it shows where the new rule landed. An "after" of -1 is
// turned into a null pointer by the test.
void tst_TQScheduledConditionsController::insertAfterShiftsTheRest_data() {
    QTest::addColumn<int>("after");
    QTest::addColumn<QList<int>>("days");
    QTest::newRow("after the first of three") << 0 << QList<int>{0, 7, 1, 2};
    QTest::newRow("after the last") << 2 << QList<int>{0, 1, 2, 7};
    QTest::newRow("none given appends") << -1 << QList<int>{0, 1, 2, 7};
}

void tst_TQScheduledConditionsController::insertAfterShiftsTheRest() {
    QFETCH(int, after);
    QFETCH(QList<int>, days);
    const QList<DBScheduledConditionData*> existing = rules(2);
    QSignalSpy spy(m_controller.get(), &TQScheduledConditionsController::schedulesChanged);
    DBScheduledConditionData* rule =
        m_controller->createScheduleInsertAfter(after < 0 ? nullptr : existing[after]);
    QVERIFY(rule);
    QCOMPARE(rule->startupCondition(), m_condition);
    // The index must match the place of the 7: inserting after rule 0 gives 0, 7, 1, 2 and so
    // index 1, while inserting after rule 2 gives index 3.
    QCOMPARE(rule->sortIndexValue(), days.indexOf(7));
    QList<int> order;
    const QList<DBScheduledConditionData*> current =
        m_controller->schedules().value_or(QList<DBScheduledConditionData*>());
    for (DBScheduledConditionData* each : current)
        order.append(each->scheduleDayValue());
    QCOMPARE(order, days);
    QCOMPARE(indexes(*m_controller->schedules()), (QList<int>{0, 1, 2, 3}));
    // Shifting the following rules must not announce each new index; the whole insertion counts as
    // one change.
    QCOMPARE(spy.count(), 1);
    QVERIFY(!m_provider->managedObjectContext()->hasChanges());
}

void tst_TQScheduledConditionsController::deleteFirstOfTwoRenumbers() {
    const QList<DBScheduledConditionData*> existing = rules(1);
    QSignalSpy spy(m_controller.get(), &TQScheduledConditionsController::schedulesChanged);
    QVERIFY(m_controller->deleteSchedule(existing[0]));
    QCOMPARE(*m_controller->schedules(), QList<DBScheduledConditionData*>{existing[1]});
    QCOMPARE(existing[1]->sortIndexValue(), 0);
    // Once as the condition's set loses the rule (still observed), once after the save.
    QCOMPARE(spy.count(), 2);
    QVERIFY(!m_provider->managedObjectContext()->hasChanges());
}

void tst_TQScheduledConditionsController::badInput() {
    const QList<DBScheduledConditionData*> existing = rules(1);
    DBStartupCondition* other = tq::modelController()->startupConditionsController()->createCondition();
    // A new condition comes with one rule, so cbegin() is valid. That rule belongs to another
    // condition and must be refused both as an insertion point and for deletion.
    DBScheduledConditionData* foreign = *other->schedules().cbegin();
    QCOMPARE(m_controller->createScheduleInsertAfter(foreign), nullptr);
    QVERIFY(!m_controller->deleteSchedule(foreign));
    QVERIFY(!foreign->isDeleted());
    QVERIFY(!m_controller->deleteSchedule(nullptr));
    // From here on removing is refused, and shortly afterwards adding as well. Both failures must
    // leave the two rules with the indexes 0 and 1.
    forbidRemoving(true);
    QVERIFY(!m_controller->deleteSchedule(existing[0]));
    forbidAdding(true);
    QCOMPARE(m_controller->createSchedule(), nullptr);
    QCOMPARE(indexes(*m_controller->schedules()), (QList<int>{0, 1}));
    // Without a condition schedules() has no value, rather than an empty list.
    m_controller->setCondition(nullptr);
    QVERIFY(!m_controller->schedules());
    QCOMPARE(m_controller->createSchedule(), nullptr);
}

QTEST_GUILESS_MAIN(tst_TQScheduledConditionsController)
#include "tst_TQScheduledConditionsController.moc"
