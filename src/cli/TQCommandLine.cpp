// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQCommandLine.h"

#include <QDir>
#include <QRegularExpression>

#include "cli/TQAddCommand.h"
#include "cli/TQApplicationArguments.h"
#include "cli/TQCheckCommand.h"
#include "cli/TQCommandSession.h"
#include "cli/TQConditionsCommand.h"
#include "cli/TQEnabledCommand.h"
#include "cli/TQExportCommand.h"
#include "cli/TQExtensionCommand.h"
#include "cli/TQImportCommand.h"
#include "cli/TQItemCommand.h"
#include "cli/TQListCommand.h"
#include "cli/TQLogCommand.h"
#include "cli/TQMoveCommand.h"
#include "cli/TQRemoveCommand.h"
#include "cli/TQRunCommand.h"
#include "cli/TQRunningApplication.h"
#include "cli/TQSystemCommand.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQTerminalText.h"
#include "system/TQLoginGuard.h"

namespace {

// Turns an argument list into one command run and an exit status. exec() answers version and help
// requests itself, finds the command by name and passes the rest to execCommand(), which parses,
// checks usage, may hand the work to the running application, and otherwise locks, opens the store
// and runs. forwardsToApplication() goes through the same parsing and checks without running
// anything. Command objects live as long as the command line, while a parser and a session are
// made for each run.
const QString Help = QStringLiteral("help");
const QString Json = QStringLiteral("json");

// The bare word counts as well, which is how "dawnly help" and "dawnly help help" are recognised.
bool isHelp(const QString& argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h") || argument == Help;
}

// Words of `text` in lines of at most `width` characters.
QString wrapped(const QString& text, qsizetype width) {
    QString result;
    qsizetype lineLength = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word. With width 10, "alpha beta" fits exactly (5 + 1 +
        // 4), and "gamma" then starts a new line. A word longer than the width is not broken; it
        // gets a line to itself.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            result += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            result += QLatin1Char(' ');
            ++lineLength;
        }
        result += word;
        lineLength += word.size();
    }
    return result;
}

// The command's help: its usage line, what it does and its options, once each.
QString commandHelp(const TQCommand& command, const QCommandLineParser& parser) {
    // Only the options part of the parser's text is used; the usage line and summary are written
    // here instead. If the heading is not found, the help ends after the summary.
    const QString generated = parser.helpText();
    // The parser writes its headings in the session's language when Qt's own translations are installed.
    const qsizetype options =
        generated.indexOf(QCoreApplication::translate("QCommandLineParser", "Options:"));
    const qsizetype arguments = generated.indexOf(
        QLatin1Char('\n') + QCoreApplication::translate("QCommandLineParser", "Arguments:"));
    QString text =
        QCoreApplication::translate("TQCommandLine", "Usage: dawnly %1 [OPTIONS]").arg(command.name());
    if (!command.parameters().isEmpty())
        text += QLatin1Char(' ') + command.parameters();
    text += QStringLiteral("\n\n") + wrapped(command.summary(), 79) + QStringLiteral("\n\n");
    // `arguments` is the position of the newline before its heading, and the + 1 keeps that
    // newline: with options at 100 and arguments at 300, 201 characters are taken. Without that
    // heading, -1 takes everything to the end.
    if (options >= 0)
        text += generated.mid(options, arguments < 0 ? -1 : arguments - options + 1);
    return text;
}

bool isVersion(const QString& argument) {
    return argument == QLatin1String("--version") || argument == QLatin1String("-v");
}

// The option `name` (as the parser names it) as it was written among `arguments`.
QString spelledOption(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments) {
        // The value is cut off first, so "--foo=3" is compared as "--foo". The parser's names
        // carry no dashes, hence both spellings are tried.
        const QString spelled = argument.section(QLatin1Char('='), 0, 0);
        if (argument.startsWith(QLatin1Char('-')) &&
            (spelled == QLatin1String("--") + name || spelled == QLatin1Char('-') + name))
            return spelled;
    }
    // When no argument matches as written, the usual form is built: one dash for a single letter,
    // two for a longer name.
    return QLatin1String(name.size() == 1 ? "-" : "--") + name;
}

// The parser's complaint in the command line's own words: an unknown option, or an option given a value
// it does not take or not given one it needs.
QString parseError(const QCommandLineParser& parser, const QStringList& arguments) {
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
        return TQCommand::unknownOption(spelledOption(arguments, unknown.constFirst()));
    static const QRegularExpression quoted(QStringLiteral("'([^']+)'"));
    // The parser offers the option at fault only inside its message, between single quotes. If a
    // message has none, `option` is empty, the loop skips each argument and the parser's own text
    // is returned.
    const QString option = quoted.match(parser.errorText()).captured(1);
    for (const QString& argument : arguments) {
        if (option.isEmpty() || argument.section(QLatin1Char('='), 0, 0) != option)
            continue;
        // Once unknown options are ruled out, the "=" tells the two mistakes apart: "--json=1"
        // gave a value that is not taken, while a bare option lacks the one it needs.
        return argument.contains(QLatin1Char('=')) ? TQCommand::optionTakesNoValue(option)
                                                   : TQCommand::optionNeedsValue(option);
    }
    return parser.errorText();
}

} // namespace

