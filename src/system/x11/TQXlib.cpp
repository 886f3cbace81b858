// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/x11/TQXlib.h"

#include <dlfcn.h>

#include <QString>

TQ_DEFINE_LOGGER(TQXlib)

namespace {

constexpr auto logLevel = &TQXlib::logLevel;
constexpr auto logClassName = &TQXlib::logClassName;

const TQXlib* load() {
    void* handle = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        TQ_LOG_WARN(QStringLiteral("Cannot load libX11: %1").arg(QString::fromLocal8Bit(dlerror())));
        return nullptr;
    }
    static TQXlib functions;
    bool complete = true;
#define TQ_XLIB_LOAD(name)                                                                                   \
    functions.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                              \
    complete = complete && functions.name;
    TQ_XLIB_FUNCTIONS(TQ_XLIB_LOAD)
#undef TQ_XLIB_LOAD
    if (!complete) {
        TQ_LOG_WARN(QStringLiteral("libX11 lacks functions Dawnly uses"));
        return nullptr;
    }
    return &functions;
}

} // namespace

const TQXlib* TQXlib::library() {
    static const TQXlib* const library = load();
    return library;
}
