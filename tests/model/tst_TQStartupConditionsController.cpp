// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>

#include "TQModelTestStore.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQStartupConditionsController.h"
#include "store/TQManagedObjectContext.h"

using namespace TQModelTestStore;
using namespace Qt::StringLiterals;

// Tests how TQStartupConditionsController creates, deletes and moves conditions. Conditions are
// named A, B, C and so on, so their order can be compared as text, while the sort indexes are
// checked to run from 0 without gaps. Two spies count the signals before and after a change: one
// successful operation gives one pair, however many conditions it touches, and a refused one
// leaves the order as it was.
class tst_TQStartupConditionsController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void createAppendsWithOneAnnouncement();
    void hotkeyConditionHasBothRules();
    void refusedCreationChangesNothing();
    void deleteRenumbersTheRest();
    void deleteConditionsRenumbersAllAndAnnouncesOnce();
    void refusedDeletionKeepsOrder();
    void reorder_data();
    void reorder();
    void reorderBadInput();

private:
    QList<DBStartupCondition*> fill(int count);
    QStringList order();
    std::shared_ptr<TQDatabaseProvider> m_provider;
    // Fetched again by init() for each test, because replacing the provider makes the model
    // controller hand out a new one.
    std::shared_ptr<TQStartupConditionsController> m_controller;
};

void tst_TQStartupConditionsController::init() {
    m_provider = useFreshStore();
    m_controller = tq::modelController()->startupConditionsController();
}

// Names follow the creation order, so fill(3) gives A, B and C at the positions 0, 1 and 2. The
// spies in the tests are set up after this call wherever its own signals would spoil the count.
QList<DBStartupCondition*> tst_TQStartupConditionsController::fill(int count) {
    QList<DBStartupCondition*> conditions;
    for (int i = 0; i < count; ++i) {
        DBStartupCondition* condition = m_controller->createCondition();
        condition->setDisplayName(QString(QChar(u'A' + i)));
        conditions.append(condition);
    }
    // The names are set after createCondition() has already saved, so they need a save of their
    // own before a test can check hasChanges().
    m_provider->save();
    return conditions;
}

// Falls back to an empty list when there is no value, so a failed fetch shows up as a wrong order
// in the comparison.
QStringList tst_TQStartupConditionsController::order() {
    return names(m_controller->conditions().value_or(QList<DBStartupCondition*>()));
}

void tst_TQStartupConditionsController::createAppendsWithOneAnnouncement() {
    QSignalSpy will(m_controller.get(), &TQStartupConditionsController::conditionsWillChange);
    QSignalSpy did(m_controller.get(), &TQStartupConditionsController::conditionsDidChange);
    DBStartupCondition* first = m_controller->createCondition();
    DBStartupCondition* second = m_controller->createCondition();
    QCOMPARE(first->sortIndexValue(), 0);
    QCOMPARE(second->sortIndexValue(), 1);
    QCOMPARE(first->conditionTypeValue(), int(TQConditionTypeScheduled));
    QCOMPARE(first->schedules().size(), 1);
    // Two creations give two pairs of signals. The default rule made along with each condition
    // adds no further announcement.
    QCOMPARE(will.count(), 2);
    QCOMPARE(did.count(), 2);
    QVERIFY(!m_provider->managedObjectContext()->hasChanges());
}

void tst_TQStartupConditionsController::hotkeyConditionHasBothRules() {
    DBStartupCondition* condition = m_controller->createConditionWithType(TQConditionTypeHotkey);
    QCOMPARE(condition->conditionTypeValue(), int(TQConditionTypeHotkey));
    QVERIFY(condition->hotkey());
    // The schedule rule is created for a hotkey condition too, so both kinds of data exist
    // whichever type is set.
    QCOMPARE(condition->schedules().size(), 1);
    QVERIFY(!m_provider->managedObjectContext()->hasChanges());
}

void tst_TQStartupConditionsController::refusedCreationChangesNothing() {
    fill(1);
    // The ban is not lifted here, so the next test relies on init() to allow adding again.
    forbidAdding(true);
    QSignalSpy will(m_controller.get(), &TQStartupConditionsController::conditionsWillChange);
    QCOMPARE(m_controller->createConditionWithType(TQConditionTypeHotkey), nullptr);
    // The refusal has to be noticed before the first signal, otherwise listeners would be told of
    // a change that never comes.
    QCOMPARE(will.count(), 0);
    QCOMPARE(order(), QStringList{u"A"_s});
}

void tst_TQStartupConditionsController::deleteRenumbersTheRest() {
    const QList<DBStartupCondition*> conditions = fill(3);
    QSignalSpy will(m_controller.get(), &TQStartupConditionsController::conditionsWillChange);
    QSignalSpy did(m_controller.get(), &TQStartupConditionsController::conditionsDidChange);
    QVERIFY(m_controller->deleteCondition(conditions[1]));
    QCOMPARE(order(), (QStringList{u"A"_s, u"C"_s}));
    // C moves from index 2 to 1 to close the gap left by B.
    QCOMPARE(conditions[2]->sortIndexValue(), 1);
    QCOMPARE(will.count(), 1);
    QCOMPARE(did.count(), 1);
    // A null condition is refused without a signal, so the count stays at the one from the
    // deletion above.
    QVERIFY(!m_controller->deleteCondition(nullptr));
    QCOMPARE(did.count(), 1);
    QVERIFY(!m_provider->managedObjectContext()->hasChanges());
}

