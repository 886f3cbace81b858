// SPDX-License-Identifier: GPL-3.0-or-later
#include <ctime>

#include <QTest>

#include "core/TQDate.h"
#include "core/TQKeyboardState.h"
#include "core/TQLogRegistry.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQDefaultStartupConditionEvaluationHandler.h"
#include "support/TQCapturingLogSink.h"
#include "support/TQTestFiles.h"

using Modifier = TQKeyboardState::Modifier;

namespace {

// Holds exactly the keys it is given.
class HeldKeys : public TQKeyboardState {
public:
    explicit HeldKeys(QList<Modifier> held)
        : m_held(std::move(held)) {}
    // Membership in the list is the whole answer: an empty list means that no modifier is held,
    // and the real keyboard has no say in the result.
    bool isModifierPressed(Modifier modifier) const override { return m_held.contains(modifier); }
    Source source() const override { return Source::X11; }
    bool canRead() const override { return true; }

private:
    QList<Modifier> m_held;
};

// Answers what it is told and remembers whom it was asked about.
class FixedHandler : public DBStartupConditionEvaluationHandler {
public:
    explicit FixedHandler(bool answer)
        : m_answer(answer) {}
    bool isConditionAllowedForDate(DBStartupCondition* condition, const QDateTime& date) override {
        // The condition is kept as a bare pointer, for comparing identity afterwards; it is not
        // owned here.
        asked.append({condition, date});
        return m_answer;
    }
    QList<QPair<DBStartupCondition*, QDateTime>> asked;

private:
    bool m_answer;
};

// Changes the zone of the whole process, so local-time conversions after the call are affected
// everywhere. A test that switches zones relies on cleanup() to put Berlin back.
void setTimeZone(const char* zone) {
    qputenv("TZ", zone);
    // Setting the variable alone is not enough: tzset() makes the C library read TZ again, and
    // conversions could otherwise go on with the zone loaded earlier.
    tzset();
}

// An instant given by its wall-clock time in the zone in force now.
QDateTime at(int year, int month, int day, int hour, int minute, int second = 0) {
    // A QDateTime built from a date and a time alone is in local time. Converting it to UTC at
    // once fixes the instant, so a later zone change does not move it: 10:00 on 15 December 2026
    // in Berlin (UTC+1) becomes 09:00 UTC.
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toUTC();
}

// 15 December 2026 is a Tuesday, 19 December a Saturday.
QDateTime tuesday(int hour, int minute, int second = 0) {
    return at(2026, 12, 15, hour, minute, second);
}
QDateTime saturday(int hour, int minute) {
    return at(2026, 12, 19, hour, minute);
}

// The day is a plain int, which lets tests pass values outside the known days, such as 10 or -1.
// The times are wall-clock times that newRule() turns into instants.
struct Rule {
    int day;
    QTime from;
    QTime to;
};

} // namespace

Q_DECLARE_METATYPE(QList<Rule>)

class tst_TQDefaultStartupConditionEvaluationHandler : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void scheduleRule_data();
    void scheduleRule();
    void weekdayTable_data();
    void weekdayTable();
    void scheduledCondition_data();
    void scheduledCondition();
    void hotkeyRule_data();
    void hotkeyRule();
    void conditionWithoutRulesOrWithUnknownType_data();
    void conditionWithoutRulesOrWithUnknownType();
    void timeZoneIsReadAtEvaluation();
    void handlerIsInstalledOnceAndReplaceable();

private:
    DBStartupCondition* newCondition(int type, const QList<Rule>& rules);
    DBScheduledConditionData* newRule(const Rule& rule);

    // Replaced by init() before each data row. The bare pointers handed out by newRule() and
    // newCondition() come from this provider and are used within that one row only.
    std::unique_ptr<TQDatabaseProvider> m_provider;
    std::shared_ptr<TQCapturingLogSink> m_sink;
};

void tst_TQDefaultStartupConditionEvaluationHandler::initTestCase() {
    // Has to happen before a data function runs, because those build their moments with at(),
    // which reads the zone in force at that point. Qt Test calls initTestCase() first, then the
    // data function, then init() and cleanup() around each row.
    setTimeZone("Europe/Berlin");
    // Opens all levels, so that the messages the tests compare are not filtered out before they
    // reach the sink.
    TQLogRegistry::instance().setAllLevels(TQLogLevel::Debug);
}

