// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "core/TQLogger.h"

// GIO, loaded at its first use: a process that starts no program and asks nothing of the session bus (most
// commands) loads neither it nor the libraries it needs, and a login run loads it on a thread of its own
// while the store opens. Its functions keep their names: `gio->g_file_new_for_path(…)`.
class TQGio {
    TQ_DECLARE_LOGGER

public:
#define TQ_GIO_FUNCTIONS(X)                                                                                  \
    X(g_app_info_get_commandline)                                                                            \
    X(g_app_info_get_default_for_type)                                                                       \
    X(g_app_info_launch_uris)                                                                                \
    X(g_app_launch_context_new)                                                                              \
    X(g_app_launch_context_setenv)                                                                           \
    X(g_app_launch_context_unsetenv)                                                                         \
    X(g_bus_get_sync)                                                                                        \
    X(g_dbus_connection_call_sync)                                                                           \
    X(g_dbus_connection_get_unique_name)                                                                     \
    X(g_dbus_connection_register_object)                                                                     \
    X(g_dbus_connection_unregister_object)                                                                   \
    X(g_dbus_connection_set_exit_on_close)                                                                   \
    X(g_dbus_connection_signal_subscribe)                                                                    \
    X(g_dbus_connection_signal_unsubscribe)                                                                  \
    X(g_dbus_error_get_remote_error)                                                                         \
    X(g_dbus_error_is_remote_error)                                                                          \
    X(g_dbus_error_strip_remote_error)                                                                       \
    X(g_dbus_method_invocation_return_value)                                                                 \
    X(g_dbus_node_info_new_for_xml)                                                                          \
    X(g_dbus_node_info_unref)                                                                                \
    X(g_desktop_app_info_get_boolean)                                                                        \
    X(g_desktop_app_info_get_locale_string)                                                                  \
    X(g_desktop_app_info_get_string)                                                                         \
    X(g_desktop_app_info_get_type)                                                                           \
    X(g_desktop_app_info_launch_uris_as_manager_with_fds)                                                    \
    X(g_desktop_app_info_new_from_filename)                                                                  \
    X(g_desktop_app_info_new_from_keyfile)                                                                   \
    X(g_file_get_uri)                                                                                        \
    X(g_file_new_for_path)                                                                                   \
    X(g_file_query_default_handler)                                                                          \
    X(g_object_unref)                                                                                        \
    X(g_settings_get_strv)                                                                                   \
    X(g_settings_new_full)                                                                                   \
    X(g_settings_schema_source_get_default)                                                                  \
    X(g_settings_schema_source_lookup)                                                                       \
    X(g_settings_schema_unref)                                                                               \
    X(g_settings_set_strv)                                                                                   \
    X(g_settings_sync)                                                                                       \
    X(g_type_check_instance_is_a)
#define TQ_GIO_DECLARE(name) decltype(&::name) name = nullptr;
    TQ_GIO_FUNCTIONS(TQ_GIO_DECLARE)
#undef TQ_GIO_DECLARE

    // The library, or null when it cannot be loaded (a warning says why, once).
    static const TQGio* library();
    // Looks up every function in the opened library `handle`; false when one is missing.
    bool resolve(void* handle);

    // Holds one reference of a GIO object and gives it back through the loaded library.
    template<typename T>
    class Ref {
    public:
        explicit Ref(T* object = nullptr)
            : m_object(object) {}
        ~Ref() {
            if (m_object)
                library()->g_object_unref(m_object);
        }
        Ref(const Ref&) = delete;
        Ref& operator=(const Ref&) = delete;
        T* get() const { return m_object; }
        explicit operator bool() const { return m_object != nullptr; }

    private:
        T* m_object;
    };

    // Whether `info` is a desktop entry's application (which GDesktopAppInfo launches itself).
    bool isDesktopAppInfo(GAppInfo* info) const;

private:
    static const TQGio* load();
};
