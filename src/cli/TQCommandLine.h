#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <vector>

class TQCommand;

// Dawnly's command line: finds the command named first, checks its arguments, takes the writer lock for
// a command that changes the store, opens the store and runs the command.
class TQCommandLine {
    Q_DECLARE_TR_FUNCTIONS(TQCommandLine)

public:
    TQCommandLine();
    ~TQCommandLine();

    // Arguments that ask for the command line rather than the application (a command, --help, --version).
    static bool isCommandLine(const QStringList& arguments);
    // The exit status: 0 success, 1 a failure, 2 a usage error.
    int exec(const QStringList& arguments, QTextStream& out, QTextStream& err);

private:
    TQCommand* command(const QString& name) const;
    QString usage() const;
    int execCommand(TQCommand& command, const QStringList& arguments, QTextStream& out, QTextStream& err);

    std::vector<std::unique_ptr<TQCommand>> m_commands;
};
