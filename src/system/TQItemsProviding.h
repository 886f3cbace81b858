// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "core/TQError.h"
#include "system/TQSystemItem.h"

// What the items handler and the reading operation need from a login list: read it in order, add an
// entry, remove an entry, and report changes others make (its own additions and removals are not
// announced). Reading may happen on a background thread while the owner's thread edits and watches.
class TQItemsProviding {
public:
    virtual ~TQItemsProviding() = default;

    // The entries in list order, possibly none; entries that failed are reported through `error`.
    virtual QList<TQSystemItem> systemItemsByReadingFromList(TQError* error = nullptr) = 0;
    // What an addition wrote: the entry's reference, and whether that entry was there before (hidden) and
    // was given back rather than written anew.
    struct Addition {
        QByteArray reference;
        bool existed = false;
    };
    virtual bool addSystemItem(const TQSystemItem& item, TQError* error = nullptr,
                               Addition* addition = nullptr) = 0;
    // The item must carry the reference the list gave it when it was read.
    virtual bool removeSystemItem(const TQSystemItem& item, TQError* error = nullptr) = 0;
    // Takes the entry out of the list because Dawnly starts it now, marked so that it can be handed back
    // even without Dawnly; a list without such marks removes it as removeSystemItem does.
    virtual bool takeOverSystemItem(const TQSystemItem& item, TQError* error = nullptr) {
        return removeSystemItem(item, error);
    }
    // Takes the entry out of the list for good, for an entry Dawnly wrote for itself; a list that keeps
    // its entries removes it as removeSystemItem does.
    virtual bool deleteSystemItem(const TQSystemItem& item, TQError* error = nullptr) {
        return removeSystemItem(item, error);
    }
    // The entry of the list that is the file at `path`, as reading the list would give it; none when the
    // file is no entry the session starts.
    virtual std::optional<TQSystemItem> systemItemAtPath(const QString& path) {
        Q_UNUSED(path);
        return std::nullopt;
    }
    virtual bool isChangeNotificationEnabled() const = 0;
    virtual void setIsChangeNotificationEnabled(bool enabled) = 0;
    // The list's identifier, used in messages.
    virtual QString description() const = 0;
};
