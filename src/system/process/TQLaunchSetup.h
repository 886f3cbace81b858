// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <glib.h>

#include <QByteArray>

#include "core/TQWorkspace.h"

// What a launch gives the started program beside its command: the item it is started for, the startup
// notification id of a hidden start, and where its standard streams go.
struct TQLaunchSetup {
    QByteArray itemPath;
    QByteArray startupId;
    // The item's own arguments after the program's, its "NAME=value" variables and its working folder.
    std::vector<QByteArray> arguments;
    std::vector<QByteArray> environment;
    QByteArray workingFolder;
    // Standard input, and standard output and error; both at 3 or above.
    int input = -1;
    int output = -1;
    bool ownsOutput = false;

    TQLaunchSetup() = default;
    TQLaunchSetup(const TQLaunchSetup&) = delete;
    TQLaunchSetup& operator=(const TQLaunchSetup&) = delete;
    ~TQLaunchSetup();

    // Variables that tell how Dawnly itself was launched, each as "NAME=".
    static const std::array<std::string_view, 6> LaunchVariables;

    // The item's options for the launch; a refusal when its working folder is not there, or a variable is
    // not one a program can be given.
    static std::optional<TQLaunchResult> takeOptions(const TQLaunchOptions& options, TQLaunchSetup* setup);
    // Standard input from /dev/null, standard output and error to the journal or else to /dev/null.
    static void prepareStreams(TQLaunchSetup& setup);
    // Spawns `program` with `argv` in the environment of this process, marked with the item it is started
    // for; with `desktopFile`, as launched from that entry, the way GIO marks its launches.
    static TQLaunchResult spawnProcess(const char* program, char* const* argv, const char* workingDirectory,
                                       const QByteArray& desktopFile, const TQLaunchSetup& setup,
                                       qint64* processId);
};

// The processes a launch started.
struct TQLaunched {
    std::vector<qint64> pids;
    bool throughGio = false;
};

// The results a launch reports.
namespace tq::launch {

TQLaunchResult succeeded();
TQLaunchResult errnoFailure(int error);
TQLaunchResult gioFailure(const GError* error);

} // namespace tq::launch
