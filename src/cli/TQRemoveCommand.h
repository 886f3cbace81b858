// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/TQCommand.h"

// `dawnly remove`: items taken out of the list, by position or name.
class TQRemoveCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQRemoveCommand)

public:
    QString name() const override { return QStringLiteral("remove"); }
    QString summary() const override;
    bool acceptsJson() const override { return true; }
    QString parameters() const override { return tr("ITEM..."); }
    bool changesStore(const QCommandLineParser& parser) const override;
    QString usageError(const QCommandLineParser& parser) const override;
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;
};
