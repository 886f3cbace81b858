// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQReAddedEntries.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMutex>
#include <QSaveFile>

#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"

namespace {

// Larger than any honest record: a file beyond it is not read and is replaced.
constexpr qint64 MaxFileSize = 256 * 1024;
const QString HiddenKey = QStringLiteral("hidden");
const QString ReturnsKey = QStringLiteral("returns");

QString recordPath() {
    return tq::serviceProvider()->applicationSupportFolder() + QLatin1Char('/') + TQReAddedEntries::FileName;
}

QMutex& recordMutex() {
    static QMutex mutex;
    return mutex;
}

// Per file name {"hidden": Dawnly hid it and it has not come back since, "returns": times it came back}.
QJsonObject readRecord() {
    QFile file(recordPath());
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void writeRecord(const QJsonObject& record) {
    QDir().mkpath(tq::serviceProvider()->applicationSupportFolder());
    QSaveFile file(recordPath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(record).toJson(QJsonDocument::Compact));
    file.commit();
}

} // namespace

void TQReAddedEntries::update(const std::function<bool(QJsonObject&)>& change) {
    const QMutexLocker lock(&recordMutex());
    QJsonObject record = readRecord();
    if (change(record))
        writeRecord(record);
}

void TQReAddedEntries::noteHidden(const QString& fileName) {
    update([&fileName](QJsonObject& record) {
        QJsonObject entry = record.value(fileName).toObject();
        if (entry.value(HiddenKey).toBool())
            return false;
        entry.insert(HiddenKey, true);
        record.insert(fileName, entry);
        return true;
    });
}

void TQReAddedEntries::noteGivenBack(const QString& fileName) {
    update([&fileName](QJsonObject& record) { return record.take(fileName) != QJsonValue::Undefined; });
}

void TQReAddedEntries::noteShown(const QStringList& fileNames) {
    update([&fileNames](QJsonObject& record) {
        bool changed = false;
        for (const QString& fileName : fileNames) {
            QJsonObject entry = record.value(fileName).toObject();
            if (!entry.value(HiddenKey).toBool())
                continue;
            entry.insert(HiddenKey, false);
            entry.insert(ReturnsKey, entry.value(ReturnsKey).toInt() + 1);
            record.insert(fileName, entry);
            changed = true;
        }
        return changed;
    });
}

QMap<QString, int> TQReAddedEntries::counts() {
    const QMutexLocker lock(&recordMutex());
    QMap<QString, int> result;
    const QJsonObject record = readRecord();
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        if (const int times = it.value().toObject().value(ReturnsKey).toInt(); times > 0)
            result.insert(it.key(), times);
    }
    return result;
}
