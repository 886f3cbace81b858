// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQLoginReport.h"

#include <cerrno>
#include <cstdio>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryFile>

#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"

namespace {

// Keeps each run as a JSON document in a file of its own, with the folder listing as the only
// index. The file name is computed from the run's "started" and "id", so a run saved again lands
// on its earlier file. Listing and dropping both go through fileNames(), which hides foreign files
// from them. A save checks the file already there, makes the folder, writes a temporary file,
// renames it over the target and only then drops the oldest.
QString tr(const char* text) {
    return QCoreApplication::translate("TQLoginReport", text);
}

const QString VersionKey = QStringLiteral("version");
const QString RunKey = QStringLiteral("run");
const QString Suffix = QStringLiteral(".json");

TQError failure(const QString& path, const QString& reason) {
    return TQError::errorWithCode(
        TQError::LoginReportFailed,
        QCoreApplication::translate("TQLoginReport", "The login report %1 cannot be read.").arg(path),
        reason);
}

} // namespace

QString TQLoginReport::defaultPath() {
    return tq::serviceProvider()->applicationSupportFolder() + QLatin1Char('/') + FolderName;
}

TQLoginReport::TQLoginReport(QString folder)
    : m_folder(std::move(folder)) {}

// The run's start to the millisecond, then its id: names in byte order are runs in time order.
QString TQLoginReport::filePath(const QJsonObject& run) const {
    // Parsed and written again in UTC, so that runs recorded under different offsets still sort by
    // instant: a start at 10:00:00.250+02:00 puts 080000250Z into the name.
    const QDateTime started =
        QDateTime::fromString(run.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs).toUTC();
    QString id = run.value(QStringLiteral("id")).toString();
    // The id becomes part of a path, so a slash or a dot must not survive in it. The 36 characters
    // kept below hold a whole UUID without braces.
    id.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")));
    return m_folder + QLatin1Char('/') + started.toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'")) +
           QLatin1Char('-') + id.left(36) + Suffix;
}

QStringList TQLoginReport::fileNames() const {
    QDir folder(m_folder);
    // Sorting by name is enough for time order because date and time have a fixed number of
    // digits; runs that started in the same millisecond are ordered by their ids.
    QStringList names =
        folder.entryList({QStringLiteral("*") + Suffix}, QDir::Files | QDir::Hidden, QDir::Name);
    // Only ours: a file left by anything else is neither read nor dropped.
    static const QRegularExpression ours(QStringLiteral("^[0-9]{8}T[0-9]{9}Z-[A-Za-z0-9-]*\\.json$"));
    names.removeIf([](const QString& name) { return !ours.match(name).hasMatch(); });
    return names;
}

std::optional<QJsonObject> TQLoginReport::readRun(const QString& path, TQError* error) const {
    // Every refusal passes through here: `error` may be null, and it is only written when the file
    // is refused.
    auto refuse = [&](const QString& reason) -> std::optional<QJsonObject> {
        if (error)
            *error = failure(path, reason);
        return std::nullopt;
    };
    QFile file(path);
    // Also false for a path that does not exist, so a missing file gets this refusal too. Asking
    // before open() keeps a pipe or a folder of that name from being opened at all.
    if (!QFileInfo(path).isFile())
        return refuse(tr("It is not a regular file."));
    // Must come before readAll(), which takes the whole file into memory. A file of exactly
    // MaxFileSize still passes.
    if (file.size() > MaxFileSize)
        return refuse(tr("It is larger than %1 MiB.").arg(MaxFileSize / (1024 * 1024)));
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(
            tr("It is damaged: %1 at byte %2.").arg(parseError.errorString()).arg(parseError.offset));
    // For a document that is an array this gives an empty object, so the root can be taken before
    // isObject() is asked.
    const QJsonObject root = document.object();
    if (!document.isObject() || !root.value(VersionKey).isDouble() || !root.value(RunKey).isObject())
        return refuse(tr("It is not a login report."));
    if (root.value(VersionKey).toInt() > Version)
        return refuse(tr("It was written by a newer version of Dawnly."));
    const QJsonObject run = root.value(RunKey).toObject();
    if (!run.value(QStringLiteral("items")).isArray())
        return refuse(tr("It is damaged: a run without its items."));
    return run;
}

std::optional<QJsonArray> TQLoginReport::runs(TQError* error, int count) const {
    const QStringList names = fileNames();
    QJsonArray result;
    // The lower bound covers a folder with fewer files than asked for: 3 names with a count of 100
    // begin at index 0, 120 names at index 20. A count of 0 begins at the end and gives an empty
    // array.
    for (qsizetype i = std::max<qsizetype>(0, names.size() - count); i < names.size(); ++i) {
        const std::optional<QJsonObject> run = readRun(m_folder + QLatin1Char('/') + names.at(i), error);
        if (!run)
            return std::nullopt;
        result.append(*run);
    }
    return result;
}

bool TQLoginReport::saveRun(const QJsonObject& run, TQError* error) const {
    const QString path = filePath(run);
    // A file already there must read as a run before it may be replaced. Otherwise the save ends
    // here with readRun()'s error, before the folder or a temporary file is touched.
    if (QFileInfo::exists(path) && !readRun(path, error))
        return false;
    const QByteArray data =
        QJsonDocument(QJsonObject{{VersionKey, Version}, {RunKey, run}}).toJson(QJsonDocument::Compact);
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = TQError::errorWithCode(TQError::LoginReportFailed,
                                            tr("The login report %1 cannot be written.").arg(path),
                                            tr("Its folder cannot be made."));
        return false;
    }
    // Done at each save, so that a folder made earlier with wider rights is narrowed as well.
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Renamed into place whole, so that a reader sees the old run or the new one; not synced, as a login
    // run must not wait for the disk: after a power cut the last run may be missing, never half there.
    QTemporaryFile file(m_folder + QStringLiteral("/.run-XXXXXX"));
    // Like the store, the report is the user's alone: it names the programs and files of the login.
    if (!file.open() || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(data) != data.size() || !file.flush() ||
        ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        // A failed rename() leaves no error on the QTemporaryFile, so errno then tells the reason.
        // The temporary file is removed by its destructor.
        if (error)
            *error = TQError::errorWithCode(
                TQError::LoginReportFailed, tr("The login report %1 cannot be written.").arg(path),
                file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(errno));
        return false;
    }
    // After the rename the temporary name is gone, so the destructor has nothing left to delete.
    file.setAutoRemove(false);
    dropOldest();
    return true;
}

void TQLoginReport::dropOldest() const {
    const QStringList names = fileNames();
    // Names are oldest first, so the surplus is at the front: of 103 names those at 0, 1 and 2 go,
    // of 100 none. A file that cannot be removed is listed again at the next save and tried again
    // then.
    for (qsizetype i = 0; i + MaxRuns < names.size(); ++i)
        QFile::remove(m_folder + QLatin1Char('/') + names.at(i));
}
