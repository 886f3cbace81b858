#include "core/TQLogging.h"

#include "core/TQConsoleSink.h"
#include "core/TQLogFormatter.h"
#include "core/TQLogFormatterAdapter.h"
#include "core/TQLogLevel.h"
#include "core/TQLogPayload.h"

#include <spdlog/async_logger.h>
#include <spdlog/details/thread_pool.h>
#include <spdlog/logger.h>

#include <QReadWriteLock>

namespace {

constexpr size_t QueueSize = 1000;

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
};

Facility& facility() {
    static Facility instance;
    return instance;
}

void attach(Facility& f) {
    f.sink->set_formatter(std::make_unique<TQLogFormatterAdapter>(f.formatter));
    f.pool = std::make_shared<spdlog::details::thread_pool>(QueueSize, 1);
    f.asyncLogger = std::make_shared<spdlog::async_logger>("Dawnly", f.sink, f.pool,
                                                           spdlog::async_overflow_policy::block);
    f.syncLogger = std::make_shared<spdlog::logger>("DawnlySync", f.sink);
    for (auto* logger : {static_cast<spdlog::logger*>(f.asyncLogger.get()), f.syncLogger.get()}) {
        logger->set_level(spdlog::level::trace);
        logger->flush_on(spdlog::level::err);
    }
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
    TQLogging::log(flag, TQLogLevel::Debug, "Qt", text, context.file ? context.file : "",
                   context.function ? context.function : "", context.line);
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
    return f.asyncLogger != nullptr;
}

void TQLogging::log(int flag, int level, const char* className, const QString& text, const char* file,
                    const char* function, int line) {
    Facility& f = facility();
    QReadLocker locker(&f.lock);
    if (!f.asyncLogger)
        return;
    const QByteArray payload = TQLogPayload{flag, level, QString::fromUtf8(className), text}.encode();
    const spdlog::source_loc source{file, line, function};
    const spdlog::string_view_t view(payload.constData(), size_t(payload.size()));
    // Errors go out before the call returns, so the line that explains a failure is never lost.
    if (flag == TQLogLevel::FlagError)
        f.syncLogger->log(source, spdlogLevel(flag), view);
    else
        f.asyncLogger->log(source, spdlogLevel(flag), view);
}

void TQLogging::flush() {
    Facility& f = facility();
    QWriteLocker locker(&f.lock);
    if (!f.asyncLogger)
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
