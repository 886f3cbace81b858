// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/TQCommand.h"

class DBStartupCondition;

// `dawnly conditions`: every startup condition with its rules, and `add`, `rename`, `delete` and `set`
// to change them.
class TQConditionsCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQConditionsCommand)

public:
    QString name() const override { return QStringLiteral("conditions"); }
    QString summary() const override;
    QString parameters() const override {
        return QStringLiteral("[add|rename|delete|set %1]").arg(tr("NAME..."));
    }
    bool acceptsJson() const override { return true; }
    void addOptions(QCommandLineParser& parser) const override;
    QStringList normalizedArguments(const QStringList& arguments) const override;
    bool changesStore(const QCommandLineParser& parser) const override;
    QString usageError(const QCommandLineParser& parser) const override;
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;

private:
    static int list(TQCommandSession& session);
    static int add(TQCommandSession& session, const QCommandLineParser& parser);
    static int rename(TQCommandSession& session, const QStringList& names);
    static int remove(TQCommandSession& session, const QStringList& names, bool force);
    static int set(TQCommandSession& session, const QCommandLineParser& parser);
    // Saves and reports the condition under `key`, with `line` ("added: %1") as text.
    static int finish(TQCommandSession& session, const QString& key, const QString& line,
                      DBStartupCondition* condition);
    static QString actionUsageError(const QString& action, const QCommandLineParser& parser);
};
