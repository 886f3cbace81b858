// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <mutex>

#include <spdlog/sinks/base_sink.h>

#include <QMutex>
#include <QStringList>

// A log destination that keeps every formatted line, so tests can read what was written.
class TQCapturingLogSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Sets the facility up with `formatter` (simple when null) writing into a new capturing sink.
    static std::shared_ptr<TQCapturingLogSink>
    install(const std::shared_ptr<class TQLogFormatter>& formatter = {});

    // Every line written so far, after the facility has written what is pending.
    QStringList lines();
    // The lines written so far, without waiting for pending ones.
    QStringList writtenLines();
    void clear();

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override {}

private:
    QMutex m_linesMutex;
    QStringList m_lines;
};
