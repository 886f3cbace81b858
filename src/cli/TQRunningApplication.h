// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVariantMap>

// The Dawnly application running in this session, reached over the session bus under the application id.
// Only the application takes the name; the command line and a second start talk to it.
namespace TQRunningApplication {

inline constexpr char ServiceName[] = "org.dawnly.Dawnly";
inline constexpr char ObjectPath[] = "/org/dawnly/Dawnly";
inline constexpr char CommandLinePath[] = "/org/dawnly/Dawnly/CommandLine";
inline constexpr char ApplicationInterface[] = "org.freedesktop.Application";
inline constexpr char CommandLineInterface[] = "org.dawnly.Dawnly.CommandLine";
// The application is still starting and cannot take a command yet.
inline constexpr char NotReadyError[] = "org.dawnly.Dawnly.Error.NotReady";
// The request is not one the command line hands to the application.
inline constexpr char RefusedError[] = "org.dawnly.Dawnly.Error.Refused";

bool isRunning();
// Brings the running application's main window forward; `platformData` carries the activation token.
bool activate(const QVariantMap& platformData, QString* error = nullptr);
// The activation token and startup id this process was started with, as activation passes them on.
QVariantMap platformData();
// Runs the command line `arguments` (without the program name) in the running application, which
// writes its output here; its exit status, or none when no application took it.
std::optional<int> runCommand(const QStringList& arguments, const QString& workingDirectory, QTextStream& out,
                              QTextStream& err);

} // namespace TQRunningApplication