void tst_TQDefaultStartupConditionEvaluationHandler::init() {
    // Keeps counting across rows, since init() runs once per row: evaluation-1.data,
    // evaluation-2.data and so on. Within one run no row opens the store of an earlier one.
    static int count = 0;
    m_provider = std::make_unique<TQDatabaseProvider>(TQDatabaseProvider::SQLiteStoreType,
                                                      TQTestFiles::root() +
                                                          QStringLiteral("/evaluation-%1.data").arg(++count));
    m_sink = TQCapturingLogSink::install();
}

// Qt Test also calls this after a row that failed and returned early, so neither the fake keys nor
// a foreign zone leak into the next row.
void tst_TQDefaultStartupConditionEvaluationHandler::cleanup() {
    TQKeyboardState::setCurrent(nullptr);
    setTimeZone("Europe/Berlin");
    m_provider->invalidate();
}

DBScheduledConditionData* tst_TQDefaultStartupConditionEvaluationHandler::newRule(const Rule& rule) {
    auto* schedule = qobject_cast<DBScheduledConditionData*>(
        m_provider->createObjectForEntityName(DBScheduledConditionData::entityName()));
    schedule->setScheduleDayValue(rule.day);
    // Stored times are instants; only their hour and minute in the zone of the evaluation count.
    schedule->setScheduleFromTime(QDateTime(QDate(2006, 10, 1), rule.from).toUTC());
    // On 1 October 2006 Berlin is on summer time (UTC+2), so 17:00 is stored as 15:00 UTC, while
    // 17:00 on a December moment is 16:00 UTC. Comparing the two in UTC would be an hour off; the
    // rule has to convert both to local time first.
    schedule->setScheduleToTime(QDateTime(QDate(2006, 10, 1), rule.to).toUTC());
    return schedule;
}

DBStartupCondition* tst_TQDefaultStartupConditionEvaluationHandler::newCondition(int type,
                                                                                 const QList<Rule>& rules) {
    auto* condition = qobject_cast<DBStartupCondition*>(
        m_provider->createObjectForEntityName(DBStartupCondition::entityName()));
    // Passed on as a plain number, so a test can also build a condition of an unknown type such as
    // 99.
    condition->setConditionTypeValue(type);
    // Empties the set first, so the condition holds exactly the given rules whatever its creation
    // may have put there. An empty list of rules thus gives a condition without schedules.
    condition->schedulesSet().removeAll();
    for (const Rule& rule : rules)
        condition->schedulesSet().add(newRule(rule));
    return condition;
}

