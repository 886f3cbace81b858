// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Writes a crash report (signal, backtrace, version) into a folder when the process dies of a fatal
// signal, so that the next start can offer it to the user.
class TQCrashReporter {
public:
    static inline const QString FolderName = QStringLiteral("CrashReports");
    static inline const QString SeenSuffix = QStringLiteral(".seen");

    TQCrashReporter() = delete;

    // Reports go to `supportFolder`/CrashReports, made for the user alone when it is missing.
    static void install(const QString& supportFolder);
    // Where a fatal signal of this process is reported; empty before install.
    static QString reportPath();
    // Reports not offered yet, newest first.
    static QStringList unseenReports(const QString& supportFolder);
    // Marks a report as offered, so it is offered once.
    static void markSeen(const QString& path);
};
