// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/wayland/TQGnomeShellExtension.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "system/TQGio.h"
#include "system/TQSessionBus.h"

namespace {

// Installs, removes and reports on the shell extension by combining three sources: its files in
// the user's data folder, two lists in the shell's settings, and the owner of a session bus name.
// Nothing is cached, so each question reads the current state again. Enabling writes the files
// before the lists, and disabling changes the lists before it deletes the files, so the shell is
// not told to load an extension whose files are absent. Both go through setExtensionLists, which
// also flushes the settings.
const QString ShellSchema = QStringLiteral("org.gnome.shell");
const QString ResourceFolder = QStringLiteral(":/gnome-shell/dawnly@dawnly.org");
// state() calls the extension installed only when each of these exists, and writeFiles copies them
// in this order.
const QStringList ExtensionFiles = {QStringLiteral("metadata.json"), QStringLiteral("extension.js")};
constexpr char EnabledKey[] = "enabled-extensions";
constexpr char DisabledKey[] = "disabled-extensions";

// The shell's settings, or none when GNOME Shell (which installs their schema) is missing.
GSettings* shellSettings(const TQGio* gio) {
    // The schema is looked up first because GLib aborts the program when settings are created for
    // a schema that is not installed. A null `gio` ends in the same null result.
    GSettingsSchemaSource* source = gio ? gio->g_settings_schema_source_get_default() : nullptr;
    GSettingsSchema* schema =
        source ? gio->g_settings_schema_source_lookup(source, ShellSchema.toUtf8().constData(), TRUE)
               : nullptr;
    if (!schema)
        return nullptr;
    // The null arguments choose the default backend and the path that the schema itself names.
    GSettings* settings = gio->g_settings_new_full(schema, nullptr, nullptr);
    // The settings object holds its own reference to the schema, so the one from the lookup is
    // given back here.
    gio->g_settings_schema_unref(schema);
    return settings;
}

// An empty result can mean an empty list or no shell settings at all, which is why enable() and
// disable() ask hasShellSchema() before they build new lists from it.
QStringList readList(const char* key) {
    const TQGio* gio = TQGio::library();
    const TQGio::Ref<GSettings> settings(shellSettings(gio));
    if (!settings)
        return {};
    g_auto(GStrv) values = gio->g_settings_get_strv(settings.get(), key);
    QStringList list;
    for (GStrv value = values; value && *value; ++value)
        list.append(QString::fromUtf8(*value));
    return list;
}

bool writeList(GSettings* settings, const char* key, const QStringList& list) {
    // Owns the UTF-8 bytes that `values` points into, so it is filled completely before pointers
    // are taken and has to outlive the call that stores them.
    QList<QByteArray> encoded;
    for (const QString& value : list)
        encoded.append(value.toUtf8());
    std::vector<const gchar*> values;
    for (const QByteArray& value : encoded)
        values.push_back(value.constData());
    // GLib finds the end of the array by this null; an empty list is passed as the null alone.
    values.push_back(nullptr);
    return TQGio::library()->g_settings_set_strv(settings, key, values.data());
}

bool writeFiles(const QString& folder, QString* error) {
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = TQGnomeShellExtension::tr("Could not make the folder %1.").arg(folder);
        return false;
    }
    for (const QString& name : ExtensionFiles) {
        QFile source(ResourceFolder + u'/' + name);
        // QSaveFile writes to a temporary file and replaces the target only in commit(), so a
        // failed write leaves the previous copy of that file whole. Files committed earlier in the
        // loop stay replaced.
        QSaveFile target(folder + u'/' + name);
        if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly) ||
            target.write(source.readAll()) < 0 || !target.commit()) {
            if (error)
                *error = TQGnomeShellExtension::tr("Could not write %1: %2")
                             .arg(target.fileName(), target.errorString());
            return false;
        }
    }
    return true;
}

} // namespace

QString TQGnomeShellExtension::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/gnome-shell/extensions/") + Uuid;
}

bool TQGnomeShellExtension::hasShellSchema() {
    const TQGio* gio = TQGio::library();
    const TQGio::Ref<GSettings> settings(shellSettings(gio));
    return bool(settings);
}

QStringList TQGnomeShellExtension::enabledExtensions() {
    return readList(EnabledKey);
}

QStringList TQGnomeShellExtension::disabledExtensions() {
    return readList(DisabledKey);
}

bool TQGnomeShellExtension::isRunning() {
    return TQSessionBus::hasOwner(BusName);
}

