// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQLogPayload.h"

namespace {
constexpr char Separator = '\x1f';
}

QByteArray TQLogPayload::encode() const {
    QByteArray bytes = QByteArray::number(flag);
    bytes += Separator;
    bytes += QByteArray::number(level);
    bytes += Separator;
    bytes += className.toUtf8();
    bytes += Separator;
    // The text goes last because decode splits at the first three separators, so one inside the
    // text survives.
    bytes += text.toUtf8();
    return bytes;
}

TQLogPayload TQLogPayload::decode(const char* data, qsizetype size) {
    // This wraps the caller's bytes without a copy; the fields taken from it below are copies.
    const QByteArray bytes = QByteArray::fromRawData(data, size);
    TQLogPayload payload;
    const qsizetype first = bytes.indexOf(Separator);
    const qsizetype second = bytes.indexOf(Separator, first + 1);
    const qsizetype third = bytes.indexOf(Separator, second + 1);
    // Bytes with fewer than three separators are kept whole as text, with flag and level 0. All
    // three positions are tested because a search after a miss starts again at 0 and can find an
    // earlier separator.
    if (first < 0 || second < 0 || third < 0) {
        payload.text = QString::fromUtf8(bytes);
        return payload;
    }
    payload.flag = bytes.left(first).toInt();
    payload.level = bytes.mid(first + 1, second - first - 1).toInt();
    payload.className = QString::fromUtf8(bytes.mid(second + 1, third - second - 1));
    payload.text = QString::fromUtf8(bytes.mid(third + 1));
    return payload;
}
