// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQCommand.h"

#include <QDir>

#include "cli/TQCommandSession.h"
#include "cli/TQItemSelector.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"

// These are the defaults a command gets when it overrides nothing, and the helpers commands share.
// By default a command has no options of its own, leaves the store alone and refuses positional
// arguments if it names no parameters. The message builders only return text; writing it is left
// to the caller. namedItems() is the exception: it reads a group from the model and reports
// failures through the session.
void TQCommand::addOptions(QCommandLineParser&) const {}

QString TQCommand::absolutePath(const QString& argument) const {
    // Without a working directory the process's own folder is used. An absolute argument stays as
    // it is, and "../a" read against "/home/u" gives "/home/a"; cleanPath() works on the text
    // alone and does not resolve links.
    const QDir folder(m_workingDirectory.isEmpty() ? QDir::currentPath() : m_workingDirectory);
    return QDir::cleanPath(folder.absoluteFilePath(argument));
}

bool TQCommand::changesStore(const QCommandLineParser&) const {
    return false;
}

QString TQCommand::usageError(const QCommandLineParser& parser) const {
    // An override replaces this check, so a command that still wants it has to call it.
    if (parameters().isEmpty() && !parser.positionalArguments().isEmpty())
        return unexpectedArgument(parser.positionalArguments().constFirst());
    return {};
}

QString TQCommand::unknownOption(const QString& option) {
    return tr("unknown option %1").arg(option);
}

QString TQCommand::optionNeedsValue(const QString& option) {
    return tr("option %1 needs a value").arg(option);
}

QString TQCommand::optionTakesNoValue(const QString& option) {
    return tr("option %1 takes no value").arg(option);
}

QString TQCommand::unexpectedArgument(const QString& argument) {
    return tr("unexpected argument \"%1\"").arg(argument);
}

QString TQCommand::usageHint(const QString& commandName) {
    return commandName.isEmpty() ? tr("See \"dawnly --help\".")
                                 : tr("See \"dawnly %1 --help\".").arg(commandName);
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

std::optional<QList<DBLoginItem*>> TQCommand::namedItems(TQCommandSession& session, bool ignored,
                                                         const QStringList& arguments, int* status) {
    TQModelController* model = tq::modelController();
    const std::shared_ptr<TQLoginItemsController> group =
        ignored ? model->ignoreGroupController() : model->applicationGroupController();
    const std::optional<QList<DBLoginItem*>> items = group ? group->items() : std::nullopt;
    // A missing controller and a failed read both end here. `status` is written only on failure,
    // so callers must test the result first.
    if (!items) {
        *status = session.fail(Failure, tr("Could not read the items from the store."));
        return std::nullopt;
    }
    QString problem;
    std::optional<QList<DBLoginItem*>> selected = TQItemSelector::items(*items, arguments, &problem);
    if (!selected)
        *status = session.fail(UsageError, problem);
    return selected;
}
