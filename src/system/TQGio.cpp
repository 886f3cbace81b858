// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQGio.h"

#include <QString>

#include "system/TQLazyLibrary.h"

TQ_DEFINE_LOGGER(TQGio)

const TQGio* TQGio::load() {
    // Global, as if linked: GIO's own modules resolve its symbols from it.
    return TQLazyLibrary::load<TQGio>("libgio-2.0.so.0", RTLD_NOW | RTLD_GLOBAL, QStringLiteral("GIO"));
}

bool TQGio::resolve(void* handle) {
    bool complete = true;
    TQ_GIO_FUNCTIONS(TQ_LAZY_LIBRARY_RESOLVE)
    return complete;
}

// The first call loads; its result, null included, is kept, so a failed load is not tried again.
const TQGio* TQGio::library() {
    static const TQGio* const library = load();
    return library;
}

bool TQGio::isDesktopAppInfo(GAppInfo* info) const {
    return info &&
           g_type_check_instance_is_a(reinterpret_cast<GTypeInstance*>(info), g_desktop_app_info_get_type());
}
