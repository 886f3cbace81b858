// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

// How often an entry of the autostart folder came back after Dawnly had hidden it (taken over, or deleted
// from the session's list), per file name: a program that writes its entry again at every start, which
// makes the session start it beside Dawnly or ask again. Kept in Dawnly's data folder; safe to change from
// the reading thread and the main thread.
class TQReAddedEntries {
public:
    static inline const QString FileName = QStringLiteral("ReAddedEntries.json");

    // Dawnly hid the entry `fileName`.
    static void noteHidden(const QString& fileName);
    // The entry was given back to the session: what came before no longer counts.
    static void noteGivenBack(const QString& fileName);
    // A reading found these entries in the folder and not hidden: each Dawnly had hidden came back.
    static void noteShown(const QStringList& fileNames);
    // The times each entry came back after Dawnly hid it, by file name; entries that never did are not
    // listed.
    static QMap<QString, int> counts();

private:
    // Reads the record, lets `change` edit it and writes it when it changed, all under one lock.
    static void update(const std::function<bool(QJsonObject&)>& change);
};
