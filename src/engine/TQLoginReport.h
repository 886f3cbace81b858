// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "core/TQError.h"

// The folder that keeps the last login runs, one JSON file per run (its keys in docs/cli-json.md, `log`),
// named so that their order is the runs' order. Saving a run writes only its own file, whatever the
// number of runs kept; a file that cannot be read as a run is refused and never written over.
class TQLoginReport {
public:
    static constexpr int MaxRuns = 100;
    static constexpr int Version = 1;
    // A long run's file stays far below this; a larger file is not one of ours.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;
    static inline const QString FolderName = QStringLiteral("LoginReport");

    // The report in the application-support folder.
    static QString defaultPath();

    explicit TQLoginReport(QString folder);

    QString path() const { return m_folder; }
    // The last `count` runs (all without a count), oldest first; empty without a folder; none, with
    // `error`, when one of them is damaged or was written by a newer Dawnly.
    std::optional<QJsonArray> runs(TQError* error = nullptr, int count = MaxRuns) const;
    // Writes `run` (a new one, or one saved before: the same "id" and "started") through a temporary
    // file renamed into place, then drops the oldest beyond MaxRuns; false with `error` when its
    // file is refused or cannot be written.
    bool saveRun(const QJsonObject& run, TQError* error = nullptr) const;
    // The file a run is kept in.
    QString filePath(const QJsonObject& run) const;

private:
    // The run files' names, oldest first.
    QStringList fileNames() const;
    std::optional<QJsonObject> readRun(const QString& path, TQError* error) const;
    void dropOldest() const;

    QString m_folder;
};
