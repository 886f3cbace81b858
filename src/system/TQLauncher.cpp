// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQLauncher.h"

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQLaunchNotifications.h"
#include "core/TQNotificationCenter.h"
#include "system/TQGio.h"
#include "system/TQGioLaunch.h"
#include "system/TQHiddenLaunchWatcher.h"
#include "system/desktopentry/TQDesktopEntryCache.h"
#include "system/desktopentry/TQLaunchableEntry.h"
#include "system/process/TQJournalStream.h"
#include "system/process/TQLaunchSetup.h"
#include "system/process/TQSpawner.h"

using namespace tq::launch;

TQ_DEFINE_LOGGER(TQLauncher)

namespace {

// The helpers below log as the launcher.
constexpr auto logLevel = &TQLauncher::logLevel;
constexpr auto logClassName = &TQLauncher::logClassName;

// An entry is read and started as GIO would start it; only an entry that needs a terminal or D-Bus
// activation goes through GIO, which knows both (and whose launch needs the entry's file name). A login run
// of plain entries never loads GIO.
TQLaunchResult openDesktopEntry(const QByteArray& path, const struct stat& file, const TQLaunchSetup& setup,
                                TQLaunched* launched) {
    g_autoptr(GError) error = nullptr;
    // Usually parsed a moment before, for the item's kind.
    g_autoptr(GKeyFile) keys = TQDesktopEntryCache::shared().takeKeys(path, file, &error);
    if (!keys)
        return gioFailure(error);
    if (const std::optional<TQLaunchResult> refusal = TQLaunchableEntry::refusalOf(keys, path))
        return *refusal;
    const bool fromBase = TQLaunchableEntry::takeBaseEntry(keys);
    // Activation over D-Bus carries no arguments: an item with arguments starts the entry's Exec line.
    const bool activated = setup.arguments.empty() &&
                           g_key_file_get_boolean(keys, G_KEY_FILE_DESKTOP_GROUP, "DBusActivatable", nullptr);
    if (g_key_file_get_boolean(keys, G_KEY_FILE_DESKTOP_GROUP, "Terminal", nullptr) || activated) {
        const TQGio* gio = TQGio::library();
        if (!gio)
            return errnoFailure(ELIBACC);
        // GIO reads the file again: one that changed meanwhile may no longer be an entry it starts. An item
        // with arguments or a folder of its own is started from the entry as read, extended with them.
        const bool extended = fromBase || !setup.arguments.empty() || !setup.workingFolder.isEmpty();
        if (extended)
            TQLaunchableEntry::extendEntry(keys, setup);
        const TQGio::Ref<GDesktopAppInfo> named(
            extended ? gio->g_desktop_app_info_new_from_keyfile(keys)
                     : gio->g_desktop_app_info_new_from_filename(path.constData()));
        if (!named)
            return errnoFailure(ENOEXEC);
        return TQGioLaunch::launchThroughGio(gio, reinterpret_cast<GAppInfo*>(named.get()), nullptr, setup,
                                             launched);
    }
    qint64 pid = 0;
    const TQLaunchResult result = TQLaunchableEntry::spawnEntry(keys, path, setup, &pid);
    if (pid > 0)
        launched->pids.push_back(pid);
    return result;
}

TQLaunchResult spawnExecutable(QByteArray path, const TQLaunchSetup& setup, TQLaunched* launched) {
    char* argv[] = {path.data(), nullptr};
    qint64 pid = 0;
    const TQLaunchResult result =
        TQLaunchSetup::spawnProcess(path.constData(), argv, nullptr, {}, setup, &pid);
    if (pid > 0)
        launched->pids.push_back(pid);
    return result;
}

void watchHiddenLaunch(const QString& path, const TQLaunched& launched, const QByteArray& startupId) {
    if (launched.pids.empty()) {
        TQ_LOG_INFO(
            QStringLiteral("%1 was activated over D-Bus, whose windows cannot be told apart; it opens "
                           "normally")
                .arg(path));
        return;
    }
    TQHiddenLaunchWatcher::instance().watch(launched.pids.front(), startupId);
}

// For whoever follows the launch (the login report): when its first window maps. The look ends a little
// before the report's follow of the program, so that "no window" is heard while it still listens.
void watchFirstWindow(const TQLaunched& launched) {
    using namespace TQLaunchNotifications;
    constexpr int AnswerMilliseconds = 500;
    if (launched.pids.empty() || !TQHiddenLaunchWatcher::firstWindowsWatched() ||
        !tq::notificationCenter()->isObserved({ProcessWindowDidAppear, nullptr, {}}))
        return;
    // Read once: the launch path is no place for a settings lookup per item.
    static const int period = int(tq::userDefaults().loginReportFollowMilliseconds());
    TQHiddenLaunchWatcher::instance().watchFirstWindow(launched.pids.front(),
                                                       std::max(period - AnswerMilliseconds, period / 2));
}

// Before the hidden watch starts, so that whoever follows the launch knows it before its windows.
void announceStart(const QString& path, const TQLaunched& launched, bool hidden) {
    using namespace TQLaunchNotifications;
    tq::notificationCenter()->postOnMainThread(
        {ProcessDidStart,
         nullptr,
         {{PathKey, path},
          {ProcessIDKey, launched.pids.empty() ? qint64(0) : launched.pids.front()},
          {HiddenKey, hidden},
          {TimeKey, monotonicNow()}}});
}

} // namespace