void tst_TQDefaultStartupConditionEvaluationHandler::scheduleRule_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<QDateTime>("moment");
    // "allowed", "range" or "day N"
    QTest::addColumn<QString>("outcome");

    const int weekdays = TQScheduleDayMondayToFriday;
    const QTime nine(9, 0);
    const QTime five(17, 0);
    // 08:59 is minute 539 of the day and the window runs from minute 540 to minute 1020, both ends
    // included.
    QTest::newRow("a minute before the window") << weekdays << nine << five << tuesday(8, 59) << "range";
    QTest::newRow("its first minute") << weekdays << nine << five << tuesday(9, 0) << "allowed";
    // Seconds are dropped: 17:00:59 is still minute 1020, which equals the end of the window.
    QTest::newRow("the last second of its last minute")
        << weekdays << nine << five << tuesday(17, 0, 59) << "allowed";
    QTest::newRow("a minute after the window") << weekdays << nine << five << tuesday(17, 1) << "range";
    // Weekdays are counted from Sunday as 1, so Saturday is day 7 in the message. The time fits
    // here, which leaves the day as the only reason to refuse.
    QTest::newRow("inside the window on a weekend day")
        << weekdays << nine << five << saturday(10, 0) << "day 7";
    // Both tests would refuse this moment; the range message shows which one comes first.
    QTest::newRow("time is tested before the day") << weekdays << nine << five << saturday(8, 0) << "range";
    // From minute 1320 to minute 360 there is no minute that is both late enough and early enough.
    // 23:00 (1380) passes the start and fails the end; 05:00 (300) in the next row does the
    // opposite.
    QTest::newRow("no wrap past midnight, late")
        << int(TQScheduleDayEveryDay) << QTime(22, 0) << QTime(6, 0) << tuesday(23, 0) << "range";
    QTest::newRow("no wrap past midnight, early")
        << int(TQScheduleDayEveryDay) << QTime(22, 0) << QTime(6, 0) << tuesday(5, 0) << "range";
    QTest::newRow("one-minute window, inside")
        << int(TQScheduleDayEveryDay) << QTime(12, 0) << QTime(12, 0) << tuesday(12, 0, 30) << "allowed";
    QTest::newRow("one-minute window, next minute")
        << int(TQScheduleDayEveryDay) << QTime(12, 0) << QTime(12, 0) << tuesday(12, 1) << "range";
    // Rounding to the nearest minute would let this one in; cutting the seconds off gives minute
    // 719, one short of 720.
    QTest::newRow("one-minute window, minute before")
        << int(TQScheduleDayEveryDay) << QTime(12, 0) << QTime(12, 0) << tuesday(11, 59, 59) << "range";
    // The window covers the whole day, so only the day test can refuse: the value 10 matches no
    // weekday, and the Tuesday is reported as day 3.
    QTest::newRow("unknown day value") << 10 << QTime(0, 0) << QTime(23, 59) << tuesday(10, 0) << "day 3";
}

void tst_TQDefaultStartupConditionEvaluationHandler::scheduleRule() {
    QFETCH(int, day);
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(QDateTime, moment);
    QFETCH(QString, outcome);
    DBScheduledConditionData* rule = newRule({day, from, to});
    // Creating the rule may log as well; clearing here leaves just the line of the evaluation for
    // the count below.
    m_sink->clear();

    QCOMPARE(rule->isAllowedForDate(moment), outcome == QLatin1String("allowed"));
    QString expected;
    // The outcome column selects the message. For the day case, mid(4) cuts off "day " and leaves
    // the number: "day 7" gives "7".
    if (outcome == QLatin1String("allowed"))
        expected = QStringLiteral("%1 allowed execution.").arg(rule->logDescription());
    else if (outcome == QLatin1String("range"))
        expected = QStringLiteral("%1 prevented execution because %2 is outside valid range!")
                       .arg(rule->logDescription(), TQDate::logString(moment));
    else
        expected = QStringLiteral("%1 prevented execution because day %2 doesn't match!")
                       .arg(rule->logDescription(), outcome.mid(4));
    const QStringList lines = m_sink->lines();
    QCOMPARE(lines.size(), 1);
    // Only the end of the line is compared, so whatever the log puts in front of the message does
    // not matter.
    QVERIFY2(lines.first().endsWith(expected), qPrintable(lines.first() + QStringLiteral("\n") + expected));
}

void tst_TQDefaultStartupConditionEvaluationHandler::weekdayTable_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<QList<int>>("matching");
    QTest::newRow("Monday") << int(TQScheduleDayMonday) << QList<int>{2};
    QTest::newRow("Tuesday") << int(TQScheduleDayTuesday) << QList<int>{3};
    QTest::newRow("Wednesday") << int(TQScheduleDayWednesday) << QList<int>{4};
    QTest::newRow("Thursday") << int(TQScheduleDayThursday) << QList<int>{5};
    QTest::newRow("Friday") << int(TQScheduleDayFriday) << QList<int>{6};
    QTest::newRow("Saturday") << int(TQScheduleDaySaturday) << QList<int>{7};
    QTest::newRow("Sunday") << int(TQScheduleDaySunday) << QList<int>{1};
    QTest::newRow("Monday to Friday") << int(TQScheduleDayMondayToFriday) << QList<int>{2, 3, 4, 5, 6};
    QTest::newRow("Saturday and Sunday") << int(TQScheduleDaySaturdayAndSunday) << QList<int>{1, 7};
    QTest::newRow("every day") << int(TQScheduleDayEveryDay) << QList<int>{1, 2, 3, 4, 5, 6, 7};
    // A value below the known days matches no weekday at all, just as the value 10 does in
    // scheduleRule_data().
    QTest::newRow("negative") << -1 << QList<int>{};
}

