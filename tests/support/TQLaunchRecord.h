// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

// What the test program launch-recorder wrote about one of its starts.
struct TQLaunchRecord {
    qint64 pid = 0;
    qint64 sessionId = 0;
    qint64 processGroup = 0;
    // The blocked and the ignored signals: bit n - 1 for signal n.
    quint64 blockedSignals = 0;
    quint64 ignoredSignals = 0;
    QStringList arguments;
    QString workingDirectory;
    QStringList environment;
    QList<int> openDescriptors;
    // Where standard input, output and error lead ("/dev/null", "socket:[…]", "closed"…).
    QStringList standardStreams;

    // The value of the environment variable `name`, or none when it is not set.
    std::optional<QString> variable(const QString& name) const;

    // The path of the recorder program.
    static QString recorderPath();
    // The path of window-program, which maps a window and writes its id into <pid>.window.
    static QString windowProgramPath();
    // The path of wayland-window, a native Wayland client that writes <pid>.shown once it is shown.
    static QString waylandWindowPath();
    // The path of shm-window, the same without a toolkit: its pixels in a shared-memory buffer.
    static QString shmWindowPath();
    static std::optional<TQLaunchRecord> read(const QString& file);
    // Every complete record in `folder`, by pid.
    static QList<TQLaunchRecord> readAll(const QString& folder);
};
