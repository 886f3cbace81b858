// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <spdlog/formatter.h>

class TQLogFormatter;

// Lets one of our formatters format the facility's messages on the facility's own thread.
class TQLogFormatterAdapter : public spdlog::formatter {
public:
    explicit TQLogFormatterAdapter(std::shared_ptr<const TQLogFormatter> formatter);

    void format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) override;
    std::unique_ptr<spdlog::formatter> clone() const override;

private:
    std::shared_ptr<const TQLogFormatter> m_formatter;
};
