// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QString>

namespace spdlog::sinks {
class sink;
}

class TQLogFormatter;

// The process's logging facility: one asynchronous console logger (a queue of 1000 messages; a caller
// waits while it is full), error messages written before the call returns.
class TQLogging {
public:
    // Attaches the console logger; before this, log calls write nothing.
    static void setUp(std::shared_ptr<TQLogFormatter> formatter);
    // The same with another destination, for tests and tools.
    static void setUp(std::shared_ptr<TQLogFormatter> formatter, std::shared_ptr<spdlog::sinks::sink> sink);
    static bool isSetUp();
    // Where setUp(formatter) writes; the console sink unless replaced (tests, tools).
    static void setDefaultSink(std::shared_ptr<spdlog::sinks::sink> sink);

    static void log(int flag, int level, const char* className, const QString& text, const char* file,
                    const char* function, int line);

    // Returns once every message logged before the call has been written.
    static void flush();
    // Writes what is pending and detaches the logger.
    static void shutdown();

    // Routes Qt's own warnings into the facility.
    static void installQtMessageHandler();
};
