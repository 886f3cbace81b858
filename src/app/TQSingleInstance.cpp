// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TQSingleInstance.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusReply>

#include "app/TQApplicationService.h"
#include "app/TQCommandLineService.h"
#include "cli/TQRunningApplication.h"

// Claims one name on the session bus and exports two objects there, one for the application and
// one for the command line. claim() exports the objects, asks for the name and takes everything
// back through release() when it does not get it; the two flags tell release() what there is to
// undo. The static check at the end is for use inside a D-Bus call and compares the caller's user
// with this process's.
TQ_DEFINE_LOGGER(TQSingleInstance)

namespace {

QString serviceName() {
    return QString::fromLatin1(TQRunningApplication::ServiceName);
}

} // namespace

TQSingleInstance::TQSingleInstance()
    : m_application(std::make_unique<TQApplicationService>())
    , m_commandLine(std::make_unique<TQCommandLineService>()) {}

TQSingleInstance::~TQSingleInstance() {
    release();
}

TQSingleInstance::Claim TQSingleInstance::claim() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) {
        TQ_LOG_INFO(QStringLiteral("No session bus (%1): only the writer lock keeps a second Dawnly from "
                                   "changing the items.")
                        .arg(bus.lastError().message()));
        return Claim::NoBus;
    }
    // Only slots marked Q_SCRIPTABLE can be called from the bus, such as the command line's Run;
    // setDelegate stays out of reach.
    const auto exported = QDBusConnection::ExportScriptableSlots;
    m_registered = bus.registerObject(QString::fromLatin1(TQRunningApplication::ObjectPath),
                                      m_application.get(), exported) &&
                   bus.registerObject(QString::fromLatin1(TQRunningApplication::CommandLinePath),
                                      m_commandLine.get(), exported);
    // Without queueing the bus answers at once when the name is taken, instead of handing it over
    // later, and no other process can replace the owner.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(serviceName(), QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_owned = true;
        TQ_LOG_INFO(QStringLiteral("Took the name %1 on the session bus.").arg(serviceName()));
        return Claim::Owned;
    }
    // m_owned is still false here, so this withdraws the objects and leaves the other owner's name
    // alone.
    release();
    if (!reply.isValid()) {
        TQ_LOG_WARN(QStringLiteral("Could not ask for the name %1 (%2): only the writer lock keeps a second "
                                   "Dawnly from changing the items.")
                        .arg(serviceName(), reply.error().message()));
        return Claim::NoBus;
    }
    return Claim::HeldByAnother;
}

void TQSingleInstance::setDelegate(TQAppDelegate* delegate) {
    m_application->setDelegate(delegate);
    m_commandLine->setDelegate(delegate);
}

void TQSingleInstance::release() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The name goes before the objects, the reverse of claim(), so that nobody finds the name with
    // nothing behind it. Clearing the flags makes a second call, as from the destructor, do
    // nothing.
    if (m_owned)
        bus.interface()->unregisterService(serviceName());
    if (m_registered) {
        bus.unregisterObject(QString::fromLatin1(TQRunningApplication::ObjectPath));
        bus.unregisterObject(QString::fromLatin1(TQRunningApplication::CommandLinePath));
    }
    m_owned = false;
    m_registered = false;
}

bool TQSingleInstance::refuseOtherUsers(QDBusContext& context) {
    // The user id comes from the bus for the sender's connection, not from anything in the
    // message.
    const QDBusReply<uint> uid = context.connection().interface()->serviceUid(context.message().service());
    // A failed lookup counts as another user, so the call is refused.
    if (uid.isValid() && uid.value() == ::getuid())
        return false;
    TQ_LOG_WARN(
        QStringLiteral("Refused a call from %1, which is not this user's.").arg(context.message().service()));
    // Once an error is sent, Qt ignores the slot's return value, so the caller can simply return
    // 0.
    context.sendErrorReply(QDBusError::AccessDenied,
                           QStringLiteral("Dawnly takes requests only from the user it runs for."));
    return true;
}
