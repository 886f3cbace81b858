#pragma once

#include "cli/TQCommand.h"

// `dawnly conditions`: every startup condition with its rules.
class TQConditionsCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQConditionsCommand)

public:
    QString name() const override { return QStringLiteral("conditions"); }
    QString summary() const override;
    bool acceptsJson() const override { return true; }
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;
};
