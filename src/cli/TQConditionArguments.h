// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "engine/TQScheduleRule.h"
#include "engine/TQSessionRule.h"

class QCommandLineParser;

// The words a user gives a condition's rules in: days (mon … sun, mon-fri, sat-sun, every-day), times
// (HH:MM), keys (ctrl, alt, shift, super) and whether the key is held, the power source (mains, battery),
// the network (online, or Wi-Fi networks' names) and the session (x11, wayland, a desktop's name).
class TQConditionArguments {
    Q_DECLARE_TR_FUNCTIONS(TQConditionArguments)

public:
    static inline const QString Schedule = QStringLiteral("schedule");
    static inline const QString Key = QStringLiteral("key");
    static inline const QString Held = QStringLiteral("held");
    static inline const QString NotHeld = QStringLiteral("not-held");
    static inline const QString Power = QStringLiteral("power");
    static inline const QString Network = QStringLiteral("network");
    static inline const QString Session = QStringLiteral("session");
    static inline const QString Desktop = QStringLiteral("desktop");

    static void addOptions(QCommandLineParser& parser);
    // "--schedule DAYS FROM TO" as one option value, so that the parser keeps the three together.
    static QStringList joinScheduleValues(const QStringList& arguments);
    // Whether any rule option is given.
    static bool hasRules(const QCommandLineParser& parser);
    // The mistake in the rule options, or empty; exactly one kind of rule is wanted: --schedule, --key,
    // --power, --network, or --session and --desktop.
    static QString usageError(const QCommandLineParser& parser);

    static std::optional<qint32> day(const QString& word);
    static std::optional<QTime> time(const QString& text);
    static std::optional<qint32> key(const QString& word);
    // A rule from "DAYS FROM TO"; none with `error` set.
    static std::optional<TQScheduleRule> scheduleRule(const QString& value, QString* error);
    static QList<TQScheduleRule> scheduleRules(const QCommandLineParser& parser);
    static qint32 keyOf(const QCommandLineParser& parser);
    static qint32 statusOf(const QCommandLineParser& parser);
    // Whether the rule options give a power, network or session rule, and that rule.
    static bool isSessionRule(const QCommandLineParser& parser);
    static TQSessionRule sessionRule(const QCommandLineParser& parser);
};
