// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/TQCommand.h"

// `dawnly extension [enable|disable]`: Dawnly's GNOME Shell extension, which lets it open items hidden and
// read the modifier keys in a GNOME Wayland session. Installing it is the user's decision.
class TQExtensionCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQExtensionCommand)

public:
    QString name() const override;
    QString summary() const override;
    QString parameters() const override;
    bool acceptsJson() const override { return true; }
    bool changesStore(const QCommandLineParser&) const override { return false; }
    QString usageError(const QCommandLineParser& parser) const override;
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;
};
