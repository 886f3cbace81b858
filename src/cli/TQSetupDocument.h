// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "engine/TQScheduleRule.h"
#include "engine/TQSessionRule.h"

// The whole setup as a versioned JSON document a user keeps or carries to another machine: the items in
// order with everything they start with, the conditions with their rules, the ignored items and the
// settings that shape a login. Paths under the home are written as "~/…". Reading refuses anything that
// is not such a document, whole, before anything is changed.
class TQSetupDocument {
    Q_DECLARE_TR_FUNCTIONS(TQSetupDocument)

public:
    static constexpr int Version = 1;
    static inline const QString Format = QStringLiteral("dawnly-setup");
    // A document larger than this is not a setup; it is not read whole.
    static constexpr qint64 MaxSize = 4 * 1024 * 1024;

    struct Item {
        QString path;
        QString name;
        qint32 mode = 0;
        QStringList arguments;
        // "NAME=value", by name.
        QStringList environment;
        QString workingFolder;
        qint32 delay = 0;
        qint32 waits = 0;
        std::optional<qint32> waitLimit;
        QStringList conditions;
    };
    struct Condition {
        QString name;
        qint32 type = 0;
        QList<TQScheduleRule> schedules;
        qint32 key = 0;
        qint32 keyStatus = 0;
        TQSessionRule rule;
        // The condition as `dawnly conditions --json` writes it, to compare with a stored one.
        QJsonObject canonical;
    };
    struct Settings {
        std::optional<bool> openItemsAtLogin;
        std::optional<bool> quitAfterLogin;
        std::optional<qint64> quitDelay;
    };

    QList<Item> items;
    QList<Condition> conditions;
    QList<Item> ignored;
    Settings settings;

    // The stored setup now.
    static QJsonObject current();
    // The document in `bytes`, checked whole; none with the reason in `error`.
    static std::optional<TQSetupDocument> read(const QByteArray& bytes, QString* error);
    // "~/…" for a path under the home, the path itself otherwise; and back.
    static QString portablePath(const QString& path);
    static QString localPath(const QString& portable);

private:
    static QJsonObject itemObject(class DBLoginItem* item, bool ignored);
    // A condition or an item given twice, or a condition an item names that is not given; empty if none.
    QString repeatedName() const;
};
