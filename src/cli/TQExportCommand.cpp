// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQExportCommand.h"

#include <QJsonDocument>
#include <QSaveFile>

#include "cli/TQCommandSession.h"
#include "cli/TQSetupDocument.h"

// Turns the current setup into indented JSON and either prints it to the session's output or saves
// it to the file named. usageError turns away a second argument, while run itself looks at no more
// than the first. A file that cannot be written ends the command with Failure and the file's own
// error text.
QString TQExportCommand::summary() const {
    return tr(
        "Writes the whole setup as a JSON document into FILE, or on standard output: the items in order "
        "with everything they start with, the conditions, the ignored items and the login settings; "
        "\"dawnly import\" reads it back.");
}

QString TQExportCommand::usageError(const QCommandLineParser& parser) const {
    if (parser.positionalArguments().size() > 1)
        return tr("Give one file, or none for standard output.");
    return {};
}

int TQExportCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    const QByteArray bytes = QJsonDocument(TQSetupDocument::current()).toJson(QJsonDocument::Indented);
    if (parser.positionalArguments().isEmpty()) {
        session.out() << QString::fromUtf8(bytes);
        session.out().flush();
        return Success;
    }
    // Written whole or not at all: a setup kept in the dotfiles is never left half written.
    const QString path = absolutePath(parser.positionalArguments().constFirst());
    QSaveFile file(path);
    // The order matters: QSaveFile gathers the bytes in a temporary file and puts it in the
    // target's place in commit(). A failed open or a short write stops before that, so an existing
    // file keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return session.fail(Failure, tr("Cannot write %1: %2").arg(path, file.errorString()));
    return Success;
}
