// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantList>

// Method calls on the session bus (and, for the machine's services, the system bus), made through GIO, which
// every Dawnly program loads anyway: the command line does not load a bus library of its own. Arguments and
// replies are plain values: strings, string lists, string maps (a{sv}), booleans and integers (signed or
// unsigned 32 bits); replies also give 64-bit integers as qint64 and other arrays and structures as
// QVariantLists of their children.
class TQSessionBus {
public:
    struct Reply {
        bool ok = false;
        // The bus error's name (e.g. org.freedesktop.DBus.Error.ServiceUnknown) and text when it failed;
        // the name is empty when there is no session bus.
        QString errorName;
        QString errorMessage;
        QVariantList values;
    };

    enum class Bus { Session, System };

    static Reply call(const QString& service, const QString& path, const QString& interface,
                      const QString& method, const QVariantList& arguments, int timeoutMilliseconds);
    static Reply call(Bus bus, const QString& service, const QString& path, const QString& interface,
                      const QString& method, const QVariantList& arguments, int timeoutMilliseconds);
    // Whether some connection owns the well-known `name`.
    static bool hasOwner(const QString& name);
    static bool hasOwner(Bus bus, const QString& name);
    // A property's value (unsigned numbers as qint64, object paths and their arrays as strings); an
    // invalid value when it cannot be read.
    static QVariant property(Bus bus, const QString& service, const QString& path, const QString& interface,
                             const QString& name);
};
