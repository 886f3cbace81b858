// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "cli/TQCommand.h"
#include "model/TQSystemItemValues.h"

class DBStartupCondition;

// `dawnly add`: new application items at the end of the list.
class TQAddCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQAddCommand)

public:
    QString name() const override { return QStringLiteral("add"); }
    QString summary() const override;
    bool acceptsJson() const override { return true; }
    QString parameters() const override { return tr("PATH..."); }
    void addOptions(QCommandLineParser& parser) const override;
    bool changesStore(const QCommandLineParser& parser) const override;
    QString usageError(const QCommandLineParser& parser) const override;
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;

private:
    QStringList absolutePaths(const QStringList& arguments) const;
    // Gives the new items their mode and conditions; their names, none when one of them is not in the list.
    static std::optional<QStringList> applySettings(const QCommandLineParser& parser,
                                                    const QList<TQSystemItemValues>& entries,
                                                    const QList<DBStartupCondition*>& conditions);
};
