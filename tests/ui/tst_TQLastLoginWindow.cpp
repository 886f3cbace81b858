// SPDX-License-Identifier: GPL-3.0-or-later
// View ▸ Last Login on real report files: the newest run first with its timeline, the earlier runs to
// open, the run's errors a tab away, the details of a row on hover, and a damaged report said plainly.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "engine/TQItemsNotifications.h"
#include "engine/TQLoginReport.h"
#include "support/TQTestFiles.h"
#include "ui/lastlogin/TQLastLoginWindowController.h"
#include "ui/lastlogin/TQLoginTimelineView.h"

namespace {

// Builds one item of a run. The extra fields come in by value and the common keys are inserted
// after them, so a common key wins over an extra one of the same name. The time follows the
// position: position 3 gives "at" 6.0.
QJsonObject item(int position, const QString& name, const QString& decision, QJsonObject extra = {}) {
    extra.insert(QStringLiteral("position"), position);
    extra.insert(QStringLiteral("name"), name);
    extra.insert(QStringLiteral("path"), QString(QStringLiteral("/apps/") + name));
    extra.insert(QStringLiteral("decision"), decision);
    extra.insert(QStringLiteral("at"), position * 2.0);
    return extra;
}

// Builds one run as the report stores it. The id is also the last digit of the start time, so "2"
// starts at 08:00:02 and a higher id is a later run; an id must be a single digit for the time to
// stay well formed. Each run carries the same single session entry, skipped as hidden.
QJsonObject run(const QString& id, const QString& origin, const QJsonArray& items) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("origin"), origin},
            {QStringLiteral("started"), QStringLiteral("2027-01-02T08:00:0%1.000Z").arg(id)},
            {QStringLiteral("duration"), 20.0},
            {QStringLiteral("followed"), 30000.0},
            {QStringLiteral("items"), items},
            {QStringLiteral("session"),
             QJsonArray{QJsonObject{{QStringLiteral("file"), QStringLiteral("sync.desktop")},
                                    {QStringLiteral("name"), QStringLiteral("Sync")},
                                    {QStringLiteral("decision"), QStringLiteral("skipped")},
                                    {QStringLiteral("reason"), QStringLiteral("hidden")}}}}};
}

} // namespace

// Each test opens its own window controller on the folder that init filled, then reads the widgets
// back through the controller. The expected ids, counts and texts come from the two runs saved in
// init, so a change there has to be followed in the tests.
class tst_TQLastLoginWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void showsTheNewestRun();
    void opensAnEarlierRun();
    void showsDetailsOnHover();
    void followsNewRuns();
    void saysWhenNothingIsRecorded();
    void saysWhenTheReportIsDamaged();

private:
    QString m_path;
};

// Qt Test calls this before each test function, so each starts from the same two runs whatever the
// one before it removed, added or damaged.
void tst_TQLastLoginWindow::init() {
    m_path = TQTestFiles::root() + QStringLiteral("/LoginReport");
    QVERIFY(QDir(m_path).removeRecursively());
    const TQLoginReport report(m_path);
    QVERIFY(report.saveRun(run(QStringLiteral("1"), QStringLiteral("command"),
                               {item(1, QStringLiteral("Notes"), QStringLiteral("started"))})));
    // This item started and ended with status 3, so it counts as an error although its decision is
    // "started". Its end at 1000 lies far past the run's duration of 20, which makes the axis
    // check in showsTheNewestRun meaningful.
    QJsonObject exit{{QStringLiteral("at"), 1000.0}, {QStringLiteral("status"), 3}};
    // The newest run holds one item for each case the window tells apart: started, skipped with a
    // reason, failed to open, and started but ended with a status other than zero.
    QVERIFY(report.saveRun(run(QStringLiteral("2"), QStringLiteral("login"),
                               {item(1, QStringLiteral("Notes"), QStringLiteral("started"),
                                     {{QStringLiteral("pid"), 10}, {QStringLiteral("launched"), 2.5}}),
                                item(2, QStringLiteral("Weekly"), QStringLiteral("skipped"),
                                     {{QStringLiteral("reason"), QStringLiteral("condition")},
                                      {QStringLiteral("condition"), QStringLiteral("Tomorrow")}}),
                                item(3, QStringLiteral("Broken"), QStringLiteral("failed"),
                                     {{QStringLiteral("error"), QStringLiteral("Failed opening Broken!")}}),
                                item(4, QStringLiteral("Three"), QStringLiteral("started"),
                                     {{QStringLiteral("pid"), 11},
                                      {QStringLiteral("launched"), 8.5},
                                      {QStringLiteral("exit"), exit}})})));
}

