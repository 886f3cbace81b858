// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>
#include <string>
#include <unordered_set>

#include <spdlog/sinks/base_sink.h>

// The one destination of log lines: the system log, and standard error when it is a terminal; for the
// command line the system log, and standard error line by line only when the user asked for log lines
// there. On standard error, control characters in a line are shown escaped.
class TQConsoleSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    enum class Destination { SystemLog, SystemLogOnly, SystemLogAndStandardError };

    explicit TQConsoleSink(Destination destination = Destination::SystemLog);

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override;

private:
    Destination m_destination;
    bool m_toTerminal;
    // The lines standard error has shown, for the command line.
    std::unordered_set<std::string> m_written;
};
