// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/TQCommand.h"

// `dawnly list`: the items in their stored order.
class TQListCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQListCommand)

public:
    QString name() const override { return QStringLiteral("list"); }
    QString summary() const override;
    bool acceptsJson() const override { return true; }
    void addOptions(QCommandLineParser& parser) const override;
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;
};
