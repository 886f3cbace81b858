// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QByteArray>

#include "cli/TQCommand.h"

// `dawnly import FILE [--replace | --merge]`: a setup document applied as one undo step, in the running
// Dawnly when there is one.
class TQImportCommand : public TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQImportCommand)

public:
    QString name() const override { return QStringLiteral("import"); }
    QString summary() const override;
    QString parameters() const override { return tr("FILE"); }
    bool acceptsJson() const override { return true; }
    void addOptions(QCommandLineParser& parser) const override;
    bool changesStore(const QCommandLineParser&) const override { return true; }
    QString usageError(const QCommandLineParser& parser) const override;
    int run(TQCommandSession& session, const QCommandLineParser& parser) override;

private:
    // The file's bytes, at most one more than a document may have; none with the reason.
    static std::optional<QByteArray> readDocument(const QString& path, QString* error);
};
