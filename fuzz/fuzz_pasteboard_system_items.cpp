// SPDX-License-Identifier: GPL-3.0-or-later
// The system items the autostart list puts on the pasteboard when its rows are dragged.

#include <cstddef>
#include <cstdint>

#include <QMimeData>

#include "FuzzSupport.h"
#include "SystemItemCheck.h"
#include "engine/TQPasteboardData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUpPrivateHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QMimeData pasteboard;
    pasteboard.setData(TQPasteboardData::SystemItemsType, fuzz::bytes(data, size));
    const std::optional<QList<TQSystemItem>> items = TQPasteboardData::systemItems(&pasteboard);
    if (!items)
        return 0;
    for (const TQSystemItem& item : *items) {
        fuzz::check(item.fullPath().startsWith(QLatin1Char('/')), "every item has an absolute path");
        fuzz::check(item.provider() == nullptr && item.reference().isEmpty(), "items belong to no list");
    }

    // What reads back writes to items that read back the same.
    QMimeData written;
    TQPasteboardData::setSystemItems(&written, *items);
    const std::optional<QList<TQSystemItem>> again = TQPasteboardData::systemItems(&written);
    fuzz::check(again.has_value() && again->size() == items->size(), "written items read back");
    for (qsizetype i = 0; i < items->size(); ++i)
        fuzz::check(fuzz::sameRecord(items->at(i), again->at(i)), "written items read back the same");
    return 0;
}
