// SPDX-License-Identifier: GPL-3.0-or-later
// A system item's archive, the CBOR map that travels on the pasteboard between Dawnly's lists.

#include <cstddef>
#include <cstdint>

#include <QCborMap>
#include <QCborParserError>
#include <QCborValue>

#include "FuzzSupport.h"
#include "SystemItemCheck.h"
#include "system/TQSystemItem.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUpPrivateHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    // Archives are read only from bytes that parse whole, as the pasteboard reader does: a value cut short
    // by a parse error is not for use (a map that lost the value of its last key is read out of bounds by
    // Qt's own lookup).
    QCborParserError parseError;
    const QCborValue archive = QCborValue::fromCbor(bytes, &parseError);
    if (parseError.error != QCborError::NoError)
        return 0;
    const std::optional<TQSystemItem> item = TQSystemItem::decode(archive);
    fuzz::check(item.has_value() == archive.isMap(), "every map decodes, nothing else does");
    if (!item)
        return 0;
    fuzz::check(item->provider() == nullptr && item->reference().isEmpty(),
                "a decoded record belongs to no list");

    // What decodes encodes to an archive that decodes to the same record, also through its bytes.
    const QCborValue encoded = item->encode();
    const std::optional<TQSystemItem> again = TQSystemItem::decode(encoded);
    fuzz::check(again.has_value() && fuzz::sameRecord(*item, *again), "an encoded record decodes to itself");
    const std::optional<TQSystemItem> fromBytes =
        TQSystemItem::decode(QCborValue::fromCbor(encoded.toCbor()));
    fuzz::check(fromBytes.has_value() && fuzz::sameRecord(*item, *fromBytes),
                "an encoded record decodes to itself through its bytes");
    fuzz::check(encoded.toMap().size() == 7, "an archive holds exactly its seven keys");
    fuzz::check(qHash(*item) == qHash(*again), "equal records hash alike");
    return 0;
}
