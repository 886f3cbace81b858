// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQGioLaunch.h"

#include <string>
#include <string_view>

#include "system/TQRunningApplications.h"
#include "system/process/TQChildReaper.h"

using namespace tq::launch;

namespace {

// A child that GIO starts: a session of its own, as for the launcher's own children.
void startSession(gpointer) {
    // GLib runs this in the child between fork and exec, so only async-signal-safe calls belong
    // here.
    setsid();
}

// Runs once for each process GIO spawns, before the launch call returns. An entry that takes one
// file at a time can yield several, hence a list.
void collectPid(GDesktopAppInfo*, GPid pid, gpointer launched) {
    static_cast<TQLaunched*>(launched)->pids.push_back(pid);
}

// The environment GIO gives the program: Dawnly's own launch marks removed, the item's set.
GAppLaunchContext* newLaunchContext(const TQGio* gio, const TQLaunchSetup& setup) {
    GAppLaunchContext* context = gio->g_app_launch_context_new();
    for (const std::string_view entry : TQLaunchSetup::LaunchVariables) {
        // The last character of an entry is not part of the name. The copy also supplies the
        // terminating null that a string_view lacks.
        const std::string name(entry.substr(0, entry.size() - 1));
        gio->g_app_launch_context_unsetenv(context, name.c_str());
    }
    for (const QByteArray& variable : setup.environment) {
        // Splits at the first '=', so "A=b=c" sets A to "b=c"; each variable must contain one.
        const qsizetype equals = variable.indexOf('=');
        gio->g_app_launch_context_setenv(context, variable.left(equals).constData(),
                                         variable.constData() + equals + 1);
    }
    // Set after the item's own variables, so that none of them can replace the mark.
    gio->g_app_launch_context_setenv(context, TQRunningApplications::ItemVariable,
                                     setup.itemPath.constData());
    if (!setup.startupId.isEmpty())
        gio->g_app_launch_context_setenv(context, "DESKTOP_STARTUP_ID", setup.startupId.constData());
    return context;
}

} // namespace

TQLaunchResult TQGioLaunch::launchThroughGio(const TQGio* gio, GAppInfo* info, GList* uris,
                                             const TQLaunchSetup& setup, TQLaunched* launched) {
    const TQGio::Ref<GAppLaunchContext> context(newLaunchContext(gio, setup));
    g_autoptr(GError) error = nullptr;
    launched->throughGio = true;
    // No process id is reported on this path, so `pids` stays empty.
    if (!gio->isDesktopAppInfo(info)) {
        if (!gio->g_app_info_launch_uris(info, uris, context.get(), &error))
            return gioFailure(error);
        return succeeded();
    }
    // DO_NOT_REAP_CHILD leaves waiting for the child to this process, which is why the ids go to
    // the reaper below.
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD);
    const gboolean started = gio->g_desktop_app_info_launch_uris_as_manager_with_fds(
        reinterpret_cast<GDesktopAppInfo*>(info), uris, context.get(), flags, startSession, nullptr,
        collectPid, launched, setup.input, setup.output, setup.output, &error);
    // Done before the result is looked at: a launch of several processes can fail after some have
    // started, and those need reaping too.
    for (const qint64 pid : launched->pids)
        TQChildReaper::instance().adopt(pid);
    if (!started)
        return gioFailure(error);
    return succeeded();
}

TQLaunchResult TQGioLaunch::openDocument(const TQGio* gio, const QByteArray& path, const TQLaunchSetup& setup,
                                         TQLaunched* launched) {
    const TQGio::Ref<GFile> file(gio->g_file_new_for_path(path.constData()));
    g_autoptr(GError) error = nullptr;
    const TQGio::Ref<GAppInfo> application(gio->g_file_query_default_handler(file.get(), nullptr, &error));
    if (!application)
        return gioFailure(error);
    g_autofree char* uri = gio->g_file_get_uri(file.get());
    // A one-node list on the stack: it and `uri` only have to last for the call below, and the
    // list needs no freeing.
    GList uris{uri, nullptr, nullptr};
    return launchThroughGio(gio, application.get(), &uris, setup, launched);
}
