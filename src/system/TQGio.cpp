// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQGio.h"

#include <dlfcn.h>

#include <QString>

TQ_DEFINE_LOGGER(TQGio)

const TQGio* TQGio::load() {
    // Global, as if linked: GIO's own modules resolve its symbols from it.
    void* handle = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        TQ_LOG_WARN(QStringLiteral("Cannot load GIO: %1").arg(QString::fromLocal8Bit(dlerror())));
        return nullptr;
    }
    static TQGio functions;
    bool complete = true;
#define TQ_GIO_LOAD(name)                                                                                    \
    functions.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                              \
    complete = complete && functions.name;
    TQ_GIO_FUNCTIONS(TQ_GIO_LOAD)
#undef TQ_GIO_LOAD
    if (!complete) {
        TQ_LOG_WARN(QStringLiteral("GIO lacks functions Dawnly uses"));
        return nullptr;
    }
    return &functions;
}

const TQGio* TQGio::library() {
    static const TQGio* const library = load();
    return library;
}

bool TQGio::isDesktopAppInfo(GAppInfo* info) const {
    return info &&
           g_type_check_instance_is_a(reinterpret_cast<GTypeInstance*>(info), g_desktop_app_info_get_type());
}
