// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQSessionBus.h"

#include <QStringList>
#include <QVariantMap>

#include "system/TQGio.h"

namespace {

// Makes blocking D-Bus method calls through GIO and translates between Qt's values and GLib's.
// call() packs the arguments into a tuple with toVariant(), sends it and unpacks the reply tuple
// with fromVariant(); hasOwner() and property() are calls of that kind with fixed timeouts.
// Failures, from a missing library to an error sent by the service, come back in the Reply.
// toVariant() returns a floating reference, which the builder it is added to takes over, so its
// callers must not release it.
GVariant* toVariant(const QVariant& value) {
    // The exact type held decides the D-Bus type sent, and a service may refuse a call whose
    // signature differs: an int goes as "i", a uint as "u". A type without a case is sent as its
    // text.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return g_variant_new_boolean(value.toBool());
    case QMetaType::Int:
        return g_variant_new_int32(value.toInt());
    case QMetaType::UInt:
        return g_variant_new_uint32(value.toUInt());
    case QMetaType::QStringList: {
        GVariantBuilder builder;
        g_variant_builder_init(&builder, G_VARIANT_TYPE_STRING_ARRAY);
        for (const QString& item : value.toStringList())
            g_variant_builder_add(&builder, "s", item.toUtf8().constData());
        return g_variant_builder_end(&builder);
    }
    case QMetaType::QVariantMap: {
        GVariantBuilder builder;
        // The type is given in full so that an empty map can still be built: with no items there
        // would be nothing to infer it from.
        g_variant_builder_init(&builder, G_VARIANT_TYPE_VARDICT);
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            g_variant_builder_add(&builder, "{sv}", it.key().toUtf8().constData(), toVariant(*it));
        return g_variant_builder_end(&builder);
    }
    default:
        return g_variant_new_string(value.toString().toUtf8().constData());
    }
}

// Declared ahead because childrenOf() and fromVariant() call each other, once for each level of
// nesting.
QVariant fromVariant(GVariant* value);

QVariantList childrenOf(GVariant* value) {
    QVariantList list;
    const gsize count = g_variant_n_children(value);
    for (gsize i = 0; i < count; ++i) {
        // Each child comes with a reference of its own, released at the end of its turn.
        g_autoptr(GVariant) item = g_variant_get_child_value(value, i);
        list.append(fromVariant(item));
    }
    return list;
}

QVariant fromVariant(GVariant* value) {
    // Variants are unwrapped however deeply they are nested, so a caller gets the plain value and
    // never sees the wrapper.
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_VARIANT)) {
        g_autoptr(GVariant) inner = g_variant_get_variant(value);
        return fromVariant(inner);
    }
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN))
        return bool(g_variant_get_boolean(value));
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_INT32))
        return int(g_variant_get_int32(value));
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32))
        return uint(g_variant_get_uint32(value));
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING) ||
        g_variant_is_of_type(value, G_VARIANT_TYPE_OBJECT_PATH))
        return QString::fromUtf8(g_variant_get_string(value, nullptr));
    // Has to come before the general array case below, which would match these too and give a
    // QVariantList instead of a QStringList.
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING_ARRAY) ||
        g_variant_is_of_type(value, G_VARIANT_TYPE_OBJECT_PATH_ARRAY)) {
        QStringList list;
        for (const QVariant& item : childrenOf(value))
            list.append(item.toString());
        return list;
    }
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_INT64))
        return qint64(g_variant_get_int64(value));
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT64))
        return qint64(g_variant_get_uint64(value));
    // Other arrays and structures, such as a(ss), as lists of their children.
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_ARRAY) ||
        g_variant_is_of_type(value, G_VARIANT_TYPE_TUPLE))
        return childrenOf(value);
    // A type not handled above, such as a double, becomes an invalid value; inside a list or a
    // reply it still takes its place, so the positions of the others hold.
    return {};
}

