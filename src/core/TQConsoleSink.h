#pragma once

#include <spdlog/sinks/base_sink.h>

#include <mutex>

// The one destination of log lines: the system log, and standard error when it is a terminal.
class TQConsoleSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    TQConsoleSink();

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override;

private:
    bool m_toTerminal;
};
