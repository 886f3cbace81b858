// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/TQCommand.h"

// `dawnly release`, `ignore` and `unignore`: items moved between Dawnly's list, the ignored list and the
// autostart list, by the same operations as the windows' moves.
class TQMoveCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQMoveCommand)

public:
    enum Move {
        // Application items handed back to the autostart list; they leave Dawnly's list for the ignored one.
        Release,
        // Application items moved to the ignored list.
        Ignore,
        // Ignored items moved back into Dawnly's list.
        Unignore,
    };

    explicit TQMoveCommand(Move move);

    QString name() const override;
    QString summary() const override;
    QString parameters() const override;
    bool acceptsJson() const override { return true; }
    bool changesStore(const QCommandLineParser& parser) const override;
    QString usageError(const QCommandLineParser& parser) const override;
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;

private:
    Move m_move;
};
