// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QVariant>

// Reads XML property lists from outside (factory defaults, debugging options, news) after our own checks:
// bounded size, bounded nesting and no document type with an internal subset.
class TQPropertyList {
public:
    static constexpr qint64 MaximumSize = 256 * 1024;
    static constexpr int MaximumDepth = 32;

    static std::optional<QVariant> fromXml(const QByteArray& xml, QString* error = nullptr);
    static std::optional<QVariantMap> dictionaryFromXml(const QByteArray& xml, QString* error = nullptr);
    static std::optional<QVariantMap> dictionaryFromFile(const QString& path, QString* error = nullptr);

private:
    static bool isAcceptable(const QByteArray& xml, QString* error);
};
