// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/TQCommand.h"
#include "engine/TQUndoStep.h"

class DBLoginItem;
class TQError;

// `dawnly item ITEM`: one item as `list` shows it, and what the windows change about an item: its startup
// mode, its conditions and its place, and opening it now.
class TQItemCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQItemCommand)

public:
    QString name() const override { return QStringLiteral("item"); }
    QString summary() const override;
    QString parameters() const override { return tr("ITEM"); }
    bool acceptsJson() const override { return true; }
    void addOptions(QCommandLineParser& parser) const override;
    bool changesStore(const QCommandLineParser& parser) const override;
    QString usageError(const QCommandLineParser& parser) const override;
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;

private:
    // Applies the changes asked for; false after an error was written (its status in `status`).
    bool change(TQCommandSession& session, const QCommandLineParser& parser, DBLoginItem* item,
                int* status) const;
    // The launch settings the command asks for; false after an error (already noted in `error`).
    bool changeLaunchSettings(const QCommandLineParser& parser, DBLoginItem* item, TQError* error) const;
    static bool changesLaunchSettings(const QCommandLineParser& parser);
    static TQUndoStep::NameFunction stepName(const QCommandLineParser& parser);
    static bool open(TQCommandSession& session, DBLoginItem* item);
};
