// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every object reaches the same way: the shared services and the settings.

#include <functional>
#include <memory>

class DawnlyDefaults;
class TQFileManager;
class TQNotificationCenter;
class TQServiceProvider;
class TQWorkspace;

namespace tq {

// The model controller installs the source of the process's service provider; until then a
// process-wide provider of the core layer answers.
void setServiceProviderSource(std::function<TQServiceProvider*()> source);

TQServiceProvider* serviceProvider();
TQNotificationCenter* notificationCenter();
std::shared_ptr<TQFileManager> fileManager();
std::shared_ptr<TQWorkspace> workspace();
DawnlyDefaults& userDefaults();

} // namespace tq
