// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/TQCommand.h"

// `dawnly enable` and `dawnly disable`: what the enable check box does.
class TQEnabledCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQEnabledCommand)

public:
    explicit TQEnabledCommand(bool enable);

    QString name() const override;
    QString summary() const override;
    bool acceptsJson() const override { return true; }
    bool changesStore(const QCommandLineParser& parser) const override;
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;

private:
    bool m_enable;
};
