// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQLogMessage.h"

QString TQLogMessage::fileName() const {
    const QString name = fileNameWithExtension();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The test is > 0, so a name that starts with its sole dot stays whole.
    return dot > 0 ? name.left(dot) : name;
}

QString TQLogMessage::fileNameWithExtension() const {
    // Without a slash, -1 + 1 = 0 keeps the whole string.
    return file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
}
