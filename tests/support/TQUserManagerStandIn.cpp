// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQUserManagerStandIn.h"

// Runs the helper process for a test and holds the test until it prints its ready line;
// destruction asks it to end and kills it after five seconds.
TQUserManagerStandIn::~TQUserManagerStandIn() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

bool TQUserManagerStandIn::start(const QStringList& units) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(DAWNLY_SYSTEMD_USER_MANAGER), units);
    if (!m_process.waitForStarted(5000))
        return false;
    // Waits for a whole line, since output may arrive in pieces.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
    }
    return m_process.readLine().trimmed() == "ready";
}
