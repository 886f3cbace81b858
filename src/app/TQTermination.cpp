// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TQTermination.h"

#include <chrono>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "app/TQAppParts.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQLoginRunRecorder.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "system/TQApplicationBundle.h"

TQ_DEFINE_LOGGER(TQTermination)

namespace {

// After a termination signal the process ends by then, whatever the save is doing.
constexpr auto SignalQuitLimit = std::chrono::milliseconds(1500);

} // namespace

TQTermination::TQTermination(TQAppParts& parts)
    : m_parts(parts) {}

TQTermination::~TQTermination() = default;

bool TQTermination::shouldTerminate() {
    TQ_LOG_INFO(QStringLiteral("Saving before terminating..."));
    return tq::modelController()->databaseProvider()->save();
}

void TQTermination::terminate(Cause cause) {
    switch (m_parts.phase) {
    case TQAppPhase::Failed:
        return;
    // While the launch waits for the writer lock nothing is open and nothing needs saving.
    case TQAppPhase::Created:
    case TQAppPhase::QuitBeforeLaunch:
        quitBeforeLaunch(0);
        return;
    case TQAppPhase::WaitingForLock:
        TQ_LOG_INFO(QStringLiteral("Quitting before the login run started."));
        quitBeforeLaunch(0);
        return;
    case TQAppPhase::Launching:
    case TQAppPhase::Running:
    case TQAppPhase::Quitting:
    case TQAppPhase::Invalidated:
        break;
    }
    if (cause == Cause::Signal) {
        // A session manager kills a few seconds after its signal: end soon whatever the save does.
        m_quitWatchdog.start(SignalQuitLimit);
        const bool saved = shouldTerminate();
        if (!saved)
            TQ_LOG_ERROR(QStringLiteral("Saving failed; quitting anyway, as the session asked."));
        markQuitting();
        quitEventLoop(saved ? 0 : 1);
        return;
    }
    if (!shouldTerminate()) {
        TQ_LOG_WARN(QStringLiteral("Saving failed; Dawnly keeps running so that nothing is lost."));
        return;
    }
    markQuitting();
    keepFollowingAfterQuit(cause);
    quitEventLoop(0);
}

void TQTermination::quitBeforeLaunch(int status) {
    if (m_parts.phase != TQAppPhase::Invalidated)
        m_parts.phase = TQAppPhase::QuitBeforeLaunch;
    quitEventLoop(status);
}

void TQTermination::markQuitting() {
    if (m_parts.phase != TQAppPhase::Invalidated)
        m_parts.phase = TQAppPhase::Quitting;
}

// A restart waits for this process to end, and the session's end must never wait: only the quits that
// leave the session running let the login report go on following the run's programs.
void TQTermination::keepFollowingAfterQuit(Cause cause) {
    if (cause == Cause::Restart || cause == Cause::SessionEnd || !m_parts.itemsHandler)
        return;
    m_followingRecorder = m_parts.itemsHandler->takeFollowingRecorder();
}

std::unique_ptr<TQLoginRunRecorder> TQTermination::takeFollowingRecorder() {
    return std::move(m_followingRecorder);
}

void TQTermination::quitEventLoop(int status) {
    if (m_quit)
        m_quit(status);
    else
        QCoreApplication::exit(status);
}

bool TQTermination::restart() {
    DawnlyDefaults& defaults = tq::userDefaults();
    defaults.setPerformExecuteAtStartup(false);
    defaults.synchronize();
    const QString program = relaunchProgram();
    const QStringList arguments{TQApplicationBundle::executablePath(),
                                QString::number(QCoreApplication::applicationPid())};
    if (!QProcess::startDetached(program, arguments)) {
        TQ_LOG_ERROR(QStringLiteral("Could not start %1; Dawnly keeps running.").arg(program));
        defaults.setPerformExecuteAtStartup(true);
        defaults.synchronize();
        return false;
    }
    terminate(Cause::Restart);
    return true;
}

// Beside the windowed program in libexec/dawnly/ when installed, in its own folder of the build tree.
QString TQTermination::relaunchProgram() const {
    if (!m_relaunchProgram.isEmpty())
        return m_relaunchProgram;
    const QDir folder(QCoreApplication::applicationDirPath());
    const QStringList candidates{QStringLiteral("dawnly-relaunch"),
                                 QStringLiteral("../../relaunch/dawnly-relaunch")};
    for (const QString& candidate : candidates) {
        if (QFileInfo(folder.filePath(candidate)).isExecutable())
            return QDir::cleanPath(folder.filePath(candidate));
    }
    return folder.filePath(candidates.constFirst());
}
