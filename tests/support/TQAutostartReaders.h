// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Two real readers of the autostart folders, asked what they would start at login: dex -a as a dry run,
// and systemd's autostart generator with each unit's start condition run as the user manager runs it.
namespace TQAutostartReaders {

// The entry files dex would start for the environment's desktop, by path; none when dex is missing.
// `log` receives dex's output.
std::optional<QStringList> dexStarts(const QProcessEnvironment& environment, QString* log = nullptr);
// The file names among `fileNames` the generator writes a unit for whose start conditions pass; none when
// the generator is missing. The units go to `unitFolder`; `log` receives the generator's debug output.
std::optional<QStringList> generatorStarts(const QProcessEnvironment& environment, const QString& unitFolder,
                                           const QStringList& fileNames, QString* log = nullptr);

} // namespace TQAutostartReaders
