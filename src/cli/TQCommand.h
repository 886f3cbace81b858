// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>

class DBLoginItem;
class TQCommandSession;

// One command of the command line: its options, the check of its arguments and its work.
class TQCommand {
    Q_DECLARE_TR_FUNCTIONS(TQCommand)

public:
    enum ExitStatus { Success = 0, Failure = 1, UsageError = 2 };

    virtual ~TQCommand() = default;

    virtual QString name() const = 0;
    virtual QString summary() const = 0;
    // The syntax of the positional arguments for the usage line, e.g. "PATH...".
    virtual QString parameters() const { return {}; }
    virtual bool acceptsJson() const { return false; }
    virtual void addOptions(QCommandLineParser& parser) const;
    // The arguments as the parser is to read them; an option that takes several values joins them here.
    virtual QStringList normalizedArguments(const QStringList& arguments) const { return arguments; }
    // Whether this invocation may change the store; the writer lock is taken before it runs.
    virtual bool changesStore(const QCommandLineParser& parser) const;
    // The arguments' mistakes found before anything is opened; empty when there are none.
    virtual QString usageError(const QCommandLineParser& parser) const;
    // Work that may begin on other threads while the store opens, before run.
    virtual void prepare(const QCommandLineParser&) {}
    virtual int run(TQCommandSession& session, const QCommandLineParser& parser) = 0;

    // The line after a usage error: where the command's help is (the program's without a command).
    static QString usageHint(const QString& commandName);
    // The usage errors every command line has, with the option as it was written.
    static QString unknownOption(const QString& option);
    static QString optionNeedsValue(const QString& option);
    static QString optionTakesNoValue(const QString& option);
    static QString unexpectedArgument(const QString& argument);

    // The folder relative paths are read against: the caller's, which is not the running application's.
    void setWorkingDirectory(const QString& folder) { m_workingDirectory = folder; }

protected:
    // `argument` as a clean absolute path, read against the working directory.
    QString absolutePath(const QString& argument) const;
    static QString mutuallyExclusive(const QCommandLineParser& parser, const QStringList& options);
    // The items of the application group (or the ignore group) that `arguments` name, by position or
    // name; none after an error was written, with its exit status in `status`.
    static std::optional<QList<DBLoginItem*>> namedItems(TQCommandSession& session, bool ignored,
                                                         const QStringList& arguments, int* status);

private:
    QString m_workingDirectory;
};
