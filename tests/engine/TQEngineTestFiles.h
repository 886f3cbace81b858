// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Files the engine tests share: the autostart folder, the launch records and recorder entries.
namespace TQEngineTestFiles {

QString autostartFolder();
// The folder the recorder program writes to (DAWNLY_RECORD_DIR).
QString records();
// A desktop entry outside the autostart folder whose program records its start; `program` replaces the
// recorder (a program that does not exist makes the open fail).
QString recorderEntry(const QString& name, const QByteArray& program = {});
// An empty autostart folder and a records folder of its own for the next test, so that no test reads
// what an earlier one wrote.
bool useFreshFolders();
// Dawnly's own desktop entry in the applications folder, as an installed copy would have it.
bool installDawnlyEntry();

} // namespace TQEngineTestFiles
