// SPDX-License-Identifier: GPL-3.0-or-later
// The file names a file browser drops on the lists, as a text/uri-list.

#include <cstddef>
#include <cstdint>

#include <QMimeData>

#include "FuzzSupport.h"
#include "engine/TQPasteboardData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUpPrivateHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QMimeData pasteboard;
    pasteboard.setData(TQPasteboardData::FileNamesType, fuzz::bytes(data, size));
    const std::optional<QStringList> paths = TQPasteboardData::fileNames(&pasteboard);
    if (!paths)
        return 0;
    fuzz::check(paths->size() <= TQPasteboardData::MaximumFileNames,
                "a drop holds a bounded number of files");
    for (const QString& path : *paths)
        fuzz::check(path.startsWith(QLatin1Char('/')), "every file name is absolute");

    // What reads back writes to file names that read back the same.
    QMimeData written;
    TQPasteboardData::setFileNames(&written, *paths);
    const std::optional<QStringList> again = TQPasteboardData::fileNames(&written);
    fuzz::check(again.has_value() || paths->isEmpty(), "written file names read back");
    fuzz::check(again.value_or(QStringList()) == *paths, "written file names read back the same");
    return 0;
}
