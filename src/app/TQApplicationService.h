// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusContext>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class TQAppDelegate;

// The desktop's interface to the running application: a second start, a launcher or the shell activates
// it, and its main window comes forward.
class TQApplicationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit TQApplicationService(QObject* parent = nullptr);

    void setDelegate(TQAppDelegate* delegate);

public Q_SLOTS:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    // Dawnly opens no documents of its own; opening it with some still brings it forward.
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(const QString& name, const QVariantList& parameters,
                                     const QVariantMap& platformData);

private:
    void bringForward(const QVariantMap& platformData);

    QPointer<TQAppDelegate> m_delegate;
};
