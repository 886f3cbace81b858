// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/x11/TQXlib.h"

#include <QString>

#include "system/TQLazyLibrary.h"

TQ_DEFINE_LOGGER(TQXlib)

const TQXlib* TQXlib::library() {
    // The static local runs the load once, even when several threads ask first together; every
    // later call gets that same result, null included.
    static const TQXlib* const library =
        TQLazyLibrary::load<TQXlib>("libX11.so.6", RTLD_NOW | RTLD_LOCAL, QStringLiteral("libX11"));
    return library;
}

bool TQXlib::resolve(void* handle) {
    bool complete = true;
    TQ_XLIB_FUNCTIONS(TQ_LAZY_LIBRARY_RESOLVE)
    return complete;
}
