// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQExtensionCommand.h"

#include <QJsonObject>

#include "cli/TQCommandSession.h"
#include "system/wayland/TQGnomeShellExtension.h"

namespace {

// Carries out an optional enable or disable action on the GNOME Shell extension and then reports
// the state it finds. usageError accepts the two words below or nothing, and run compares the
// argument with the same constants. A failed action ends the command before the state is read;
// otherwise the report is a JSON object or one line of text.
const QString Enable = QStringLiteral("enable");
const QString Disable = QStringLiteral("disable");

// What the state means, and what the user can do about it here.
QString stateText(TQGnomeShellExtension::State state) {
    const QString description = TQGnomeShellExtension::stateDescription(state);
    // The hint is added for these two states, where enabling would help; other states get the bare
    // description.
    if (state == TQGnomeShellExtension::State::NotInstalled ||
        state == TQGnomeShellExtension::State::Disabled)
        return description + u' ' +
               TQExtensionCommand::tr("\"dawnly extension enable\" installs and enables it.");
    return description;
}

} // namespace

QString TQExtensionCommand::name() const {
    return QStringLiteral("extension");
}

QString TQExtensionCommand::summary() const {
    return tr("Shows, enables or disables Dawnly's GNOME Shell extension, which lets items open hidden and "
              "key conditions read the keys in a GNOME Wayland session.");
}

QString TQExtensionCommand::parameters() const {
    return QStringLiteral("[enable|disable]");
}

QString TQExtensionCommand::usageError(const QCommandLineParser& parser) const {
    const QStringList arguments = parser.positionalArguments();
    // With two or more arguments the second is the one reported, since the first may be a valid
    // action.
    if (arguments.size() > 1)
        return unexpectedArgument(arguments.at(1));
    if (!arguments.isEmpty() && arguments.first() != Enable && arguments.first() != Disable)
        return tr("Unknown action \"%1\": use enable or disable.").arg(arguments.first());
    return {};
}

int TQExtensionCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    // value(0) gives an empty string when there is no argument, so neither action below matches
    // and the command just shows the state.
    const QString action = parser.positionalArguments().value(0);
    QString error;
    if (action == Enable && !TQGnomeShellExtension::enable(&error))
        return session.fail(Failure, error);
    if (action == Disable && !TQGnomeShellExtension::disable(&error))
        return session.fail(Failure, error);
    // Read after the action, so that the report shows its outcome and not the state before it.
    const TQGnomeShellExtension::State state = TQGnomeShellExtension::state();
    if (session.isJson()) {
        session.printJson(QJsonObject{{QStringLiteral("state"), TQGnomeShellExtension::stateName(state)},
                                      {QStringLiteral("folder"), TQGnomeShellExtension::folder()}});
        return Success;
    }
    // After a removal stateText could add its hint to enable the extension, so the text output
    // states the removal instead. The JSON output above reports the state read, whatever the
    // action was.
    if (action == Disable)
        session.out() << tr("Dawnly's GNOME Shell extension is removed.") << Qt::endl;
    else
        session.out() << stateText(state) << Qt::endl;
    return Success;
}
