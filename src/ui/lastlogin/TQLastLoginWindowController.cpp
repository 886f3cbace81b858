// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lastlogin/TQLastLoginWindowController.h"

#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTabWidget>

#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "engine/TQItemsNotifications.h"
#include "engine/TQLoginReport.h"
#include "engine/TQLoginReportTexts.h"
#include "ui/lastlogin/TQLoginTimelineView.h"
#include "ui_TQLastLoginWindowController.h"

// Presents the recorded login runs: a list with the newest first, and for the chosen run a
// heading, a timeline, its errors and the session's own entries. reload reads the report into
// m_runsNewestFirst and rebuilds the list, whose row numbers are the indexes into that array;
// showRun then takes one run from it and fills the remaining parts. It runs when the window is
// shown and, while the window is visible, whenever the report changes. A report that can't be read
// puts the error into the heading and empties the rest.
TQ_DEFINE_LOGGER(TQLastLoginWindowController)

namespace {

QString runKey(const char* name) {
    return QString::fromLatin1(name);
}

// The stored time is parsed as ISO 8601 with milliseconds and turned into local time. A missing or
// unreadable one gives an empty text.
QString momentOf(const QJsonObject& run) {
    return QLocale().toString(
        QDateTime::fromString(run.value(runKey("started")).toString(), Qt::ISODateWithMs).toLocalTime(),
        QLocale::ShortFormat);
}

// Counts only items whose decision was "failed". A program that started but ended badly isn't
// included, though fillErrors lists it: with one item of each kind the run's row says 1 failed and
// the errors tab shows 2.
int failuresOf(const QJsonObject& run) {
    int count = 0;
    for (const QJsonValue& item : run.value(runKey("items")).toArray())
        count += item.toObject().value(runKey("decision")).toString() == runKey("failed") ? 1 : 0;
    return count;
}

} // namespace

TQLastLoginWindowController::TQLastLoginWindowController(QString reportPath)
    : TQWindowControllerBase(QStringLiteral("LastLoginWindowFrame"))
    , m_ui(std::make_unique<Ui::TQLastLoginWindowController>())
    , m_reportPath(std::move(reportPath)) {
    auto* window = new QWidget(nullptr, Qt::Window);
    m_ui->setupUi(window);
    window->setWindowTitle(tr("Last Login"));
    m_runs = m_ui->loginRunsList;
    m_heading = m_ui->loginRunHeading;
    m_tabs = m_ui->loginRunTabs;
    m_timeline = m_ui->loginTimeline;
    m_errors = m_ui->loginRunErrors;
    m_session = m_ui->loginSessionEntries;
    // The second pane takes the extra width when the window grows; the list of runs keeps its own.
    m_ui->lastLoginSplitter->setStretchFactor(1, 1);
    m_ui->lastLoginSplitter->setSizes({200, 660});
    setWindow(window);
    connect(m_runs, &QListWidget::currentRowChanged, this, &TQLastLoginWindowController::showRun);
    // A run saved meanwhile shows at once, while the window is open.
    tq::notificationCenter()->addObserver(this, TQItemsNotifications::LoginReportDidChange, nullptr,
                                          [this](const TQNotification&) {
                                              // A hidden window needn't follow the report, because
                                              // showWindow reads it again anyway.
                                              if (isWindowVisible())
                                                  reload();
                                          });
}

TQLastLoginWindowController::~TQLastLoginWindowController() = default;

void TQLastLoginWindowController::showWindow() {
    reload();
    TQWindowControllerBase::showWindow();
}

void TQLastLoginWindowController::reload() {
    TQError error;
    const std::optional<QJsonArray> runs = TQLoginReport(m_reportPath).runs(&error);
    m_runsNewestFirst = {};
    // The report holds its runs oldest first. The test compares before it decrements, so three
    // runs are appended as 2, 1, 0, and a size of 0, also used when reading failed, skips the
    // loop.
    for (qsizetype i = runs ? runs->size() : 0; i-- > 0;)
        m_runsNewestFirst.append(runs->at(i));
    // Clearing and filling the list would otherwise send currentRowChanged and call showRun with
    // the list half built. The blocker also silences setCurrentRow below, which is why showRun is
    // called by hand there.
    const QSignalBlocker blocker(m_runs);
    m_runs->clear();
    for (const QJsonValue& value : std::as_const(m_runsNewestFirst)) {
        const QJsonObject run = value.toObject();
        const int failures = failuresOf(run);
        // Short lines, so that the list stays narrow beside the timeline in every language.
        QString text = momentOf(run) + QLatin1Char('\n') +
                       TQLoginReportTexts::originText(run.value(runKey("origin")).toString());
        if (failures > 0)
            text += QLatin1Char('\n') + tr("%n failed", nullptr, failures);
        // Giving the list as parent adds the row to it and makes the list its owner.
        auto* row = new QListWidgetItem(text, m_runs);
        row->setToolTip(TQLoginReportTexts::itemCount(int(run.value(runKey("items")).toArray().size())));
    }
    // Reading failed, which is not the same as an empty report: that one goes on and gets the
    // heading for no runs. The empty objects clear whatever an earlier run left in the other
    // views.
    if (!runs) {
        m_heading->setText(error.localizedDescription() + QLatin1Char(' ') + error.localizedFailureReason());
        m_timeline->setRun({});
        fillErrors({});
        fillSession({});
        return;
    }
    // A reload goes to the newest run, even if an older one was being viewed. With no runs, -1
    // selects nothing and leads showRun to its empty case.
    m_runs->setCurrentRow(m_runsNewestFirst.isEmpty() ? -1 : 0);
    showRun(m_runsNewestFirst.isEmpty() ? -1 : 0);
}

