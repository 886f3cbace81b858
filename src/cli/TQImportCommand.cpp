// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQImportCommand.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include "cli/TQCommandErrorPresenter.h"
#include "cli/TQCommandSession.h"
#include "cli/TQSetupDocument.h"
#include "cli/TQSetupImport.h"

namespace {

// Reads a setup document from a file, applies it to the current setup by replacing or merging, and
// reports what changed. run passes the bytes from readDocument to TQSetupDocument::read and the
// parsed setup to TQSetupImport; a failure at one of these stages ends the command with Failure
// and a reason. The counts are read from the import object after apply has succeeded, and they
// feed both the JSON and the text report.
const QString Replace = QStringLiteral("replace");
const QString Merge = QStringLiteral("merge");

QJsonObject countsObject(const TQSetupImport::Counts& counts) {
    return {{QStringLiteral("added"), counts.added},
            {QStringLiteral("changed"), counts.changed},
            {QStringLiteral("removed"), counts.removed}};
}

} // namespace

QString TQImportCommand::summary() const {
    return tr("Applies a setup that \"dawnly export\" wrote, as one step of undo: --replace makes the setup "
              "exactly the file's, --merge (the default) adds what is missing and keeps the rest. Items "
              "whose files are missing are added and shown as missing.");
}

void TQImportCommand::addOptions(QCommandLineParser& parser) const {
    parser.addOption({Replace, tr("Makes the setup exactly the file's: what it does not have goes.")});
    parser.addOption(
        {Merge, tr("Adds the items and conditions the setup does not have yet; keeps the rest.")});
}

QString TQImportCommand::usageError(const QCommandLineParser& parser) const {
    if (parser.positionalArguments().size() != 1)
        return tr("Give the one file to import.");
    // Neither option is fine, as run then merges; both together contradict each other.
    if (parser.isSet(Replace) && parser.isSet(Merge))
        return tr("Give --replace or --merge, not both.");
    return {};
}

std::optional<QByteArray> TQImportCommand::readDocument(const QString& path, QString* error) {
    QFile file(path);
    // Asked before opening, so that a folder or a path that does not exist gets this plainer
    // message instead of an error from open().
    if (!QFileInfo(path).isFile()) {
        *error = tr("%1 is no file.").arg(path);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("Cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // Reading one byte past the limit makes a file that is too large recognisable without loading
    // the rest: a file of MaxSize + 500 bytes comes back as MaxSize + 1 bytes, which is already
    // longer than a document may be.
    return file.read(TQSetupDocument::MaxSize + 1);
}

int TQImportCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    const QString path = absolutePath(parser.positionalArguments().constFirst());
    QString problem;
    const std::optional<QByteArray> bytes = readDocument(path, &problem);
    if (!bytes)
        return session.fail(Failure, problem);
    const std::optional<TQSetupDocument> setup = TQSetupDocument::read(*bytes, &problem);
    if (!setup)
        return session.fail(Failure, tr("%1 is not imported: %2.").arg(path, problem));
    // Called for its effect, as the result is not used; it comes before the import is applied.
    session.itemsHandler();
    // Merge is chosen whenever --replace is absent, so leaving out both options equals --merge.
    TQSetupImport import(*setup,
                         parser.isSet(Replace) ? TQSetupImport::Mode::Replace : TQSetupImport::Mode::Merge);
    TQError error;
    if (!import.apply(&error))
        return session.fail(Failure, tr("%1 is not imported; nothing was changed.").arg(path), error);
    // JSON output leaves before the texts below, so an import that changed nothing is reported
    // there as zero counts and settingsChanged false.
    if (session.isJson()) {
        session.printJson(QJsonObject{{QStringLiteral("items"), countsObject(import.items())},
                                      {QStringLiteral("conditions"), countsObject(import.conditions())},
                                      {QStringLiteral("ignored"), countsObject(import.ignored())},
                                      {QStringLiteral("settingsChanged"), import.settingsChanged()}});
        return Success;
    }
    // The three counts and the settings must all be unchanged; an import that changes just the
    // settings still gets the full report.
    if (import.items().isEmpty() && import.conditions().isEmpty() && import.ignored().isEmpty() &&
        !import.settingsChanged()) {
        session.out() << tr("Nothing to change: the setup is already the file's.") << Qt::endl;
        return Success;
    }
    // Prints one line for a kind of thing, zeros included: 2 added, 0 changed and 1 removed for
    // the items reads "items: 2 added, 0 changed, 1 removed".
    const auto line = [&session](const QString& what, const TQSetupImport::Counts& counts) {
        session.out() << tr("%1: %2 added, %3 changed, %4 removed")
                             .arg(what)
                             .arg(counts.added)
                             .arg(counts.changed)
                             .arg(counts.removed)
                      << Qt::endl;
    };
    line(tr("items"), import.items());
    line(tr("conditions"), import.conditions());
    line(tr("ignored items"), import.ignored());
    if (import.settingsChanged())
        session.out() << tr("settings: changed") << Qt::endl;
    return Success;
}