void tst_TQDefaultStartupConditionEvaluationHandler::weekdayTable() {
    QFETCH(int, day);
    QFETCH(QList<int>, matching);
    DBScheduledConditionData* rule = newRule({day, QTime(0, 0), QTime(23, 59)});
    // 13 December 2026 is a Sunday: weekday 1.
    for (int weekday = 1; weekday <= 7; ++weekday) {
        // Weekday 1 gives 13 December and weekday 7 gives 19 December. 23:59:59 is still minute
        // 1439, the end of the window, so the time always passes and the day alone decides.
        const QDateTime moment = at(2026, 12, 12 + weekday, 23, 59, 59);
        QCOMPARE(DBScheduledConditionData::weekdayOfDate(moment), weekday);
        QVERIFY2(rule->isAllowedForDate(moment) == matching.contains(weekday),
                 qPrintable(QString::number(weekday)));
    }
}

void tst_TQDefaultStartupConditionEvaluationHandler::scheduledCondition_data() {
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<bool>("allowed");
    // Each moment singles out one path: the first fits only the weekend rule, the second only the
    // weekday rule, and the third fails the weekend rule by its day and the weekday rule by its
    // time.
    QTest::newRow("weekend morning") << saturday(8, 0) << true;
    QTest::newRow("weekday office hours") << tuesday(10, 0) << true;
    QTest::newRow("weekday morning") << tuesday(8, 0) << false;
}

void tst_TQDefaultStartupConditionEvaluationHandler::scheduledCondition() {
    QFETCH(QDateTime, moment);
    QFETCH(bool, allowed);
    // The rules of one condition are alternatives.
    DBStartupCondition* condition =
        newCondition(TQConditionTypeScheduled, {{TQScheduleDaySaturdayAndSunday, QTime(0, 0), QTime(23, 59)},
                                                {TQScheduleDayMondayToFriday, QTime(9, 0), QTime(17, 0)}});
    QVERIFY(m_provider->save());
    m_sink->clear();
    QCOMPARE(condition->isAllowedForDate(moment), allowed);

    const QString date = TQDate::logString(moment);
    // A copy taken now: the loop below asks the rules again, which logs more lines that must not
    // count.
    const QStringList lines = m_sink->lines();
    QVERIFY(lines.at(0).endsWith(QStringLiteral("Evaluating for date %1...").arg(date)));
    // The default handler is created on first use, so its message appears after the evaluation has
    // begun and before a rule is asked.
    QVERIFY(lines.at(1).endsWith(QStringLiteral("Initializing default evaluation handler...")));
    if (allowed) {
        // Found by asking each rule again. The two rules share no weekday, so at most one of them
        // can allow a given moment and the result does not depend on the order of the set.
        DBScheduledConditionData* allowing = nullptr;
        for (DBScheduledConditionData* rule : condition->schedules())
            if (rule->isAllowedForDate(moment))
                allowing = rule;
        QVERIFY(
            lines.last().endsWith(QStringLiteral("%1 allowed execution at %2 because %3 allowed it.")
                                      .arg(condition->logDescription(), date, allowing->logDescription())));
    } else {
        QVERIFY(lines.last().endsWith(
            QStringLiteral("%1 prevented execution at %2 because no schedule allowed it!")
                .arg(condition->logDescription(), date)));
        // Two opening lines, one refusal from each of the two rules, and the verdict: a refusal is
        // reached only after both rules were asked.
        QCOMPARE(lines.size(), 5);
    }
}

