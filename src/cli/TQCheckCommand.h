// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QDateTime>

#include "cli/TQCommand.h"

// `dawnly check`: what a login run would open at a moment, and why not, opening nothing.
class TQCheckCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQCheckCommand)

public:
    QString name() const override { return QStringLiteral("check"); }
    QString summary() const override;
    bool acceptsJson() const override { return true; }
    void addOptions(QCommandLineParser& parser) const override;
    QString usageError(const QCommandLineParser& parser) const override;

    // The moment `--at` names, in local time; none when it is malformed.
    static std::optional<QDateTime> parseMoment(const QString& text);
    void prepare(const QCommandLineParser& parser) override;
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;
};
