// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQSessionState.h"

#include <QMutex>

namespace {

// Reads the session's kind and desktops from the environment and keeps one process-wide state
// object for power and network. current() makes that object on demand, from the factory or as a
// fallback with fixed answers, and the setters replace or drop it. One mutex guards both the
// object and the factory.
QMutex s_currentMutex;
std::shared_ptr<TQSessionState> s_current;
TQSessionState::Factory s_factory;

class TQUnknownSessionState : public TQSessionState {
public:
    Power power() const override { return Power::Mains; }
    Online online() const override { return Online::Unknown; }
    QStringList wifiNetworks() const override { return {}; }
};

} // namespace

TQSessionState::~TQSessionState() = default;

QString TQSessionState::sessionType() {
    const QString type = qEnvironmentVariable("XDG_SESSION_TYPE");
    if (!type.isEmpty())
        return type;
    // A variable that is set but empty counts as unset.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("wayland");
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("x11");
    return {};
}

QStringList TQSessionState::desktopNames() {
    // "ubuntu:GNOME" gives two names; an unset variable gives an empty list.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QString TQSessionState::powerName(Power power) {
    return power == Power::Battery ? QStringLiteral("battery") : QStringLiteral("mains");
}

QString TQSessionState::onlineName(Online online) {
    switch (online) {
    case Online::Online:
        return QStringLiteral("online");
    case Online::Offline:
        return QStringLiteral("offline");
    case Online::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

std::shared_ptr<TQSessionState> TQSessionState::current() {
    const QMutexLocker lock(&s_currentMutex);
    // The factory runs with the mutex held, so it must not call current() or either setter. If it
    // returns null, the next call asks it again.
    if (!s_current)
        s_current = s_factory ? s_factory() : std::make_shared<TQUnknownSessionState>();
    return s_current;
}

void TQSessionState::setCurrent(std::shared_ptr<TQSessionState> state) {
    const QMutexLocker lock(&s_currentMutex);
    s_current = std::move(state);
}

void TQSessionState::setDefaultFactory(Factory factory) {
    const QMutexLocker lock(&s_currentMutex);
    s_factory = std::move(factory);
    // Also drops a state installed by setCurrent(), so the next current() uses the new factory.
    s_current.reset();
}
