#pragma once

#include <QString>
#include <QVariantList>

// Method calls on the session bus, made through GIO, which every Dawnly program loads anyway: the command
// line does not load a bus library of its own. Arguments and replies are plain values: strings, string
// lists, string maps (a{sv}), booleans and integers (signed or unsigned 32 bits).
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

    static Reply call(const QString& service, const QString& path, const QString& interface,
                      const QString& method, const QVariantList& arguments, int timeoutMilliseconds);
    // Whether some connection owns the well-known `name`.
    static bool hasOwner(const QString& name);
};
