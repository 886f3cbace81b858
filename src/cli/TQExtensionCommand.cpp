#include "cli/TQExtensionCommand.h"

#include "cli/TQCommandSession.h"
#include "system/wayland/TQGnomeShellExtension.h"

#include <QJsonObject>

namespace {

const QString Enable = QStringLiteral("enable");
const QString Disable = QStringLiteral("disable");

QString stateText(TQGnomeShellExtension::State state) {
    switch (state) {
    case TQGnomeShellExtension::State::NoShell:
        return TQExtensionCommand::tr("GNOME Shell is not installed; the extension is only for GNOME.");
    case TQGnomeShellExtension::State::NotInstalled:
        return TQExtensionCommand::tr("Dawnly's GNOME Shell extension is not installed. \"dawnly extension "
                                      "enable\" installs it, so that items open hidden and key conditions "
                                      "read the keys in GNOME's Wayland session.");
    case TQGnomeShellExtension::State::Disabled:
        return TQExtensionCommand::tr("Dawnly's GNOME Shell extension is installed but turned off. \"dawnly "
                                      "extension enable\" turns it on.");
    case TQGnomeShellExtension::State::WaitingForLogin:
        return TQExtensionCommand::tr(
            "Dawnly's GNOME Shell extension is enabled; GNOME Shell loads it at your "
            "next login.");
    case TQGnomeShellExtension::State::Running:
        return TQExtensionCommand::tr("Dawnly's GNOME Shell extension is running.");
    }
    return {};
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
    if (arguments.size() > 1)
        return unexpectedArgument(arguments.at(1));
    if (!arguments.isEmpty() && arguments.first() != Enable && arguments.first() != Disable)
        return tr("Unknown action \"%1\": use enable or disable.").arg(arguments.first());
    return {};
}

int TQExtensionCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    const QString action = parser.positionalArguments().value(0);
    QString error;
    if (action == Enable && !TQGnomeShellExtension::enable(&error))
        return session.fail(Failure, error);
    if (action == Disable && !TQGnomeShellExtension::disable(&error))
        return session.fail(Failure, error);
    const TQGnomeShellExtension::State state = TQGnomeShellExtension::state();
    if (session.isJson()) {
        session.printJson(QJsonObject{{QStringLiteral("state"), TQGnomeShellExtension::stateName(state)},
                                      {QStringLiteral("folder"), TQGnomeShellExtension::folder()}});
        return Success;
    }
    if (action == Disable)
        session.out() << tr("Dawnly's GNOME Shell extension is removed.") << Qt::endl;
    else
        session.out() << stateText(state) << Qt::endl;
    return Success;
}
