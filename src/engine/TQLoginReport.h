#pragma once

#include "core/TQError.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The file that keeps the last login runs, each as a JSON object (its keys in docs/cli-json.md, `log`),
// oldest first. A file that cannot be read as such a report is refused and never written over.
class TQLoginReport {
public:
    static constexpr int MaxRuns = 100;
    static constexpr int Version = 1;
    // A report of 100 long runs stays far below this; a larger file is not one of ours.
    static constexpr qint64 MaxFileSize = 32 * 1024 * 1024;
    static inline const QString FileName = QStringLiteral("LoginReport.json");

    // The report in the application-support folder.
    static QString defaultPath();

    explicit TQLoginReport(QString path);

    QString path() const { return m_path; }
    // The runs, oldest first; empty without a file; none, with `error`, for a damaged file or one written
    // by a newer Dawnly.
    std::optional<QJsonArray> runs(TQError* error = nullptr) const;
    // Adds `run`, or replaces the run with the same "id", keeping the last MaxRuns, through a synced
    // temporary file renamed into place; false with `error` when the file is refused or cannot be written.
    bool saveRun(const QJsonObject& run, TQError* error = nullptr) const;

private:
    TQError failure(const QString& reason) const;

    QString m_path;
};
