#include "engine/TQPasteboardData.h"

#include <QCborArray>
#include <QCborParserError>
#include <QDir>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

TQ_DEFINE_LOGGER(TQPasteboardData)

void TQPasteboardData::setRows(QMimeData* data, const QString& type, const QList<qint64>& rows) {
    QCborArray array;
    for (qint64 row : rows)
        array.append(row);
    data->setData(type, QCborValue(array).toCbor());
}

std::optional<QCborArray> TQPasteboardData::array(const QMimeData* data, const QString& type) {
    if (!data || !data->hasFormat(type)) {
        TQ_LOG_WARN(QStringLiteral("Pasteboard holds no %1 data!").arg(type));
        return std::nullopt;
    }
    QCborParserError parseError;
    const QCborValue value = QCborValue::fromCbor(data->data(type), &parseError);
    if (parseError.error != QCborError::NoError) {
        TQ_LOG_ERROR(
            QStringLiteral("Pasteboard %1 data is not valid CBOR: %2!").arg(type, parseError.errorString()));
        return std::nullopt;
    }
    if (!value.isArray()) {
        TQ_LOG_ERROR(QStringLiteral("Pasteboard %1 data is not an array!").arg(type));
        return std::nullopt;
    }
    return value.toArray();
}

std::optional<QList<qint64>> TQPasteboardData::rows(const QMimeData* data, const QString& type) {
    const std::optional<QCborArray> elements = array(data, type);
    if (!elements)
        return std::nullopt;
    QList<qint64> result;
    for (const QCborValue& element : *elements) {
        if (!element.isInteger() || element.toInteger() < 0) {
            TQ_LOG_ERROR(QStringLiteral("Ignoring pasteboard %1 row %2 that is no row position!")
                             .arg(type, element.toDiagnosticNotation()));
            continue;
        }
        result.append(element.toInteger());
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

void TQPasteboardData::setSystemItems(QMimeData* data, const QList<TQSystemItem>& items) {
    QCborArray array;
    for (const TQSystemItem& item : items)
        array.append(item.encode());
    data->setData(SystemItemsType, QCborValue(array).toCbor());
}

std::optional<QList<TQSystemItem>> TQPasteboardData::systemItems(const QMimeData* data) {
    const std::optional<QCborArray> elements = array(data, SystemItemsType);
    if (!elements)
        return std::nullopt;
    QList<TQSystemItem> result;
    for (const QCborValue& element : *elements) {
        const std::optional<TQSystemItem> item = TQSystemItem::decode(element);
        if (!item || !QDir::isAbsolutePath(item->fullPath())) {
            TQ_LOG_ERROR(QStringLiteral("Ignoring pasteboard system item %1 without a full path!")
                             .arg(element.toDiagnosticNotation()));
            continue;
        }
        result.append(*item);
    }
    return result;
}

void TQPasteboardData::setFileNames(QMimeData* data, const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
}

std::optional<QStringList> TQPasteboardData::fileNames(const QMimeData* data) {
    if (!data || !data->hasUrls()) {
        TQ_LOG_WARN(QStringLiteral("Pasteboard holds no file names!"));
        return std::nullopt;
    }
    const QList<QUrl> urls = data->urls();
    if (urls.size() > MaximumFileNames) {
        TQ_LOG_ERROR(QStringLiteral("Refusing %1 file names from pasteboard, at most %2 are accepted!")
                         .arg(urls.size())
                         .arg(MaximumFileNames));
        return std::nullopt;
    }
    QStringList paths;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile() || !QDir::isAbsolutePath(url.toLocalFile())) {
            TQ_LOG_ERROR(QStringLiteral("Ignoring pasteboard address %1 that is not a local file!")
                             .arg(url.toDisplayString()));
            continue;
        }
        paths.append(url.toLocalFile());
    }
    return paths;
}
