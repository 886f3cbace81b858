#pragma once

#include "core/TQLogger.h"
#include "model/TQModelTypes.h"
#include "model/_DBLoginItem.h"

#include <QUrl>

#include <optional>

// A login item: an application, document or script in one of the groups, with what the file system and
// the desktop say about its path.
class DBLoginItem : public _DBLoginItem {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    DBLoginItem();

    TQLoginItemType itemType() const;
    // An application's name without its extension; any other item's name as it is.
    QString niceDisplayName() const;
    // Empty when there is no path.
    QUrl fullPathURL() const;
    // The desktop's kind string of the file; none without a path or a kind.
    std::optional<QString> localizedDescription() const;
    // The icon's theme name or file, looked up on the first read and kept.
    QString iconImage() const;
    bool isMissing() const;

    QStringList keysAffectedByKey(const QString& key) const override;

private:
    mutable std::optional<QString> m_iconImage;
};
