// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/TQCommand.h"

// `dawnly export [FILE]`: the whole setup as a setup document, into FILE or on standard output.
class TQExportCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQExportCommand)

public:
    QString name() const override { return QStringLiteral("export"); }
    QString summary() const override;
    QString parameters() const override { return QStringLiteral("[%1]").arg(tr("FILE")); }
    QString usageError(const QCommandLineParser& parser) const override;
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;
};