void tst_TQStartupConditionsController::deleteConditionsRenumbersAllAndAnnouncesOnce() {
    const QList<DBStartupCondition*> conditions = fill(4);
    QSignalSpy will(m_controller.get(), &TQStartupConditionsController::conditionsWillChange);
    QSignalSpy did(m_controller.get(), &TQStartupConditionsController::conditionsDidChange);
    // Removing positions 0 and 2 leaves B and D, whose indexes go from 1 and 3 to 0 and 1. The
    // return value is the number deleted, and the whole batch shares one pair of signals.
    QCOMPARE(m_controller->deleteConditions({conditions[0], conditions[2]}), 2);
    QCOMPARE(order(), (QStringList{u"B"_s, u"D"_s}));
    QCOMPARE(indexes(*m_controller->conditions()), (QList<int>{0, 1}));
    QCOMPARE(will.count(), 1);
    QCOMPARE(did.count(), 1);
    // An empty list is no change: it returns 0 and announces nothing.
    QCOMPARE(m_controller->deleteConditions({}), 0);
    QCOMPARE(did.count(), 1);
}

void tst_TQStartupConditionsController::refusedDeletionKeepsOrder() {
    const QList<DBStartupCondition*> conditions = fill(3);
    forbidRemoving(true);
    QSignalSpy did(m_controller.get(), &TQStartupConditionsController::conditionsDidChange);
    QVERIFY(!m_controller->deleteCondition(conditions[0]));
    QCOMPARE(did.count(), 0);
    // The batch version reports a refusal as 0 deleted, where the single version returns false.
    // Neither may renumber the conditions that stay.
    QCOMPARE(m_controller->deleteConditions({conditions[0], conditions[1]}), 0);
    QCOMPARE(order(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    QCOMPARE(indexes(*m_controller->conditions()), (QList<int>{0, 1, 2}));
}

void tst_TQStartupConditionsController::reorder_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("moved");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    // The target index refers to the list before the moved conditions are taken out. In A, B, C, D
    // index 2 means "before C", which gives BACD; counting after the removal of A would give BCAD.
    QTest::newRow("A before C") << 4 << QList<int>{0} << 2 << u"BACD"_s;
    QTest::newRow("D to 0") << 4 << QList<int>{3} << 0 << u"DABC"_s;
    QTest::newRow("C of three to 0") << 3 << QList<int>{2} << 0 << u"CAB"_s;
    // An index past the end, such as 7 with three conditions, appends the moved ones.
    QTest::newRow("beyond the end") << 3 << QList<int>{0} << 7 << u"BCA"_s;
    // A negative index moves to the front. B and C go there together and keep their order, giving
    // BCA.
    QTest::newRow("negative") << 3 << QList<int>{1, 2} << -1 << u"BCA"_s;
}

void tst_TQStartupConditionsController::reorder() {
    QFETCH(int, count);
    QFETCH(QList<int>, moved);
    QFETCH(int, index);
    QFETCH(QString, expected);
    const QList<DBStartupCondition*> conditions = fill(count);
    QList<DBStartupCondition*> toMove;
    for (int i : moved)
        toMove.append(conditions[i]);
    QSignalSpy will(m_controller.get(), &TQStartupConditionsController::conditionsWillChange);
    QSignalSpy did(m_controller.get(), &TQStartupConditionsController::conditionsDidChange);
    QVERIFY(m_controller->moveConditions(toMove, index));
    QCOMPARE(order().join(QString()), expected);
    // After a move the indexes are expected to be 0 to count - 1 again, in the new order, not just
    // in rising order.
    QList<int> expectedIndexes;
    for (int i = 0; i < count; ++i)
        expectedIndexes.append(i);
    QCOMPARE(indexes(*m_controller->conditions()), expectedIndexes);
    QCOMPARE(will.count(), 1);
    QCOMPARE(did.count(), 1);
}

void tst_TQStartupConditionsController::reorderBadInput() {
    const QList<DBStartupCondition*> conditions = fill(3);
    QVERIFY(m_controller->deleteCondition(conditions[2]));
    // Set up after the deletion, whose own announcement would otherwise be counted.
    QSignalSpy will(m_controller.get(), &TQStartupConditionsController::conditionsWillChange);
    QVERIFY(!m_controller->moveConditions({}, 0));
    // The pointer to the deleted C is passed on purpose: a condition no longer in the list must
    // not be moved back in. As with the empty list, the call returns false before any signal.
    QVERIFY(!m_controller->moveConditions({conditions[2]}, 0));
    QCOMPARE(will.count(), 0);
    QCOMPARE(order(), (QStringList{u"A"_s, u"B"_s}));
}

QTEST_GUILESS_MAIN(tst_TQStartupConditionsController)
#include "tst_TQStartupConditionsController.moc"
