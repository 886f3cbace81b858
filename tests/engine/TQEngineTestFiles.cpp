// SPDX-License-Identifier: GPL-3.0-or-later
#include "TQEngineTestFiles.h"

#include <QDir>
#include <QFile>

#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"

namespace TQEngineTestFiles {

// Prepares the folders and desktop entries that the engine tests run against. The paths come from
// environment variables, so these must point into a test area before a helper is called:
// useFreshFolders() deletes the autostart folder with its contents.
QString autostartFolder() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart");
}

QString records() {
    // Never empty: a test that clears the records must not clear the folder it runs in.
    const QString folder = qEnvironmentVariable("DAWNLY_RECORD_DIR");
    return folder.isEmpty() ? TQTestFiles::root() + QStringLiteral("/records") : folder;
}

// The name serves as the file name, the displayed name and the program's first argument, which
// lets a launch record be traced back to its entry.
QString recorderEntry(const QString& name, const QByteArray& program) {
    const QString path = TQTestFiles::root() + QStringLiteral("/apps/") + name + QStringLiteral(".desktop");
    const QByteArray exec = program.isEmpty() ? QFile::encodeName(TQLaunchRecord::recorderPath()) : program;
    TQTestFiles::writeFile(path, "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() +
                                     "\nExec=" + exec + " " + name.toUtf8() + "\n");
    return path;
}

bool useFreshFolders() {
    QDir(autostartFolder()).removeRecursively();
    // Counts up for each call in the process, giving records-1, records-2 and so on.
    static int test = 0;
    qputenv("DAWNLY_RECORD_DIR",
            QFile::encodeName(TQTestFiles::root() + QStringLiteral("/records-%1").arg(++test)));
    return QDir().mkpath(autostartFolder()) && QDir().mkpath(records());
}

bool installDawnlyEntry() {
    return TQTestFiles::writeFile(qEnvironmentVariable("XDG_DATA_HOME") +
                                      QStringLiteral("/applications/dawnly.desktop"),
                                  "[Desktop Entry]\nType=Application\nName=Dawnly\nExec=/bin/true\n");
}

} // namespace TQEngineTestFiles
