// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQPasteboardData.h"

#include <algorithm>

#include <QCborArray>
#include <QCborParserError>
#include <QMimeData>
#include <QUrl>

// Turns row positions, system items and file names into QMimeData content and back. Rows and
// system items travel as CBOR arrays: both readers get the decoded array from array(), which
// rejects missing or malformed data as a whole, and then check each element themselves. File names
// travel as addresses, which localPath() reduces to plain local paths. The readers tell refused or
// absent content (nullopt) from content with nothing usable in it (an empty list).
TQ_DEFINE_LOGGER(TQPasteboardData)

namespace {

// A file-system path from the root. QDir also takes ":..." for absolute, which names Qt's compiled-in
// resources, never a file another program can mean.
bool isAbsoluteFilePath(const QString& path) {
    return path.startsWith(QLatin1Char('/'));
}

// The absolute path a file address names on this machine. An address with another host names a file
// elsewhere (Qt would turn it into "//host/path", a different local file here), and "localhost" is this
// machine. Runs of slashes are one slash on Linux; kept, a leading "//" would read as a host again.
std::optional<QString> localPath(const QUrl& url) {
    const QString host = url.host();
    if (!url.isLocalFile() || !(host.isEmpty() || host == QLatin1String("localhost")))
        return std::nullopt;
    // Percent escapes are decoded first, so "/my%20file" is given as "/my file" and a slash
    // written as "%2F" is collapsed like the others.
    QString path = url.path(QUrl::FullyDecoded);
    if (!isAbsoluteFilePath(path))
        return std::nullopt;
    // Compacts in place: kept counts the characters retained and never passes i, so no unread
    // character is overwritten. "//home//a" becomes "/home/a"; a single trailing slash stays.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path.at(i) == QLatin1Char('/') && kept > 0 && path.at(kept - 1) == QLatin1Char('/'))
            continue;
        path[kept++] = path.at(i);
    }
    path.truncate(kept);
    return path;
}

} // namespace

void TQPasteboardData::setRows(QMimeData* data, const QString& type, const QList<qint64>& rows) {
    QCborArray array;
    // Written as given; sorting and the removal of duplicates happen in rows().
    for (qint64 row : rows)
        array.append(row);
    data->setData(type, QCborValue(array).toCbor());
}

std::optional<QCborArray> TQPasteboardData::array(const QMimeData* data, const QString& type) {
    // A null pointer counts as absent content and is a warning; bytes that are present but wrong
    // are errors.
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
        // Decimal numbers and text fail isInteger(), so toInteger() is read only from real
        // integers; [3, -2, 1, 3] loses -2 here and ends as [1, 3].
        if (!element.isInteger() || element.toInteger() < 0) {
            TQ_LOG_ERROR(QStringLiteral("Ignoring pasteboard %1 row %2 that is no row position!")
                             .arg(type, element.toDiagnosticNotation()));
            continue;
        }
        result.append(element.toInteger());
    }
    // std::unique drops only adjacent duplicates, so the sort must come first.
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
        // The order of the tests matters: fullPath() is read only from an item that decoded.
        if (!item || !isAbsoluteFilePath(item->fullPath())) {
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
    // Counted before anything is converted, and refused whole rather than cut short: 1000
    // addresses pass, 1001 give none.
    if (urls.size() > MaximumFileNames) {
        TQ_LOG_ERROR(QStringLiteral("Refusing %1 file names from pasteboard, at most %2 are accepted!")
                         .arg(urls.size())
                         .arg(MaximumFileNames));
        return std::nullopt;
    }
    QStringList paths;
    for (const QUrl& url : urls) {
        const std::optional<QString> path = localPath(url);
        if (!path) {
            TQ_LOG_ERROR(QStringLiteral("Ignoring pasteboard address %1 that is not a local file!")
                             .arg(url.toDisplayString()));
            continue;
        }
        // The order and repeats of the drop are kept, unlike in rows().
        paths.append(*path);
    }
    return paths;
}
