// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include "cli/TQCommandSession.h"

class TQCommand;

// Dawnly's command line: finds the command named first, checks its arguments, takes the writer lock for
// a command that changes the store, opens the store and runs the command. While the application runs it
// holds the lock, so a command that changes the store is handed to it and runs there, on the
// application's own store, through the same code.
class TQCommandLine {
    Q_DECLARE_TR_FUNCTIONS(TQCommandLine)

public:
    TQCommandLine();
    ~TQCommandLine();

    // Arguments that ask for the command line rather than the application (a command, --help, --version).
    static bool isCommandLine(const QStringList& arguments);
    // Whether the command line hands `arguments` (with the program name first) to the running application:
    // a command that changes the store, with arguments it accepts, not asking for help.
    bool forwardsToApplication(const QStringList& arguments);
    // The exit status: 0 success, 1 a failure, 2 a usage error.
    int exec(const QStringList& arguments, QTextStream& out, QTextStream& err);

    // Runs the commands inside the running application, on what it lends them.
    void setHost(const TQCommandSession::Host& host) { m_host = host; }
    // Where relative paths of the arguments are read from; the current folder by default.
    void setWorkingDirectory(const QString& folder) { m_workingDirectory = folder; }

private:
    TQCommand* command(const QString& name) const;
    QString usage() const;
    int help(const QStringList& arguments, QTextStream& out, QTextStream& err);
    // Writes "dawnly COMMAND: message" and the hint to the command's help; returns the usage error's status.
    static int usageFailure(QTextStream& err, const QString& commandName, const QString& message);
    // Reads `arguments` (those after the command's name) for `command`; false for a usage error.
    static bool parse(const TQCommand& command, const QStringList& arguments, QCommandLineParser& parser);
    int execCommand(TQCommand& command, const QStringList& arguments, QTextStream& out, QTextStream& err);

    std::vector<std::unique_ptr<TQCommand>> m_commands;
    std::optional<TQCommandSession::Host> m_host;
    QString m_workingDirectory;
};
