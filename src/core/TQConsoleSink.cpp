// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQConsoleSink.h"

#include <cstdio>

#include <syslog.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>

#include "core/TQLogLevel.h"
#include "core/TQLogPayload.h"
#include "core/TQTerminalText.h"

namespace {

// A flag that matches none of the cases is logged at debug priority, the lowest, rather than
// dropped.
int syslogPriority(int flag) {
    switch (flag) {
    case TQLogLevel::FlagFatal:
        return LOG_CRIT;
    case TQLogLevel::FlagError:
        return LOG_ERR;
    case TQLogLevel::FlagWarn:
        return LOG_WARNING;
    case TQLogLevel::FlagNormal:
        return LOG_NOTICE;
    case TQLogLevel::FlagInfo:
        return LOG_INFO;
    default:
        return LOG_DEBUG;
    }
}

// The stamp is in local time with milliseconds. All four values go into one arg() call, which
// fills the places in a single pass, so a "%1" inside the application name is not taken for a
// placeholder.
QByteArray terminalPrefix(const spdlog::details::log_msg& msg) {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(msg.time.time_since_epoch());
    const QString stamp =
        QDateTime::fromMSecsSinceEpoch(millis.count()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss:zzz"));
    const QString process = QCoreApplication::applicationName().isEmpty()
                                ? QStringLiteral("Dawnly")
                                : QCoreApplication::applicationName();
    return QStringLiteral("%1 %2[%3:%4] ")
        .arg(stamp, process, QString::number(::getpid()), QString::number(msg.thread_id))
        .toUtf8();
}

} // namespace

// Whether standard error is a terminal is asked once, here; a later redirection does not change
// the choice. openlog may keep the pointer to its name, so that has to outlive the sink, as a
// literal does.
TQConsoleSink::TQConsoleSink(Destination destination)
    : m_destination(destination)
    , m_toTerminal(::isatty(STDERR_FILENO) == 1) {
    ::openlog("dawnly", LOG_PID, LOG_USER);
}

// base_sink calls this with its mutex held, which is why m_written needs no lock of its own.
void TQConsoleSink::sink_it_(const spdlog::details::log_msg& msg) {
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    const std::string text(line.data(), line.size());
    // The priority comes from the flag carried in the raw payload, not from the spdlog level or
    // the formatted text.
    const int flag = TQLogPayload::decode(msg.payload.data(), qsizetype(msg.payload.size())).flag;
    ::syslog(syslogPriority(flag), "%s", text.c_str());
    // The system log already has the line at this point. SystemLogAndStandardError passes this
    // test even when standard error is redirected to a file or a pipe.
    if (m_destination == Destination::SystemLogOnly ||
        (m_destination == Destination::SystemLog && !m_toTerminal))
        return;
    // A command reads the autostart list more than once; its reader is told each problem once.
    if (m_destination == Destination::SystemLogAndStandardError && !m_written.insert(text).second)
        return;
    // Line ends from the formatter are cut before the text is made visible, and one plain newline
    // is added afterwards, so the output closes with exactly one.
    QString shown = QString::fromStdString(text);
    while (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    const QByteArray out = (m_destination == Destination::SystemLog ? terminalPrefix(msg) : QByteArray()) +
                           TQTerminalText::visible(shown).toUtf8() + '\n';
    std::fwrite(out.constData(), 1, size_t(out.size()), stderr);
}

// Only the stdio stream is flushed; syslog has no buffer here to empty.
void TQConsoleSink::flush_() {
    std::fflush(stderr);
}