void tst_TQDefaultStartupConditionEvaluationHandler::hotkeyRule_data() {
    QTest::addColumn<int>("combination");
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<Modifier>>("held");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("message");

    // The %1 stays open here and is filled with the log description of the rule in hotkeyRule(),
    // since the rule does not exist yet.
    const QString allowed = QStringLiteral("%1 allowed execution.");
    const QString pressed = QStringLiteral("%1 prevented execution because hotkey is pressed!");
    const QString notPressed = QStringLiteral("%1 prevented execution because hotkey is not pressed!");
    const int must = TQHotkeyStatusPressed;
    const int mustNot = TQHotkeyStatusNotPressed;
    QTest::newRow("Ctrl held, must be") << 0 << must << QList<Modifier>{Modifier::Control} << true << allowed;
    QTest::newRow("Alt held, must be") << 1 << must << QList<Modifier>{Modifier::Alt} << true << allowed;
    QTest::newRow("Shift held, must be") << 2 << must << QList<Modifier>{Modifier::Shift} << true << allowed;
    QTest::newRow("Super held, must be") << 3 << must << QList<Modifier>{Modifier::Super} << true << allowed;
    // The other three modifiers do not stand in for the missing one: the rule tests its own key
    // only.
    QTest::newRow("Ctrl, only others held")
        << 0 << must << QList<Modifier>{Modifier::Alt, Modifier::Shift, Modifier::Super} << false
        << notPressed;
    QTest::newRow("Super, only others held")
        << 3 << must << QList<Modifier>{Modifier::Control, Modifier::Alt, Modifier::Shift} << false
        << notPressed;
    QTest::newRow("Alt held, must not be")
        << 1 << mustNot << QList<Modifier>{Modifier::Alt} << false << pressed;
    QTest::newRow("Alt free, must not be")
        << 1 << mustNot << QList<Modifier>{Modifier::Shift} << true << allowed;
    // Numbers beyond 0 to 3 are treated like 1, Alt. This row and the next prove it from both
    // sides: holding Alt refuses, holding Ctrl does not.
    QTest::newRow("combination 7 tests Alt")
        << 7 << mustNot << QList<Modifier>{Modifier::Alt} << false << pressed;
    QTest::newRow("combination 7 ignores Ctrl")
        << 7 << mustNot << QList<Modifier>{Modifier::Control} << true << allowed;
    // With no key held, status 5 refuses just as the "must be held" status would; had it been read
    // as "must not be held", the row would be allowed.
    QTest::newRow("unknown status means must be held") << 1 << 5 << QList<Modifier>{} << false << notPressed;
}

void tst_TQDefaultStartupConditionEvaluationHandler::hotkeyRule() {
    QFETCH(int, combination);
    QFETCH(int, status);
    QFETCH(QList<Modifier>, held);
    QFETCH(bool, allowed);
    QFETCH(QString, message);
    TQKeyboardState::setCurrent(std::make_shared<HeldKeys>(held));
    DBStartupCondition* condition = newCondition(TQConditionTypeHotkey, {});
    DBHotkeyConditionData* rule = condition->hotkey();
    // newCondition() assigns no hotkey rule itself; a new condition is expected to bring one
    // along, and the lines below change it in place.
    QVERIFY(rule);
    rule->setHotkeyCombinationValue(combination);
    rule->setHotkeyStatusValue(status);
    m_sink->clear();

    QCOMPARE(condition->isAllowedForDate(tuesday(10, 0)), allowed);
    const QStringList lines = m_sink->lines();
    // The rule logs its verdict first and the condition logs its own last, hence the last line but
    // one. value() yields an empty string if there are too few lines, so the check fails with the
    // log printed instead of going out of bounds.
    QVERIFY2(lines.value(lines.size() - 2).endsWith(message.arg(rule->logDescription())),
             qPrintable(lines.join(u'\n')));
    QVERIFY(lines.last().endsWith(
        (allowed ? QStringLiteral("%1 allowed execution.") : QStringLiteral("%1 prevented execution!"))
            .arg(condition->logDescription())));
}

void tst_TQDefaultStartupConditionEvaluationHandler::conditionWithoutRulesOrWithUnknownType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("message");
    // A known type with nothing assigned allows, whereas an unknown type refuses.
    QTest::newRow("scheduled without rules")
        << int(TQConditionTypeScheduled) << true
        << QStringLiteral("[Scheduled!] allowed execution because no schedule data is assigned!");
    QTest::newRow("hotkey without rule")
        << int(TQConditionTypeHotkey) << true
        << QStringLiteral("[Hotkey] allowed execution because no hotkey data is assigned!");
    QTest::newRow("unknown type") << 99 << false
                                  << QStringLiteral(
                                         "[Unknown (99)] prevented execution because of unknown type: 99!");
}