// The order here is the order of the list in usage(). command() returns the first match, so each
// entry needs a name of its own, including those that share a class.
TQCommandLine::TQCommandLine() {
    m_commands.push_back(std::make_unique<TQRunCommand>());
    m_commands.push_back(std::make_unique<TQCheckCommand>());
    m_commands.push_back(std::make_unique<TQLogCommand>());
    m_commands.push_back(std::make_unique<TQListCommand>());
    m_commands.push_back(std::make_unique<TQAddCommand>());
    m_commands.push_back(std::make_unique<TQRemoveCommand>());
    m_commands.push_back(std::make_unique<TQItemCommand>());
    m_commands.push_back(std::make_unique<TQConditionsCommand>());
    m_commands.push_back(std::make_unique<TQMoveCommand>(TQMoveCommand::Release));
    m_commands.push_back(std::make_unique<TQMoveCommand>(TQMoveCommand::Ignore));
    m_commands.push_back(std::make_unique<TQMoveCommand>(TQMoveCommand::Unignore));
    m_commands.push_back(std::make_unique<TQSystemCommand>());
    m_commands.push_back(std::make_unique<TQExportCommand>());
    m_commands.push_back(std::make_unique<TQImportCommand>());
    m_commands.push_back(std::make_unique<TQEnabledCommand>(true));
    m_commands.push_back(std::make_unique<TQEnabledCommand>(false));
    m_commands.push_back(std::make_unique<TQExtensionCommand>());
}

// Defined here because the header only declares TQCommand, and unique_ptr needs the complete type
// to delete it.
TQCommandLine::~TQCommandLine() = default;

bool TQCommandLine::isCommandLine(const QStringList& arguments) {
    // The program name alone starts the application.
    if (arguments.size() < 2)
        return false;
    const QString& first = arguments.at(1);
    // Options the application takes start it; any other argument is the command line's to run or refuse.
    return !first.startsWith(QLatin1Char('-')) || isHelp(first) || isVersion(first) ||
           !TQApplicationArguments::usageError(arguments).isEmpty();
}

// The pointer stays owned by m_commands; it is null for an unknown name, which callers must check.
TQCommand* TQCommandLine::command(const QString& name) const {
    for (const std::unique_ptr<TQCommand>& command : m_commands) {
        if (command->name() == name)
            return command.get();
    }
    return nullptr;
}

QString TQCommandLine::usage() const {
    QString text = tr("Usage: dawnly [COMMAND [OPTIONS]]\n\n"
                      "Without a command Dawnly starts as the application. Commands:\n");
    // Each summary is cut at its first ".", ":" or ";" to fit the list, so its opening words must
    // make sense alone. The width -10 pads names on the right: "check" gets five blanks.
    for (const std::unique_ptr<TQCommand>& command : m_commands)
        text += QStringLiteral("  %1  %2\n")
                    .arg(command->name(), -10)
                    .arg(command->summary().section(QRegularExpression(QStringLiteral("[.:;]")), 0, 0));
    text += QStringLiteral("  %1  %2\n").arg(Help, -10).arg(tr("Describes a command"));
    text += tr("\nOption of the application:\n"
               "  %1  starts it as at login: opens the items, then may quit by itself\n")
                .arg(QLatin1String(TQLoginGuard::LoginOption), -10);
    text += tr(
        "\n\"dawnly COMMAND --help\" describes a command. Exit status: 0 done, 1 failed, 2 wrong usage.\n");
    return text;
}

int TQCommandLine::exec(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // value() gives an empty string when there is only the program name, where at() would be out
    // of range.
    const QString first = arguments.value(1);
    if (isVersion(first)) {
        out << QStringLiteral("dawnly %1").arg(QCoreApplication::applicationVersion()) << Qt::endl;
        return TQCommand::Success;
    }
    if (isHelp(first))
        return help(arguments.mid(2), out, err);
    TQCommand* found = command(first);
    // The application's own options reach here only from a caller that runs commands alone (the bus).
    const QString argumentsError =
        first.startsWith(QLatin1Char('-')) ? TQApplicationArguments::usageError(arguments) : QString();
    if (!found)
        return usageFailure(err, QString(),
                            argumentsError.isEmpty() ? tr("unknown command \"%1\"").arg(first)
                                                     : argumentsError);
    // Set on each run, before anything can resolve a path, because the command object keeps the
    // folder of its previous run.
    found->setWorkingDirectory(m_workingDirectory);
    return execCommand(*found, arguments.mid(2), out, err);
}

