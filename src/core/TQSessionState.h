// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

// What the machine and the session offer at the moment of the question: the power source, the network,
// the kind of session and its desktop. The system layer installs the state read from the system bus;
// tests that are not about it install their own.
class TQSessionState {
public:
    enum class Power { Mains, Battery };
    // Unknown: no service that could tell is there.
    enum class Online { Online, Offline, Unknown };
    using Factory = std::function<std::shared_ptr<TQSessionState>()>;

    virtual ~TQSessionState();

    // Each asks at the time of the call and may be called from any thread. Without a power service the
    // answer is mains.
    virtual Power power() const = 0;
    virtual Online online() const = 0;
    // The names of the active Wi-Fi connections; empty when there is none or nothing can tell.
    virtual QStringList wifiNetworks() const = 0;

    // "x11", "wayland", another kind the session names itself (e.g. "tty"), or empty when nothing says:
    // XDG_SESSION_TYPE, else WAYLAND_DISPLAY (wayland), else DISPLAY (x11).
    static QString sessionType();
    // The desktops XDG_CURRENT_DESKTOP names, in its order.
    static QStringList desktopNames();
    static QString powerName(Power power);
    static QString onlineName(Online online);

    // The process's state: the one set, else one made by the default factory (on first use); without a
    // factory the machine reads as on mains with the network unknown.
    static std::shared_ptr<TQSessionState> current();
    // Replaces the process's state; null returns to the default one.
    static void setCurrent(std::shared_ptr<TQSessionState> state);
    static void setDefaultFactory(Factory factory);
};