void tst_TQDefaultStartupConditionEvaluationHandler::conditionWithoutRulesOrWithUnknownType() {
    QFETCH(int, type);
    QFETCH(bool, allowed);
    QFETCH(QString, message);
    // Any key held: a missing hotkey rule must not fall back to reading the keyboard.
    TQKeyboardState::setCurrent(std::make_shared<HeldKeys>(
        QList<Modifier>{Modifier::Control, Modifier::Alt, Modifier::Shift, Modifier::Super}));
    DBStartupCondition* condition = newCondition(type, {});
    // Takes away the hotkey rule that a new condition brings along, which hotkeyRule() relies on.
    // Without this the "hotkey without rule" row would test an existing rule.
    condition->setHotkey(nullptr);
    m_sink->clear();
    QCOMPARE(condition->isAllowedForDate(tuesday(10, 0)), allowed);
    QVERIFY2(m_sink->lines().last().endsWith(message), qPrintable(m_sink->lines().last()));
}

void tst_TQDefaultStartupConditionEvaluationHandler::timeZoneIsReadAtEvaluation() {
    // Stored in Berlin as 09:00 to 17:00; the moment is 10:00 in Berlin.
    DBScheduledConditionData* rule = newRule({TQScheduleDayEveryDay, QTime(9, 0), QTime(17, 0)});
    const QDateTime moment = tuesday(10, 0);
    // 10 hours of 60 minutes, counted in Berlin time although the moment is held as 09:00 UTC.
    QCOMPARE(DBScheduledConditionData::timeAsMinutesFromMidnight(moment), 600);
    QVERIFY(rule->isAllowedForDate(moment));
    // Read in Tokyo the stored summer instants are 16:00 to 00:00, a window that does not wrap past midnight,
    // and the moment is 18:00.
    setTimeZone("Asia/Tokyo");
    // The same instant, 09:00 UTC, is 18:00 in Tokyo (UTC+9): the object did not change, only the
    // zone it is read in.
    QCOMPARE(DBScheduledConditionData::timeAsMinutesFromMidnight(moment), 18 * 60);
    QCOMPARE(DBScheduledConditionData::timeAsMinutesFromMidnight(rule->scheduleFromTime()), 16 * 60);
    // The window now runs from minute 960 to minute 0, so minute 1080 passes the start and fails
    // the end. cleanup() restores Berlin even if a check here fails.
    QVERIFY(!rule->isAllowedForDate(moment));
}

void tst_TQDefaultStartupConditionEvaluationHandler::handlerIsInstalledOnceAndReplaceable() {
    DBStartupCondition* condition = newCondition(2, {});
    const auto installed = condition->evaluationHandler();
    QVERIFY(std::dynamic_pointer_cast<TQDefaultStartupConditionEvaluationHandler>(installed));
    // The first call created the handler; a second call must return the same object, and the
    // single log line below confirms that no other was created.
    QCOMPARE(condition->evaluationHandler(), installed);
    QCOMPARE(m_sink->lines().filter(QStringLiteral("Initializing default evaluation handler...")).size(), 1);

    auto fixed = std::make_shared<FixedHandler>(true);
    condition->setEvaluationHandler(fixed);
    const QDateTime moment = tuesday(3, 0);
    QVERIFY(condition->isAllowedForDate(moment));
    // One evaluation asks the replacement exactly once, with the condition itself and the
    // unchanged moment.
    QCOMPARE(fixed->asked.size(), 1);
    QCOMPARE(fixed->asked.first().first, condition);
    QCOMPARE(fixed->asked.first().second, moment);
}

// Runs with a QCoreApplication instead of a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(tst_TQDefaultStartupConditionEvaluationHandler)
#include "tst_TQDefaultStartupConditionEvaluationHandler.moc"