// "dawnly help COMMAND" is "dawnly COMMAND --help"; "dawnly help" alone lists the commands.
int TQCommandLine::help(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const QString name = arguments.value(0);
    if (name.isEmpty()) {
        out << usage();
        return TQCommand::Success;
    }
    // "help" is not among m_commands, so its own description is written here.
    if (isHelp(name)) {
        out << tr("Usage: dawnly help [COMMAND]\n\n"
                  "Describes the command as \"dawnly COMMAND --help\" does; without one, lists the "
                  "commands.\n");
        return TQCommand::Success;
    }
    TQCommand* found = command(name);
    if (!found)
        return usageFailure(err, QString(), tr("unknown command \"%1\"").arg(name));
    // Words after the command's name are still parsed, so an unknown option among them is a usage
    // error, not help.
    return execCommand(*found, QStringList{QStringLiteral("--help")} + arguments.mid(1), out, err);
}

int TQCommandLine::usageFailure(QTextStream& err, const QString& commandName, const QString& message) {
    const QString program =
        commandName.isEmpty() ? QStringLiteral("dawnly") : QStringLiteral("dawnly ") + commandName;
    // The message may repeat what the user typed, so it is made visible before it reaches the
    // terminal.
    err << program << QStringLiteral(": ") << TQTerminalText::visible(message) << Qt::endl
        << TQCommand::usageHint(commandName) << Qt::endl;
    return TQCommand::UsageError;
}

bool TQCommandLine::forwardsToApplication(const QStringList& arguments) {
    TQCommand* found = command(arguments.value(1));
    if (!found)
        return false;
    found->setWorkingDirectory(m_workingDirectory);
    QCommandLineParser parser;
    // parse() has to come first, since it declares the options and fills the parser that the other
    // conditions read. changesStore() is asked last, about arguments already found valid.
    return parse(*found, arguments.mid(2), parser) && !parser.isSet(Help) &&
           found->usageError(parser).isEmpty() && found->changesStore(parser);
}

bool TQCommandLine::parse(const TQCommand& command, const QStringList& arguments,
                          QCommandLineParser& parser) {
    parser.setApplicationDescription(command.summary());
    // This shapes the help text only. The name itself is not among the parsed arguments, so
    // positionalArguments() starts with the command's own first argument.
    parser.addPositionalArgument(command.name(), command.summary(), command.name());
    if (!command.parameters().isEmpty())
        parser.addPositionalArgument(command.parameters(), QString(), command.parameters());
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help.")});
    if (command.acceptsJson())
        parser.addOption({Json, tr("Writes JSON for programs instead of text.")});
    command.addOptions(parser);
    // "-json" is "--json", not the letters j, s, o and n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // QCommandLineParser skips the first entry as the program's name; without one in front, the
    // first real argument would be lost.
    return parser.parse(QStringList{QStringLiteral("dawnly")} + command.normalizedArguments(arguments));
}

int TQCommandLine::execCommand(TQCommand& command, const QStringList& arguments, QTextStream& out,
                               QTextStream& err) {
    QCommandLineParser parser;
    // The error is looked up in the normalized arguments, as those are what the parser read.
    if (!parse(command, arguments, parser))
        return usageFailure(err, command.name(), parseError(parser, command.normalizedArguments(arguments)));
    // Help comes before usageError(), so it is shown even when required arguments are missing.
    if (parser.isSet(Help)) {
        out << commandHelp(command, parser);
        return TQCommand::Success;
    }
    if (const QString error = command.usageError(parser); !error.isEmpty())
        return usageFailure(err, command.name(), error);
    // With a host this already is the application, and handing the command on would send it round
    // again. A status means the application ran it; none means the work goes on in this process.
    // The arguments go as they were given, since the other side parses them itself, together with
    // the folder that relative paths refer to.
    if (command.changesStore(parser) && !m_host) {
        const QString folder = m_workingDirectory.isEmpty() ? QDir::currentPath() : m_workingDirectory;
        if (const std::optional<int> status =
                TQRunningApplication::runCommand(QStringList{command.name()} + arguments, folder, out, err))
            return *status;
    }
    // Begun only once the command is known to run here, and before the store opens, so that the
    // two can overlap.
    command.prepare(parser);
    // acceptsJson() is asked first because the parser knows the JSON option only for commands that
    // accept it, and it warns about options it does not know.
    TQCommandSession session(command.name(), out, err, command.acceptsJson() && parser.isSet(Json), m_host);
    // The log has the reason too, but a command's reader does not see the log.
    if (const QString refusal = tq::userDefaults().refusal(); !refusal.isEmpty() && !m_host)
        session.warn(tr("Not reading the settings file %1: %2; using the factory settings.")
                         .arg(tq::userDefaults().fileName(), refusal));
    // The lock comes before openStore(), so a command that cannot get it ends without opening the
    // store. Both calls have written their own error by the time they return false.
    if (command.changesStore(parser) && !session.lockForWriting())
        return TQCommand::Failure;
    if (!session.openStore())
        return TQCommand::Failure;
    const int status = command.run(session, parser);
    // Whatever was collected is printed even if run() failed; the status still tells the caller.
    session.printReport();
    return status;
}
