// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TQApplicationService.h"

#include <QDBusConnection>

#include "app/TQAppDelegate.h"
#include "app/TQSingleInstance.h"

TQApplicationService::TQApplicationService(QObject* parent)
    : QObject(parent) {}

void TQApplicationService::setDelegate(TQAppDelegate* delegate) {
    m_delegate = delegate;
}

void TQApplicationService::Activate(const QVariantMap& platformData) {
    if (TQSingleInstance::refuseOtherUsers(*this))
        return;
    bringForward(platformData);
}

void TQApplicationService::Open(const QStringList&, const QVariantMap& platformData) {
    if (TQSingleInstance::refuseOtherUsers(*this))
        return;
    bringForward(platformData);
}

void TQApplicationService::ActivateAction(const QString& name, const QVariantList&, const QVariantMap&) {
    if (TQSingleInstance::refuseOtherUsers(*this))
        return;
    sendErrorReply(QDBusError::NotSupported, tr("Dawnly has no action \"%1\".").arg(name));
}

void TQApplicationService::bringForward(const QVariantMap& platformData) {
    // The compositor lets a window take the focus only with the token of the start that asked for it; the
    // platform plugin reads it from the environment when the window is activated. A launcher that knows
    // only startup notification passes its id, which xdg-activation accepts as a token.
    QString token = platformData.value(QStringLiteral("activation-token")).toString();
    if (token.isEmpty())
        token = platformData.value(QStringLiteral("desktop-startup-id")).toString();
    if (!token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    // On X11 the window manager reads the start's time from its startup id; the windows controller takes it.
    if (const QString startupId = platformData.value(QStringLiteral("desktop-startup-id")).toString();
        !startupId.isEmpty())
        qputenv("DESKTOP_STARTUP_ID", startupId.toUtf8());
    if (m_delegate)
        m_delegate->applicationShouldHandleReopen(!token.isEmpty());
}