void TQLauncher::prepare() {
    TQSpawner::prepare();
    TQJournalStream::prepare();
}

bool TQLauncher::acceptsEntry(const QByteArray& bytes) {
    g_autoptr(GKeyFile) keys = g_key_file_new();
    return g_key_file_load_from_data(keys, bytes.constData(), gsize(bytes.size()), G_KEY_FILE_NONE,
                                     nullptr) &&
           !TQLaunchableEntry::refusalOf(keys, {});
}

TQLaunchResult TQLauncher::openItem(const QString& path, quint32 flags, qint64* processId,
                                    const TQLaunchOptions& options) const {
    if (processId)
        *processId = 0;
    const bool hidden = flags & LaunchAndHide;
    TQLaunchSetup setup;
    setup.itemPath = QFile::encodeName(path);
    if (const std::optional<TQLaunchResult> refusal = TQLaunchSetup::takeOptions(options, &setup))
        return *refusal;
    if (hidden)
        setup.startupId = TQHiddenLaunchWatcher::newStartupId();

    struct stat info {};
    if (stat(setup.itemPath.constData(), &info) != 0)
        return errnoFailure(errno);
    TQLaunchSetup::prepareStreams(setup);
    TQLaunched launched;
    const bool isFile = S_ISREG(info.st_mode);
    const bool isEntry = isFile && setup.itemPath.endsWith(".desktop");
    TQLaunchResult result;
    if (isEntry)
        result = openDesktopEntry(setup.itemPath, info, setup, &launched);
    else if (isFile && access(setup.itemPath.constData(), X_OK) == 0)
        result = spawnExecutable(setup.itemPath, setup, &launched);
    else if (!setup.arguments.empty() || !setup.workingFolder.isEmpty())
        result = {false, EINVAL,
                  QCoreApplication::translate(
                      "TQLauncher", "A document is opened by its application: it takes no arguments "
                                    "and no working folder of its own.")};
    else if (const TQGio* gio = TQGio::library())
        result = TQGioLaunch::openDocument(gio, setup.itemPath, setup, &launched);
    else
        result = errnoFailure(ELIBACC);
    if (!result.ok)
        return result;
    if (processId && !launched.throughGio && !launched.pids.empty())
        *processId = launched.pids.front();
    announceStart(path, launched, hidden);
    if (hidden)
        watchHiddenLaunch(path, launched, setup.startupId);
    else
        watchFirstWindow(launched);
    return result;
}
