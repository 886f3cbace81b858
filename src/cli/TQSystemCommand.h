// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/TQCommand.h"

// `dawnly system`: the autostart list as Dawnly classifies it, and the decisions about new entries.
class TQSystemCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQSystemCommand)

public:
    QString name() const override { return QStringLiteral("system"); }
    QString summary() const override;
    QString parameters() const override { return QStringLiteral("[%1]").arg(tr("NAME...")); }
    bool acceptsJson() const override { return true; }
    void addOptions(QCommandLineParser& parser) const override;
    bool changesStore(const QCommandLineParser& parser) const override;
    QString usageError(const QCommandLineParser& parser) const override;
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;
};
