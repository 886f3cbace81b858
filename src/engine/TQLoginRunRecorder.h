// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include "core/DawnlyDefaults.h"
#include "core/TQLogger.h"
#include "engine/TQLoginReport.h"

struct TQNotification;

// Writes the login report: follows the notifications of one sender's runs and of the programs they
// start, keeps each run with its items' decisions and times and the session's own autostart entries,
// and saves it at the run's end and as its programs show windows or end, each for 30 seconds after its
// start.
class TQLoginRunRecorder : public QObject {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    // What started a run: the login start, File ▸ Execute Items Now, or `dawnly run`.
    enum class Origin { Login, ExecuteNow, Command };

    // `sender` is the object that posts the run's notifications.
    TQLoginRunRecorder(const void* sender, QString reportPath, QObject* parent = nullptr);
    // Saves what was seen of the last run's programs.
    ~TQLoginRunRecorder() override;

    void setNextOrigin(Origin origin) { m_nextOrigin = origin; }
    // The run being recorded or followed; empty before the first one.
    QJsonObject currentRun() const;
    // Stops following the last run's programs and saves it; the notifications still waiting on this thread
    // are taken in first.
    void finish();
    // Whether the last run's programs are still followed: its end has come, and some of them have neither
    // ended nor run for the whole follow period yet.
    bool isFollowing() const { return m_following; }

    static QString originName(Origin origin);

Q_SIGNALS:
    // The follow of the last run's programs is over and the run is saved.
    void followingDidEnd();

private:
    void observe();
    void runWillStart(const TQNotification& n);
    void runDidEnd(const TQNotification& n);
    void itemWasSkipped(const TQNotification& n);
    void itemWillStart(const TQNotification& n);
    void itemDidFail(const TQNotification& n);
    void processDidStart(const TQNotification& n);
    void processWindowDidAppear(const TQNotification& n);
    void processShowedNoWindow(const TQNotification& n);
    void processCannotBeHidden(const TQNotification& n);
    void processDidExit(const TQNotification& n);

    void beginRun(qint64 time);
    // The item of the run this notification is about, appended when new.
    QJsonObject& itemFor(const TQNotification& n);
    // The item whose program is `pid`; none when the process is not one of the run's.
    QJsonObject* itemOfProcess(qint64 pid);
    // The item of the notification's process; none, keeping the notification for when its start is
    // heard, when the process is not known yet.
    QJsonObject* itemOrKeep(const TQNotification& n);
    // A started program whose end is still awaited.
    bool isFollowed(const QJsonObject& item) const;
    // Marks the programs whose follow period has passed and waits for the next; ends the follow when none
    // is left.
    void follow();
    void markStillRunning(QJsonObject& item);
    // Takes what was heard of `pid` before its start was.
    void replayEarly(qint64 pid);
    double offset(qint64 time) const;
    void logItem(const QJsonObject& item) const;
    QJsonArray itemsArray() const;
    void readSession();
    void save();
    void scheduleSave();
    void stopFollowing(double at);

    const void* m_sender;
    TQLoginReport m_report;
    Origin m_nextOrigin = Origin::Command;
    QJsonObject m_run;
    QList<QJsonObject> m_items;
    QHash<QString, qsizetype> m_itemIndexes;
    // The item whose start is under way: the launch announced next is its program.
    qsizetype m_startingItem = -1;
    QHash<qint64, qsizetype> m_itemOfProcess;
    // What was heard of a process before its start was: the reaper and the watch run on other threads.
    QHash<qint64, QList<TQNotification>> m_early;
    qint64 m_start = 0;
    // How long each program is followed after its start, in milliseconds.
    qint64 m_followPeriod = DawnlyDefaults::LoginReportFollowMilliseconds;
    bool m_running = false;
    bool m_following = false;
    // Whether the debugging options let the last run be saved.
    bool m_recording = true;
    QTimer m_saveTimer;
    QTimer m_followTimer;
};
