#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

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
    // Whether this invocation may change the store; the writer lock is taken before it runs.
    virtual bool changesStore(const QCommandLineParser& parser) const;
    // The arguments' mistakes found before anything is opened; empty when there are none.
    virtual QString usageError(const QCommandLineParser& parser) const;
    virtual int run(TQCommandSession& session, const QCommandLineParser& parser) = 0;

protected:
    static QString mutuallyExclusive(const QCommandLineParser& parser, const QStringList& options);
};
