#include "cli/TQCommand.h"

void TQCommand::addOptions(QCommandLineParser&) const {}

bool TQCommand::changesStore(const QCommandLineParser&) const {
    return false;
}

QString TQCommand::usageError(const QCommandLineParser& parser) const {
    if (parameters().isEmpty() && !parser.positionalArguments().isEmpty())
        return tr("Unexpected argument: %1").arg(parser.positionalArguments().constFirst());
    return {};
}

QString TQCommand::mutuallyExclusive(const QCommandLineParser& parser, const QStringList& options) {
    QStringList given;
    for (const QString& option : options) {
        if (parser.isSet(option))
            given.append(QStringLiteral("--") + option);
    }
    if (given.size() > 1)
        return tr("Options %1 cannot be combined.").arg(given.join(QStringLiteral(", ")));
    return {};
}
