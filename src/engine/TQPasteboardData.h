// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>
#include <optional>

#include <QCborArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/TQLogger.h"
#include "system/TQSystemItem.h"

class QMimeData;

// The contents the item lists put on the pasteboard when rows are dragged, and the file names the file
// browser drops: writers for the lists and readers for the operations. A reader gives none, with a log
// line, for content that is absent or not what its type says, and leaves out single bad elements.
class TQPasteboardData {
    TQ_DECLARE_LOGGER

public:
    static inline const QString ApplicationItemsType =
        QStringLiteral("TQControllerApplicationItemsPBoardType");
    static inline const QString IgnoredItemsType = QStringLiteral("TQControllerIgnoredItemsPBoardType");
    static inline const QString SystemItemsType = QStringLiteral("TQControllerSystemItemsPBoardType");
    static inline const QString FileNamesType = QStringLiteral("text/uri-list");

    // The target index of operations that append: beyond every item of a group.
    static constexpr qint64 EndIndex = std::numeric_limits<qint64>::max();
    // No login list holds more; a larger drop is a mistake, and opening that many items at login would
    // stall the session.
    static constexpr qsizetype MaximumFileNames = 1000;

    // Row positions (0-based) as a CBOR array of integers.
    static void setRows(QMimeData* data, const QString& type, const QList<qint64>& rows);
    // The distinct non-negative positions in ascending order.
    static std::optional<QList<qint64>> rows(const QMimeData* data, const QString& type);

    // System items as a CBOR array of their archives.
    static void setSystemItems(QMimeData* data, const QList<TQSystemItem>& items);
    // Records without provider or reference; archives without an absolute path are left out.
    static std::optional<QList<TQSystemItem>> systemItems(const QMimeData* data);

    static void setFileNames(QMimeData* data, const QStringList& paths);
    // The local files' absolute paths; other addresses are left out. None for more than MaximumFileNames.
    static std::optional<QStringList> fileNames(const QMimeData* data);

private:
    static std::optional<QCborArray> array(const QMimeData* data, const QString& type);
};