void tst_TQLastLoginWindow::showsTheNewestRun() {
    TQLastLoginWindowController controller(m_path);
    controller.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
    QCOMPARE(controller.runsList()->count(), 2);
    // The newest run is selected as soon as the window opens, with no click from the test.
    QCOMPARE(controller.runsList()->currentRow(), 0);
    QVERIFY(controller.runsList()->item(0)->text().contains(QStringLiteral("at login")));
    QCOMPARE(controller.timeline()->run().value(QStringLiteral("id")).toString(), QStringLiteral("2"));
    // The failed item and the one that ended with status 3 are the run's errors.
    QCOMPARE(controller.errorsList()->count(), 2);
    // The errors keep the order of the items: Broken is at position 3, Three at position 4.
    QVERIFY(controller.errorsList()->item(0)->text().contains(QStringLiteral("Failed opening Broken!")));
    QVERIFY(controller.errorsList()->item(1)->text().contains(QStringLiteral("status 3")));
    // The second tab is the one with the errors, and its title carries their number.
    QVERIFY(controller.tabs()->tabText(1).contains(QStringLiteral("2")));
    QCOMPARE(controller.sessionList()->count(), 1);
    QVERIFY(controller.sessionList()->item(0)->text().contains(QStringLiteral("hidden")));
    // The axis reaches the last end it saw.
    QVERIFY(controller.timeline()->axisEnd() >= 1000);
}

void tst_TQLastLoginWindow::opensAnEarlierRun() {
    TQLastLoginWindowController controller(m_path);
    controller.showWindow();
    // Changing the current row is all that the test does; the timeline, the errors and the heading
    // have to follow from it.
    controller.runsList()->setCurrentRow(1);
    QCOMPARE(controller.timeline()->run().value(QStringLiteral("id")).toString(), QStringLiteral("1"));
    // Run 1 has no errors, yet the list keeps one row. That row is not counted: the tab title has
    // no number in brackets.
    QCOMPARE(controller.errorsList()->count(), 1);
    QVERIFY(!controller.tabs()->tabText(1).contains(QLatin1Char('(')));
    QVERIFY(controller.heading()->text().contains(QStringLiteral("dawnly run")));
}

void tst_TQLastLoginWindow::showsDetailsOnHover() {
    TQLastLoginWindowController controller(m_path);
    controller.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
    TQLoginTimelineView* timeline = controller.timeline();
    // Walks down the timeline one pixel at a time until the row of Weekly answers, so the test
    // does not depend on row heights. The bound on the height ends the loop when no row matches,
    // and the check after it then fails.
    int y = 0;
    while (y < timeline->height() &&
           timeline->itemAt(y).value(QStringLiteral("name")).toString() != QStringLiteral("Weekly"))
        ++y;
    QVERIFY(y < timeline->height());
    // A tooltip event carries the position twice, in the widget and on the screen. Sending it
    // directly avoids moving the real pointer and waiting for the hover delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(timeline->width() / 2, y),
                    timeline->mapToGlobal(QPoint(timeline->width() / 2, y)));
    QApplication::sendEvent(timeline, &help);
    // Retries while events are processed, since the tip need not be visible the moment the event
    // returns.
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(QStringLiteral("condition \"Tomorrow\" does not allow it")),
             qPrintable(QToolTip::text()));
}

void tst_TQLastLoginWindow::followsNewRuns() {
    TQLastLoginWindowController controller(m_path);
    controller.showWindow();
    // The run is saved while the window is already open, so the window can only show it by reading
    // the report again.
    QVERIFY(TQLoginReport(m_path).saveRun(run(QStringLiteral("3"), QStringLiteral("execute-now"), {})));
    // The checks follow at once without running the event loop, so the window has to reload within
    // this call. It also has to go to the new run, not stay on run 2.
    tq::notificationCenter()->post(TQItemsNotifications::LoginReportDidChange);
    QCOMPARE(controller.runsList()->count(), 3);
    QCOMPARE(controller.timeline()->run().value(QStringLiteral("id")).toString(), QStringLiteral("3"));
}

void tst_TQLastLoginWindow::saysWhenNothingIsRecorded() {
    // Takes away the whole folder that init filled, so the controller opens on a path that does
    // not exist.
    QVERIFY(QDir(m_path).removeRecursively());
    TQLastLoginWindowController controller(m_path);
    controller.showWindow();
    QCOMPARE(controller.runsList()->count(), 0);
    QVERIFY(controller.heading()->text().contains(QStringLiteral("No run has been recorded yet")));
}

void tst_TQLastLoginWindow::saysWhenTheReportIsDamaged() {
    // Only the id and the start time made from it match the run saved in init; the origin and the
    // items are left empty, as they are not needed to find its path.
    const QString damaged = TQLoginReport(m_path).filePath(run(QStringLiteral("2"), {}, {}));
    // The JSON breaks off inside the "run" object, as a half-written report would.
    QVERIFY(TQTestFiles::writeFile(damaged, "{\"version\":1,\"run\":{"));
    TQLastLoginWindowController controller(m_path);
    controller.showWindow();
    // Run 1 is still intact on disk, but one damaged report is enough to leave the list empty, and
    // the heading names the damaged path.
    QCOMPARE(controller.runsList()->count(), 0);
    QVERIFY(controller.heading()->text().contains(damaged));
    // Opening the window must not rewrite or remove the damaged report; its bytes are compared to
    // prove it.
    QCOMPARE(TQTestFiles::readFile(damaged), QByteArray("{\"version\":1,\"run\":{"));
}

QTEST_MAIN(tst_TQLastLoginWindow)
#include "tst_TQLastLoginWindow.moc"
