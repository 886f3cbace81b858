// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQRunningApplication.h"

#include <QCoreApplication>

#include "core/TQTerminalText.h"
#include "system/TQSessionBus.h"

namespace TQRunningApplication {

namespace {

// A command waits for the application as long as the command itself would take, a reading pass included.
constexpr int CommandTimeoutMilliseconds = 120000;
// Ten seconds against the 120 of a command; it limits the Activate call alone.
constexpr int ActivateTimeoutMilliseconds = 10000;

QString name() {
    return QString::fromLatin1(ServiceName);
}

} // namespace

bool isRunning() {
    return TQSessionBus::hasOwner(name());
}

// A variable that is unset or empty adds no key, so the map is empty when the process was started
// with neither.
QVariantMap platformData() {
    QVariantMap data;
    if (const QString id = qEnvironmentVariable("DESKTOP_STARTUP_ID"); !id.isEmpty())
        data.insert(QStringLiteral("desktop-startup-id"), id);
    if (const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        data.insert(QStringLiteral("activation-token"), token);
    return data;
}

// The map goes out as the single argument of Activate. `error` may be null, and it is left
// untouched when the call succeeds.
bool activate(const QVariantMap& data, QString* error) {
    const TQSessionBus::Reply reply =
        TQSessionBus::call(name(), QString::fromLatin1(ObjectPath), QString::fromLatin1(ApplicationInterface),
                           QStringLiteral("Activate"), {data}, ActivateTimeoutMilliseconds);
    if (reply.ok)
        return true;
    if (error)
        *error = reply.errorMessage;
    return false;
}

// There are three outcomes: none means the caller should carry the command out itself, 1 that the
// call failed on the way, and any other path gives the status the application answered with.
std::optional<int> runCommand(const QStringList& arguments, const QString& workingDirectory, QTextStream& out,
                              QTextStream& err) {
    // Spares the call when nobody owns the name. The owner can still go away before the call
    // arrives, which is why ServiceUnknown is handled below as well.
    if (!isRunning())
        return std::nullopt;
    const TQSessionBus::Reply reply = TQSessionBus::call(
        name(), QString::fromLatin1(CommandLinePath), QString::fromLatin1(CommandLineInterface),
        QStringLiteral("Run"), {arguments, workingDirectory}, CommandTimeoutMilliseconds);
    if (!reply.ok) {
        // Not there after all, or still starting: the command goes the usual way and meets the writer lock.
        if (reply.errorName == QLatin1String(NotReadyError) ||
            reply.errorName == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
            return std::nullopt;
        // An application that ended while it worked may have stored the change before it went.
        if (reply.errorName == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
            reply.errorName == QLatin1String("org.freedesktop.DBus.Error.Disconnected"))
            err << QCoreApplication::translate(
                       "TQRunningApplication",
                       "dawnly %1: Dawnly ended before it answered; the change may have "
                       "been made (dawnly list shows what is stored).")
                       .arg(arguments.value(0))
                << Qt::endl;
        else
            err << QCoreApplication::translate(
                       "TQRunningApplication",
                       "dawnly %1: the running Dawnly did not carry out the command: %2")
                       .arg(arguments.value(0), TQTerminalText::visible(reply.errorMessage))
                << Qt::endl;
        // A status and not none: with none the caller would run the command itself, perhaps a
        // second time after the change was stored.
        return 1;
    }
    // The reply holds the exit status, the output text and the error text, in that order.
    const QVariantList& values = reply.values;
    out << values.value(1).toString();
    // Flushed before the errors are written, so that the two texts keep this order when both
    // streams go to the same terminal.
    out.flush();
    err << values.value(2).toString();
    err.flush();
    return values.value(0).toInt();
}

} // namespace TQRunningApplication
