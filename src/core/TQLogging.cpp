// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQLogging.h"

#include <cstdio>
#include <exception>
#include <mutex>

#include <spdlog/async_logger.h>
#include <spdlog/details/thread_pool.h>
#include <spdlog/logger.h>

#include <QReadWriteLock>

#include "core/TQConsoleSink.h"
#include "core/TQLogFormatter.h"
#include "core/TQLogFormatterAdapter.h"
#include "core/TQLogLevel.h"
#include "core/TQLogPayload.h"

namespace {

// Lines waiting for the writer thread; a caller waits when it is full. Every slot is made up front, which
// every process that logs pays for at its first line, so it holds what a burst of logging needs, not more.
constexpr size_t QueueSize = 128;
// How long a Qt message waits for a flush or shutdown before it goes to standard error instead: the
// message may come from the very thread that holds the lock, or from the writer thread it waits for.
constexpr int QtMessageWaitMs = 200;

// Log calls share the lock while they hand a message over; flush and shutdown take it alone, so the
// queue they drain holds every message logged before them.
struct Facility {
    QReadWriteLock lock;
    std::shared_ptr<spdlog::sinks::sink> defaultSink;
    std::shared_ptr<const TQLogFormatter> formatter;
    std::shared_ptr<spdlog::sinks::sink> sink;
    std::shared_ptr<spdlog::details::thread_pool> pool;
    std::shared_ptr<spdlog::async_logger> asyncLogger;
    std::shared_ptr<spdlog::logger> syncLogger;
    // The writer thread starts with the first line after each set-up (a command that logs nothing never
    // starts it), once, under the shared lock.
    std::unique_ptr<std::once_flag> writerStart;
};

Facility& facility() {
    static Facility instance;
    return instance;
}

void configure(spdlog::logger* logger) {
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::err);
}

void attach(Facility& f) {
    f.sink->set_formatter(std::make_unique<TQLogFormatterAdapter>(f.formatter));
    f.syncLogger = std::make_shared<spdlog::logger>("DawnlySync", f.sink);
    configure(f.syncLogger.get());
    f.writerStart = std::make_unique<std::once_flag>();
}

// Without a writer thread (it could not be started) every line is written synchronously, in order.
void startWriter(Facility& f) {
    try {
        f.pool = std::make_shared<spdlog::details::thread_pool>(QueueSize, 1);
        f.asyncLogger = std::make_shared<spdlog::async_logger>("Dawnly", f.sink, f.pool,
                                                               spdlog::async_overflow_policy::block);
        configure(f.asyncLogger.get());
    } catch (const std::exception&) {
        f.asyncLogger.reset();
        f.pool.reset();
    }
}

spdlog::logger* lineLogger(Facility& f) {
    if (!f.syncLogger)
        return nullptr;
    std::call_once(*f.writerStart, [&f] { startWriter(f); });
    return f.asyncLogger ? static_cast<spdlog::logger*>(f.asyncLogger.get()) : f.syncLogger.get();
}

// The pool's destructor writes every queued message before it returns.
void detach(Facility& f) {
    f.asyncLogger.reset();
    f.syncLogger.reset();
    f.pool.reset();
    if (f.sink)
        f.sink->flush();
}

spdlog::level::level_enum spdlogLevel(int flag) {
    return flag == TQLogLevel::FlagError || flag == TQLogLevel::FlagFatal ? spdlog::level::err
                                                                          : spdlog::level::info;
}

void writeLine(Facility& f, int flag, const QString& text, const spdlog::source_loc& source,
               const char* className, int level) {
    const QByteArray payload = TQLogPayload{flag, level, QString::fromUtf8(className), text}.encode();
    const spdlog::string_view_t view(payload.constData(), size_t(payload.size()));
    lineLogger(f)->log(source, spdlogLevel(flag), view);
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    int flag = TQLogLevel::FlagDebug;
    switch (type) {
    case QtInfoMsg:
        flag = TQLogLevel::FlagInfo;
        break;
    case QtWarningMsg:
        flag = TQLogLevel::FlagWarn;
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        flag = TQLogLevel::FlagError;
        break;
    case QtDebugMsg:
        break;
    }
    Facility& f = facility();
    if (!f.lock.tryLockForRead(QtMessageWaitMs)) {
        std::fprintf(stderr, "Qt: %s\n", text.toLocal8Bit().constData());
        return;
    }
    if (lineLogger(f))
        writeLine(f, flag, text,
                  {context.file ? context.file : "", context.line, context.function ? context.function : ""},
                  "Qt", TQLogLevel::Debug);
    f.lock.unlock();
}

} // namespace

void TQLogging::setUp(std::shared_ptr<TQLogFormatter> formatter) {
    std::shared_ptr<spdlog::sinks::sink> sink;
    {
        QReadLocker locker(&facility().lock);
        sink = facility().defaultSink;
    }
    setUp(std::move(formatter), sink ? sink : std::make_shared<TQConsoleSink>());
}

void TQLogging::setDefaultSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    QWriteLocker locker(&facility().lock);
    facility().defaultSink = std::move(sink);
}

void TQLogging::setUp(std::shared_ptr<TQLogFormatter> formatter, std::shared_ptr<spdlog::sinks::sink> sink) {
    Facility& f = facility();
    QWriteLocker locker(&f.lock);
    detach(f);
    f.formatter = std::move(formatter);
    f.sink = std::move(sink);
    attach(f);
}

bool TQLogging::isSetUp() {
    Facility& f = facility();
    QReadLocker locker(&f.lock);
    return f.syncLogger != nullptr;
}

void TQLogging::log(int flag, int level, const char* className, const QString& text, const char* file,
                    const char* function, int line) {
    Facility& f = facility();
    const spdlog::source_loc source{file, line, function};
    if (flag != TQLogLevel::FlagError) {
        QReadLocker locker(&f.lock);
        if (lineLogger(f))
            writeLine(f, flag, text, source, className, level);
        return;
    }
    // An error joins the queue behind the lines before it, and the queue is written out before the call
    // returns: the line that explains a failure is never lost, nor written ahead of what led to it.
    QWriteLocker locker(&f.lock);
    if (!lineLogger(f))
        return;
    writeLine(f, flag, text, source, className, level);
    if (f.asyncLogger) {
        detach(f);
        attach(f);
    }
}

void TQLogging::flush() {
    Facility& f = facility();
    QWriteLocker locker(&f.lock);
    if (!f.syncLogger)
        return;
    detach(f);
    attach(f);
}

void TQLogging::shutdown() {
    Facility& f = facility();
    QWriteLocker locker(&f.lock);
    detach(f);
    f.sink.reset();
    f.formatter.reset();
}

void TQLogging::installQtMessageHandler() {
    qInstallMessageHandler(qtMessageHandler);
}
