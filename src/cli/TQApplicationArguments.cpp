// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQApplicationArguments.h"

#include "cli/TQCommand.h"

namespace {

// Checks the windowed application's arguments against a fixed table of options and returns a
// message for the first one that does not fit, or an empty string. usageError reduces each
// argument to a bare name, finds it through optionNamed, and lets the option's Value decide
// whether a value is refused, joined or taken from the next argument.
enum class Value { None, Separate, SeparateOrJoined };

struct Option {
    const char* name;
    Value value;
};

// Qt accepts each with one dash or two; only the joined forms its documentation names ("-style=fusion")
// are taken joined.
constexpr Option Options[] = {
    {"login", Value::None},
    {"platform", Value::Separate},
    {"platformpluginpath", Value::Separate},
    {"platformtheme", Value::Separate},
    {"plugin", Value::Separate},
    {"qwindowgeometry", Value::Separate},
    {"qwindowicon", Value::Separate},
    {"qwindowtitle", Value::Separate},
    {"session", Value::Separate},
    {"display", Value::Separate},
    {"geometry", Value::Separate},
    {"style", Value::SeparateOrJoined},
    {"stylesheet", Value::SeparateOrJoined},
    {"qmljsdebugger", Value::SeparateOrJoined},
    {"reverse", Value::None},
    {"widgetcount", Value::None},
};

const Option* optionNamed(const QString& name) {
    for (const Option& option : Options) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

} // namespace

QString TQApplicationArguments::usageError(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A lone dash is refused as a plain argument, since no option name follows it.
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
            return TQCommand::unexpectedArgument(argument);
        const QString spelled = argument.section(QLatin1Char('='), 0, 0);
        // Both -style=fusion and --style=fusion become style here; `spelled` keeps the dashes for
        // the messages.
        const QString name = spelled.mid(spelled.startsWith(QLatin1String("--")) ? 2 : 1);
        const Option* option = optionNamed(name);
        if (!option)
            return TQCommand::unknownOption(spelled);
        const bool joined = spelled.size() < argument.size();
        if (joined && option->value == Value::None)
            return TQCommand::optionTakesNoValue(spelled);
        if (joined && option->value == Value::Separate)
            return tr("option %1 takes its value as the next argument").arg(spelled);
        if (joined || option->value == Value::None)
            continue;
        // Steps over the value unread, so in "-platform -login" the second word is the value. As
        // the last argument, -platform has none and is reported.
        if (++i >= arguments.size())
            return TQCommand::optionNeedsValue(spelled);
    }
    return {};
}
