// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TQCommandLineService.h"

#include <QDBusConnection>
#include <QTextStream>
#include <QTimer>

#include "app/TQAppDelegate.h"
#include "app/TQSingleInstance.h"
#include "cli/TQCommandLine.h"
#include "cli/TQRunningApplication.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "store/TQUndoManager.h"

TQCommandLineService::TQCommandLineService(QObject* parent)
    : QObject(parent) {}

void TQCommandLineService::setDelegate(TQAppDelegate* delegate) {
    m_delegate = delegate;
}

int TQCommandLineService::Run(const QStringList& arguments, const QString& workingDirectory, QString&,
                              QString&) {
    if (TQSingleInstance::refuseOtherUsers(*this))
        return 0;
    // Only what the command line itself hands over: a run or a reading command would act on this
    // process (its output, its streams) instead of the caller's.
    TQCommandLine commandLine;
    commandLine.setWorkingDirectory(workingDirectory);
    if (!commandLine.forwardsToApplication(QStringList{QStringLiteral("dawnly")} + arguments)) {
        sendErrorReply(
            QString::fromLatin1(TQRunningApplication::RefusedError),
            tr("Dawnly carries out only the changes the command line hands to it, not \"dawnly %1\".")
                .arg(arguments.join(QLatin1Char(' '))));
        return 0;
    }
    if (!m_delegate || !m_delegate->hasFinishedLaunching() || !m_delegate->applicationItemsHandler()) {
        sendErrorReply(QString::fromLatin1(TQRunningApplication::NotReadyError),
                       tr("Dawnly is still starting."));
        return 0;
    }
    // A command may wait for a reading pass, and the events it lets through may bring the next command:
    // that one waits for its turn instead of running inside the first.
    setDelayedReply(true);
    m_pending.append(message());
    if (!m_running)
        QTimer::singleShot(0, this, &TQCommandLineService::runNext);
    return 0;
}

void TQCommandLineService::runNext() {
    // Two calls queued before the first timer fires start two timers, and the first run adds a
    // third, which finds the queue empty here.
    if (m_running || m_pending.isEmpty())
        return;
    m_running = true;
    const QDBusMessage call = m_pending.takeFirst();
    const QList<QVariant> values = call.arguments();
    const Result result = run(values.value(0).toStringList(), values.value(1).toString());
    // The reply carries Run's return value first, then its two output strings in declaration
    // order.
    QDBusConnection::sessionBus().send(call.createReply({result.status, result.out, result.err}));
    m_running = false;
    if (!m_pending.isEmpty())
        QTimer::singleShot(0, this, &TQCommandLineService::runNext);
}

TQCommandLineService::Result TQCommandLineService::run(const QStringList& arguments,
                                                       const QString& workingDirectory) {
    Result result;
    // Checked again because the application may have gone while the call waited.
    if (!m_delegate || !m_delegate->applicationItemsHandler()) {
        result.status = 1;
        result.err = tr("dawnly %1: Dawnly is not running any more.\n").arg(arguments.value(0));
        return result;
    }
    TQUndoManager* undoManager = TQControllerFunctions::sharedTQControllerFunctions()->undoManager();
    undoManager->closeImplicitGroup();
    // Counted after closing the open group, so earlier changes stay out of the command's step: 5
    // before and 8 after merges 3.
    const int before = undoManager->undoStepCount();
    {
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        TQCommandLine commandLine;
        commandLine.setHost({m_delegate->applicationItemsHandler(), m_delegate->userItemsProvider()});
        commandLine.setWorkingDirectory(workingDirectory);
        result.status = commandLine.exec(QStringList{QStringLiteral("dawnly")} + arguments, out, err);
    }
    // What the command changed is undone in one step in the windows, as a change made there is.
    undoManager->closeImplicitGroup();
    undoManager->mergeLastSteps(undoManager->undoStepCount() - before);
    return result;
}