// The order of the tests decides the answer. An owner of the bus name wins over everything else,
// so an extension still loaded in this session counts as running even when its files or its list
// entry are already gone.
TQGnomeShellExtension::State TQGnomeShellExtension::state() {
    if (isRunning())
        return State::Running;
    if (!hasShellSchema())
        return State::NoShell;
    const bool installed =
        std::all_of(ExtensionFiles.cbegin(), ExtensionFiles.cend(),
                    [](const QString& name) { return QFile::exists(folder() + u'/' + name); });
    if (!installed)
        return State::NotInstalled;
    // The disabled list overrides the enabled one: a UUID found in both gives Disabled.
    if (!enabledExtensions().contains(Uuid) || disabledExtensions().contains(Uuid))
        return State::Disabled;
    // Files and lists are in order, and only the answer on the bus is lacking.
    return State::WaitingForLogin;
}

QString TQGnomeShellExtension::stateName(State state) {
    switch (state) {
    case State::NoShell:
        return QStringLiteral("no-shell");
    case State::NotInstalled:
        return QStringLiteral("not-installed");
    case State::Disabled:
        return QStringLiteral("disabled");
    case State::WaitingForLogin:
        return QStringLiteral("waiting-for-login");
    case State::Running:
        return QStringLiteral("running");
    }
    // Reached only by a value outside the enumeration; without a default case the compiler can
    // warn when a new state has no name.
    return {};
}

QString TQGnomeShellExtension::stateDescription(State state) {
    switch (state) {
    case State::NoShell:
        return tr("GNOME Shell is not installed; the extension is only for GNOME.");
    case State::NotInstalled:
        return tr("Dawnly's GNOME Shell extension is not installed: in GNOME's Wayland session items cannot "
                  "open hidden and key conditions cannot read the keys.");
    case State::Disabled:
        return tr("Dawnly's GNOME Shell extension is installed but turned off.");
    case State::WaitingForLogin:
        return tr("Dawnly's GNOME Shell extension is enabled; GNOME Shell loads it at your next login.");
    case State::Running:
        return tr("Dawnly's GNOME Shell extension is running.");
    }
    return {};
}

bool TQGnomeShellExtension::setExtensionLists(const QStringList& enabled, const QStringList& disabled,
                                              QString* error) {
    const TQGio* gio = TQGio::library();
    const TQGio::Ref<GSettings> settings(shellSettings(gio));
    // The tests stop at the first failure, so the disabled list is not touched when the enabled
    // one could not be written.
    if (!settings || !writeList(settings.get(), EnabledKey, enabled) ||
        !writeList(settings.get(), DisabledKey, disabled)) {
        if (error)
            *error = TQGnomeShellExtension::tr("GNOME Shell's settings could not be changed.");
        return false;
    }
    // The settings backend writes in the background; the change must be stored before the program ends.
    gio->g_settings_sync();
    // The sync reports no result, so true means that the settings accepted both lists.
    return true;
}

// Can be repeated: the files are written afresh, and the UUID is not added a second time.
bool TQGnomeShellExtension::enable(QString* error) {
    if (!hasShellSchema()) {
        if (error)
            *error = TQGnomeShellExtension::tr("GNOME Shell is not installed.");
        return false;
    }
    if (!writeFiles(folder(), error))
        return false;
    QStringList enabled = enabledExtensions();
    if (!enabled.contains(Uuid))
        enabled.append(Uuid);
    QStringList disabled = disabledExtensions();
    // An entry left here would keep the extension off although it is in the enabled list.
    disabled.removeAll(Uuid);
    return setExtensionLists(enabled, disabled, error);
}

bool TQGnomeShellExtension::disable(QString* error) {
    // Without the shell's settings there is no list to change, but files left behind are still
    // removed below.
    if (hasShellSchema()) {
        QStringList enabled = enabledExtensions();
        enabled.removeAll(Uuid);
        // The disabled list is passed back as it was read. A failure returns before the folder is
        // touched, so the extension stays complete.
        if (!setExtensionLists(enabled, disabledExtensions(), error))
            return false;
    }
    // A folder that does not exist counts as removed, so disabling twice succeeds.
    if (QFileInfo::exists(folder()) && !QDir(folder()).removeRecursively()) {
        if (error)
            *error = TQGnomeShellExtension::tr("Could not remove the folder %1.").arg(folder());
        return false;
    }
    return true;
}
