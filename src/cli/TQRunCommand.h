// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/TQCommand.h"

// `dawnly run`: one login run, as at login, reporting each item.
class TQRunCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQRunCommand)

public:
    QString name() const override { return QStringLiteral("run"); }
    QString summary() const override;
    bool acceptsJson() const override { return true; }
    void addOptions(QCommandLineParser& parser) const override;

    void prepare(const QCommandLineParser& parser) override;
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;
};
