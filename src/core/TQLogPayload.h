// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The record fields that travel through the asynchronous queue beside the text: the queue carries
// only a byte string, so flag, level and class ride in front of the text.
struct TQLogPayload {
    int flag = 0;
    int level = 0;
    QString className;
    QString text;

    QByteArray encode() const;
    static TQLogPayload decode(const char* data, qsizetype size);
};
