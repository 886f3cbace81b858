// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQCapturingLogSink.h"

#include "core/TQLogging.h"
#include "core/TQSimpleLogFormatter.h"

// Formats each message handed to the sink into a list of strings that a test can read back.
// sink_it_ appends under m_linesMutex, and the readers copy the list under the same mutex, so a
// test may read while another thread logs.
std::shared_ptr<TQCapturingLogSink>
TQCapturingLogSink::install(const std::shared_ptr<TQLogFormatter>& formatter) {
    auto sink = std::make_shared<TQCapturingLogSink>();
    TQLogging::setUp(formatter ? formatter : std::make_shared<TQSimpleLogFormatter>(), sink);
    return sink;
}

QStringList TQCapturingLogSink::lines() {
    // Flushing comes before locking: pending messages arrive through sink_it_, which needs this
    // same mutex.
    TQLogging::flush();
    QMutexLocker locker(&m_linesMutex);
    return m_lines;
}

QStringList TQCapturingLogSink::writtenLines() {
    QMutexLocker locker(&m_linesMutex);
    return m_lines;
}

void TQCapturingLogSink::clear() {
    // Pending lines are written first, so they are cleared too and don't turn up later.
    TQLogging::flush();
    QMutexLocker locker(&m_linesMutex);
    m_lines.clear();
}

void TQCapturingLogSink::sink_it_(const spdlog::details::log_msg& msg) {
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    QMutexLocker locker(&m_linesMutex);
    m_lines.append(QString::fromUtf8(line.data(), qsizetype(line.size())));
}
