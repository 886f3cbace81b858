// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQConveniences.h"

#include "core/DawnlyDefaults.h"
#include "core/TQServiceProvider.h"

namespace {

// The function is a local static, built on first use, so callers need not care about
// initialisation order between source files. It is returned by reference so that the setter can
// replace it.
std::function<TQServiceProvider*()>& source() {
    static std::function<TQServiceProvider*()> function;
    return function;
}

TQServiceProvider* fallbackProvider() {
    static TQServiceProvider provider;
    return &provider;
}

} // namespace

namespace tq {

void setServiceProviderSource(std::function<TQServiceProvider*()> function) {
    source() = std::move(function);
}

// The source is asked again on every call. It has to return a provider, because the accessors
// below dereference the result unchecked.
TQServiceProvider* serviceProvider() {
    return source() ? source()() : fallbackProvider();
}

TQNotificationCenter* notificationCenter() {
    return serviceProvider()->notificationCenter();
}

std::shared_ptr<TQFileManager> fileManager() {
    return serviceProvider()->fileManager();
}

std::shared_ptr<TQWorkspace> workspace() {
    return serviceProvider()->workspace();
}

DawnlyDefaults& userDefaults() {
    return DawnlyDefaults::standard();
}

} // namespace tq