void TQLastLoginWindowController::showRun(int index) {
    // An index outside the array, such as the -1 sent when no row is current, becomes an empty
    // object and is handled like a missing run.
    const QJsonObject run = index >= 0 && index < m_runsNewestFirst.size()
                                ? m_runsNewestFirst.at(index).toObject()
                                : QJsonObject();
    if (run.isEmpty()) {
        m_heading->setText(tr("No run has been recorded yet. Dawnly records each login run and each "
                              "Execute Items Now."));
    } else {
        const int items = int(run.value(runKey("items")).toArray().size());
        m_heading->setText(tr("Run of %1, %2: %3 in %4; their programs were followed for %5.")
                               .arg(momentOf(run),
                                    TQLoginReportTexts::originText(run.value(runKey("origin")).toString()),
                                    TQLoginReportTexts::itemCount(items),
                                    TQLoginReportTexts::duration(run.value(runKey("duration")).toDouble()),
                                    TQLoginReportTexts::duration(run.value(runKey("followed")).toDouble())));
    }
    // Done for an empty run as well, so that the timeline and both lists don't keep the previous
    // run's content.
    m_timeline->setRun(run);
    fillErrors(run);
    fillSession(run);
}

// Lists the items that failed to open and also those whose program ended badly, then puts their
// number into the tab's title.
void TQLastLoginWindowController::fillErrors(const QJsonObject& run) {
    m_errors->clear();
    for (const QJsonValue& value : run.value(runKey("items")).toArray()) {
        const QJsonObject item = value.toObject();
        const QJsonObject exit = item.value(runKey("exit")).toObject();
        // An "exit" with a signal counts as a failure whatever its status. An item without "exit"
        // yields an empty object, whose status reads as 0, so a program with no recorded end isn't
        // taken for a failed one.
        const bool failedExit = exit.contains(runKey("signal")) || exit.value(runKey("status")).toInt() != 0;
        if (item.value(runKey("decision")).toString() != runKey("failed") && !failedExit)
            continue;
        auto* row = new QListWidgetItem(
            item.value(runKey("name")).toString() + QStringLiteral(": ") +
                TQLoginReportTexts::itemText(item, run.value(runKey("followed")).toDouble()),
            m_errors);
        row->setToolTip(item.value(runKey("path")).toString());
    }
    // A run without failures gets a line saying so; an empty run leaves the list blank.
    if (m_errors->count() == 0 && !run.isEmpty())
        new QListWidgetItem(tr("No item failed in this run."), m_errors);
    // The line for no failures is a row too and makes the count 1, so the first row's text is
    // compared with it to keep it from being counted. Both tr calls must therefore use the same
    // text. Two failures give "Errors (2)", none gives the plain title. The index 1 relies on the
    // errors being the second tab.
    m_tabs->setTabText(1, m_errors->count() > 0 && !run.isEmpty() &&
                                  m_errors->item(0)->text() != tr("No item failed in this run.")
                              ? tr("&Errors (%1)").arg(m_errors->count())
                              : tr("&Errors"));
}

// Lists the autostart entries recorded under "session" in this run, so they are those of that time
// and not the present ones.
void TQLastLoginWindowController::fillSession(const QJsonObject& run) {
    m_session->clear();
    for (const QJsonValue& value : run.value(runKey("session")).toArray()) {
        const QJsonObject entry = value.toObject();
        auto* row = new QListWidgetItem(entry.value(runKey("name")).toString() + QStringLiteral(" (") +
                                            entry.value(runKey("file")).toString() + QStringLiteral("): ") +
                                            TQLoginReportTexts::sessionEntryText(entry),
                                        m_session);
        row->setToolTip(entry.value(runKey("path")).toString());
    }
    // As with the errors, the explanatory line appears only for a real run, not when there is none
    // to show.
    if (m_session->count() == 0 && !run.isEmpty())
        new QListWidgetItem(tr("The session starts no autostart entry of its own."), m_session);
}
