// SPDX-License-Identifier: GPL-3.0-or-later
// The row lists the application-items and ignored-items lists put on the pasteboard when rows are
// dragged; another program can put anything under the same types.

#include <cstddef>
#include <cstdint>

#include <QCborArray>
#include <QCborParserError>
#include <QCborValue>
#include <QMimeData>

#include "FuzzSupport.h"
#include "engine/TQPasteboardData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUpPrivateHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    QMimeData pasteboard;
    pasteboard.setData(TQPasteboardData::ApplicationItemsType, bytes);
    pasteboard.setData(TQPasteboardData::IgnoredItemsType, bytes);
    const std::optional<QList<qint64>> rows =
        TQPasteboardData::rows(&pasteboard, TQPasteboardData::ApplicationItemsType);
    fuzz::check(rows == TQPasteboardData::rows(&pasteboard, TQPasteboardData::IgnoredItemsType),
                "both row types read alike");

    QCborParserError parseError;
    const QCborValue value = QCborValue::fromCbor(bytes, &parseError);
    fuzz::check(rows.has_value() == (parseError.error == QCborError::NoError && value.isArray()),
                "exactly the arrays give rows");
    if (!rows)
        return 0;
    for (qsizetype i = 0; i < rows->size(); ++i) {
        fuzz::check(rows->at(i) >= 0, "rows are positions");
        fuzz::check(i == 0 || rows->at(i - 1) < rows->at(i), "rows are distinct and ascending");
        fuzz::check(value.toArray().contains(QCborValue(rows->at(i))), "every row was on the pasteboard");
    }

    // What reads back writes to rows that read back the same.
    QMimeData written;
    TQPasteboardData::setRows(&written, TQPasteboardData::ApplicationItemsType, *rows);
    fuzz::check(TQPasteboardData::rows(&written, TQPasteboardData::ApplicationItemsType) == rows,
                "written rows read back");
    return 0;
}
