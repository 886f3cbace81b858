#include "engine/TQLoginReport.h"

#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("TQLoginReport", text);
}

const QString VersionKey = QStringLiteral("version");
const QString RunsKey = QStringLiteral("runs");

} // namespace

QString TQLoginReport::defaultPath() {
    return tq::serviceProvider()->applicationSupportFolder() + QLatin1Char('/') + FileName;
}

TQLoginReport::TQLoginReport(QString path)
    : m_path(std::move(path)) {}

TQError TQLoginReport::failure(const QString& reason) const {
    return TQError::errorWithCode(TQError::LoginReportFailed,
                                  tr("The login report %1 cannot be read.").arg(m_path), reason);
}

std::optional<QJsonArray> TQLoginReport::runs(TQError* error) const {
    QFile file(m_path);
    if (!file.exists())
        return QJsonArray();
    auto refuse = [&](const QString& reason) -> std::optional<QJsonArray> {
        if (error)
            *error = failure(reason);
        return std::nullopt;
    };
    if (!QFileInfo(m_path).isFile())
        return refuse(tr("It is not a regular file."));
    if (file.size() > MaxFileSize)
        return refuse(tr("It is larger than %1 MiB.").arg(MaxFileSize / (1024 * 1024)));
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(
            tr("It is damaged: %1 at byte %2.").arg(parseError.errorString()).arg(parseError.offset));
    const QJsonObject root = document.object();
    if (!document.isObject() || !root.value(VersionKey).isDouble() || !root.value(RunsKey).isArray())
        return refuse(tr("It is not a login report."));
    if (root.value(VersionKey).toInt() > Version)
        return refuse(tr("It was written by a newer version of Dawnly."));
    const QJsonArray runs = root.value(RunsKey).toArray();
    for (const QJsonValue& run : runs) {
        if (!run.isObject() || !run.toObject().value(QStringLiteral("items")).isArray())
            return refuse(tr("It is damaged: a run without its items."));
    }
    return runs;
}

bool TQLoginReport::saveRun(const QJsonObject& run, TQError* error) const {
    std::optional<QJsonArray> runs = this->runs(error);
    if (!runs)
        return false;
    const QJsonValue id = run.value(QStringLiteral("id"));
    bool replaced = false;
    for (qsizetype i = runs->size(); i-- > 0 && !replaced;) {
        if (runs->at(i).toObject().value(QStringLiteral("id")) == id) {
            runs->replace(i, run);
            replaced = true;
        }
    }
    if (!replaced)
        runs->append(run);
    while (runs->size() > MaxRuns)
        runs->removeFirst();
    const QByteArray data =
        QJsonDocument(QJsonObject{{VersionKey, Version}, {RunsKey, *runs}}).toJson(QJsonDocument::Compact);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // Like the store, the report is the user's alone: it names the programs and files of the login.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(data) != data.size() || !file.commit()) {
        if (error)
            *error = TQError::errorWithCode(TQError::LoginReportFailed,
                                            tr("The login report %1 cannot be written.").arg(m_path),
                                            file.errorString());
        return false;
    }
    return true;
}
