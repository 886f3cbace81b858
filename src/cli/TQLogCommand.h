// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "cli/TQCommand.h"

// `dawnly log`: the last recorded runs, or what changed from the run before.
class TQLogCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQLogCommand)

public:
    QString name() const override { return QStringLiteral("log"); }
    QString summary() const override;
    bool acceptsJson() const override { return true; }
    void addOptions(QCommandLineParser& parser) const override;
    QString usageError(const QCommandLineParser& parser) const override;
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;

    // A run as the terminal shows it: a heading, one line per item, then the session's own entries.
    static QString runText(const QJsonObject& run);

private:
    static int printDiff(TQCommandSession& session, const QJsonArray& runs);
};
