// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQLogFormatterAdapter.h"

#include <chrono>

#include <spdlog/details/log_msg.h>

#include "core/TQLogFormatter.h"
#include "core/TQLogPayload.h"

TQLogFormatterAdapter::TQLogFormatterAdapter(std::shared_ptr<const TQLogFormatter> wrapped)
    : m_formatter(std::move(wrapped)) {}

void TQLogFormatterAdapter::format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) {
    const TQLogPayload payload = TQLogPayload::decode(msg.payload.data(), qsizetype(msg.payload.size()));
    TQLogMessage message;
    message.text = payload.text;
    message.flag = payload.flag;
    message.level = payload.level;
    message.className = payload.className;
    // spdlog leaves these pointers null when a message has no source position.
    message.file = QString::fromUtf8(msg.source.filename ? msg.source.filename : "");
    message.function = QString::fromUtf8(msg.source.funcname ? msg.source.funcname : "");
    message.line = msg.source.line;
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(msg.time.time_since_epoch());
    message.timestamp = QDateTime::fromMSecsSinceEpoch(millis.count());
    message.thread = std::uint32_t(msg.thread_id);
    const QByteArray line = m_formatter->formatLogMessage(message).toUtf8();
    dest.append(line.constData(), line.constData() + line.size());
}

// Clones share one formatter, which may then be called for several sinks; that is why formatters
// must keep no state.
std::unique_ptr<spdlog::formatter> TQLogFormatterAdapter::clone() const {
    return std::make_unique<TQLogFormatterAdapter>(m_formatter);
}