// The bus of this process, shared by all its calls; none when there is no bus.
GDBusConnection* sessionBus(const TQGio* gio, TQSessionBus::Bus which, GError** error) {
    // GIO hands out one shared connection for each bus, with a new reference that the caller must
    // release; on failure it returns null and sets `error`.
    GDBusConnection* bus = gio->g_bus_get_sync(
        which == TQSessionBus::Bus::System ? G_BUS_TYPE_SYSTEM : G_BUS_TYPE_SESSION, nullptr, error);
    // GIO ends the process when the bus goes away; a lost bus fails the next call instead.
    if (bus)
        gio->g_dbus_connection_set_exit_on_close(bus, FALSE);
    return bus;
}

TQSessionBus::Reply failure(const TQGio* gio, GError* error) {
    TQSessionBus::Reply reply;
    // Only an error sent over the bus has a name; a local one, such as a failed connection, leaves
    // errorName empty. The name is read before stripping, since GIO may have to take it from the
    // message's prefix, and the message is copied after, without that prefix.
    if (gio->g_dbus_error_is_remote_error(error)) {
        g_autofree char* name = gio->g_dbus_error_get_remote_error(error);
        reply.errorName = QString::fromUtf8(name);
        gio->g_dbus_error_strip_remote_error(error);
    }
    reply.errorMessage = QString::fromUtf8(error->message);
    return reply;
}

} // namespace

TQSessionBus::Reply TQSessionBus::call(const QString& service, const QString& path, const QString& interface,
                                       const QString& method, const QVariantList& arguments,
                                       int timeoutMilliseconds) {
    return call(Bus::Session, service, path, interface, method, arguments, timeoutMilliseconds);
}

TQSessionBus::Reply TQSessionBus::call(Bus which, const QString& service, const QString& path,
                                       const QString& interface, const QString& method,
                                       const QVariantList& arguments, int timeoutMilliseconds) {
    const TQGio* gio = TQGio::library();
    if (!gio) {
        Reply reply;
        reply.errorMessage = QStringLiteral("GIO cannot be loaded.");
        return reply;
    }
    g_autoptr(GError) error = nullptr;
    // Holds the reference from sessionBus() until the call is over, on every way out.
    const TQGio::Ref<GDBusConnection> bus(sessionBus(gio, which, &error));
    if (!bus)
        return failure(gio, error);
    GVariantBuilder parameters;
    // With no arguments this ends as the empty tuple, which is what a method without parameters
    // expects.
    g_variant_builder_init(&parameters, G_VARIANT_TYPE_TUPLE);
    for (const QVariant& argument : arguments)
        g_variant_builder_add_value(&parameters, toVariant(argument));
    // The UTF-8 temporaries live until this whole statement ends, which is after the blocking call
    // has returned. The call takes over the floating parameters, and the null reply type accepts a
    // reply of any signature.
    g_autoptr(GVariant) result = gio->g_dbus_connection_call_sync(
        bus.get(), service.toUtf8().constData(), path.toUtf8().constData(), interface.toUtf8().constData(),
        method.toUtf8().constData(), g_variant_builder_end(&parameters), nullptr, G_DBUS_CALL_FLAGS_NONE,
        timeoutMilliseconds, nullptr, &error);
    if (!result)
        return failure(gio, error);
    Reply reply;
    reply.ok = true;
    // The result is a tuple with one child for each value the method returns, so a method that
    // returns nothing gives ok with no values.
    const gsize count = g_variant_n_children(result);
    for (gsize i = 0; i < count; ++i) {
        g_autoptr(GVariant) value = g_variant_get_child_value(result, i);
        reply.values.append(fromVariant(value));
    }
    return reply;
}

bool TQSessionBus::hasOwner(const QString& name) {
    return hasOwner(Bus::Session, name);
}

bool TQSessionBus::hasOwner(Bus bus, const QString& name) {
    const Reply reply =
        call(bus, QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
             QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"), {name}, 5000);
    // A failed call also gives false, so this does not tell a name without an owner from a bus
    // that cannot be reached.
    return reply.ok && reply.values.value(0).toBool();
}

QVariant TQSessionBus::property(Bus bus, const QString& service, const QString& path,
                                const QString& interface, const QString& name) {
    // Get answers with a single variant, which fromVariant() has already unwrapped, so the first
    // value is the property itself.
    const Reply reply = call(bus, service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                             QStringLiteral("Get"), {interface, name}, 2000);
    return reply.ok ? reply.values.value(0) : QVariant();
}
