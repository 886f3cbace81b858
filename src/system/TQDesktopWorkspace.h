// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <future>
#include <memory>
#include <optional>

#include <QElapsedTimer>
#include <QMutex>

#include "core/TQWorkspace.h"
#include "system/TQRunningApplicationsIndex.h"

class TQDesktopEntry;

// The Linux desktop's answers to names, icons and kinds of files (desktop entries speak for
// themselves, other files through their MIME type), opening items and the running applications.
class TQDesktopWorkspace : public TQWorkspace {
public:
    // Makes this the workspace of the current service provider and of every provider restored later;
    // the application calls it once at start.
    static void install();
    // The icon a desktop entry names for itself; none when it names none, and its file's type decides.
    static std::optional<QString> iconNameOfEntry(const TQDesktopEntry& entry);

    QString displayNameAtPath(const QString& path) const override;
    QString iconNameForFile(const QString& path) const override;
    QString kindStringForPath(const QString& path) const override;
    ItemKind itemKindAtPath(const QString& path) const override;
    TQLaunchResult openItem(const QString& path, quint32 flags, const TQLaunchOptions& options = {}) override;
    QStringList runningApplicationPaths() const override;
    bool isApplicationRunning(const QString& path) const override;
    void beginRunningChecks(RunningChecks kind = RunningChecks::KeptCurrent) override;
    void endRunningChecks(RunningChecks kind = RunningChecks::KeptCurrent) override;
    void prepareForRun() override;
    void prepareForCheck() override;
    // What the index of the open bracket of running checks has cost so far, or the last one's in all.
    TQRunningApplicationsIndex::Statistics runningChecksStatistics() const;

    TQDesktopWorkspace();
    ~TQDesktopWorkspace() override;

private:
    std::shared_ptr<TQRunningApplicationsIndex>
    takePreparedIndex(TQRunningApplicationsIndex::Freshness freshness) const;
    std::shared_ptr<TQRunningApplicationsIndex> runningIndex() const;

    mutable QMutex m_runningChecksMutex;
    int m_runningChecks = 0;
    // The open brackets that keep the answers current.
    int m_currentRunningChecks = 0;
    TQRunningApplicationsIndex::Statistics m_lastStatistics;
    // Built at the first question of a bracket of running checks, dropped at its end.
    mutable std::shared_ptr<TQRunningApplicationsIndex> m_runningIndex;
    // Built ahead of a run or a check on a thread of its own; the first question of that kind takes it
    // while it is fresh.
    mutable std::future<std::shared_ptr<TQRunningApplicationsIndex>> m_preparedIndex;
    TQRunningApplicationsIndex::Freshness m_preparedFreshness =
        TQRunningApplicationsIndex::Freshness::KeptCurrent;
    QElapsedTimer m_preparedSince;
    // What the launcher's first launch would set up (TQLauncher::prepare), done ahead of a run.
    std::future<void> m_launcherPrepared;
};
