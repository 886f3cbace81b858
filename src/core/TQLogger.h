// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The per-class log level and the one log call every class uses.
//
// A class puts TQ_DECLARE_LOGGER in its declaration and TQ_DEFINE_LOGGER(Class) in its source; the
// definition registers the class, so the run-time change of all levels reaches it. The log macros test
// the class's level before the message text is even built.

#include <atomic>

#include "core/TQLogLevel.h"
#include "core/TQLogRegistry.h"
#include "core/TQLogging.h"

// Ends in a private section, so members declared after it are private until the next access
// specifier.
#define TQ_DECLARE_LOGGER                                                                                    \
public:                                                                                                      \
    static int logLevel();                                                                                   \
    static void setLogLevel(int level);                                                                      \
    static const char* logClassName();                                                                       \
                                                                                                             \
private:

// The class name is pasted into the variable names, so it must be a plain identifier without a
// namespace prefix, and several classes can share one source file. The level starts at Info (31),
// which leaves verbose and debug messages off. Relaxed access is enough because the level guards
// no other data. The registered constant exists for its initialiser, which calls add.
#define TQ_DEFINE_LOGGER(Class)                                                                              \
    namespace {                                                                                              \
    std::atomic<int> s_logLevelOf##Class{TQLogLevel::Info};                                                  \
    const bool s_logRegistered##Class =                                                                      \
        TQLogRegistry::instance().add(#Class, &Class::logLevel, &Class::setLogLevel);                        \
    }                                                                                                        \
    int Class::logLevel() {                                                                                  \
        return s_logLevelOf##Class.load(std::memory_order_relaxed);                                          \
    }                                                                                                        \
    void Class::setLogLevel(int level) {                                                                     \
        s_logLevelOf##Class.store(level, std::memory_order_relaxed);                                         \
    }                                                                                                        \
    const char* Class::logClassName() {                                                                      \
        return #Class;                                                                                       \
    }

// logLevel and logClassName are looked up unqualified, so this works inside members of a class
// that declares the logger. With level Warn, 7 & 16 = 0 skips an info message and 7 & 2 = 2 lets
// an error through. The text expression is not evaluated when skipped, so it must have no needed
// side effects. The level is read once, so the value tested is the value logged. The do-while
// makes the macro one statement, usable in an if without braces.
#define TQ_LOG(flag, text)                                                                                   \
    do {                                                                                                     \
        const int tqLevel_ = logLevel();                                                                     \
        if (tqLevel_ & (flag))                                                                               \
            TQLogging::log((flag), tqLevel_, logClassName(), (text), __FILE__, __func__, __LINE__);          \
    } while (false)

// Costs more than the others: the call takes the logging lock alone and waits until the queue is
// written.
#define TQ_LOG_ERROR(text) TQ_LOG(TQLogLevel::FlagError, text)
#define TQ_LOG_WARN(text) TQ_LOG(TQLogLevel::FlagWarn, text)
#define TQ_LOG_NORMAL(text) TQ_LOG(TQLogLevel::FlagNormal, text)
#define TQ_LOG_INFO(text) TQ_LOG(TQLogLevel::FlagInfo, text)
#define TQ_LOG_VERBOSE(text) TQ_LOG(TQLogLevel::FlagVerbose, text)
// Of the named levels, Debug (127) alone contains this bit, 64.
#define TQ_LOG_DEBUG(text) TQ_LOG(TQLogLevel::FlagDebug, text)
