// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <dlfcn.h>

#include <QString>

#include "core/TQLogger.h"

// A shared library opened at its first use rather than linked, so that a process that never needs it loads
// neither it nor the libraries it needs. A `Library` holds the library's function pointers under the
// library's own names, looks them all up in `resolve(handle)` (TQ_LAZY_LIBRARY_RESOLVE over its list of
// names), and the loader's warnings are logged as the `Library`'s.
class TQLazyLibrary {
public:
    // The opened library `file`, or null with a warning that names it `name`.
    template<class Library>
    static void* open(const char* file, int mode, const QString& name) {
        constexpr auto logLevel = &Library::logLevel;
        constexpr auto logClassName = &Library::logClassName;
        void* handle = dlopen(file, mode);
        if (!handle)
            TQ_LOG_WARN(QStringLiteral("Cannot load %1: %2").arg(name, QString::fromLocal8Bit(dlerror())));
        return handle;
    }

    // The functions of the library `file`, or null when it cannot be opened or lacks one of them. Called
    // once per library: the functions are kept for the life of the process.
    template<class Library>
    static const Library* load(const char* file, int mode, const QString& name) {
        constexpr auto logLevel = &Library::logLevel;
        constexpr auto logClassName = &Library::logClassName;
        void* handle = open<Library>(file, mode, name);
        if (!handle)
            return nullptr;
        static Library functions;
        if (!functions.resolve(handle)) {
            TQ_LOG_WARN(QStringLiteral("%1 lacks functions Dawnly uses").arg(name));
            return nullptr;
        }
        return &functions;
    }

    // Sets `function` to the symbol `symbol` of the opened library `handle`; false when it has none.
    template<class Function>
    static bool resolve(void* handle, const char* symbol, Function* function) {
        *function = reinterpret_cast<Function>(dlsym(handle, symbol));
        return *function != nullptr;
    }
};

// In a `resolve(void* handle)` that starts with `bool complete = true;`: looks up `name` into the member of
// the same name.
#define TQ_LAZY_LIBRARY_RESOLVE(name)                                                                        \
    complete = TQLazyLibrary::resolve(handle, #name, &this->name) && complete;
