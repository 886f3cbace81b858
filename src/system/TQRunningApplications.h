#pragma once

#include <QString>
#include <QStringList>

// The user's running applications, found in /proc. An application's "bundle path" is the desktop entry
// it was launched from (GIO_LAUNCHED_DESKTOP_FILE in its environment) or else its executable.
class TQRunningApplications {
public:
    // The bundle paths of the user's processes, one per process, in /proc order.
    static QStringList applicationPaths();
    // Whether one of the user's processes has exactly `path` as its bundle path.
    static bool isApplicationRunning(const QString& path);
    // The bundle path of one process; empty when it has none or cannot be read (not ours, ended).
    static QString applicationPathOfProcess(qint64 pid);
};
