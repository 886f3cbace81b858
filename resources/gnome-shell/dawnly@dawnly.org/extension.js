// Dawnly's part inside GNOME Shell. Wayland gives no client another program's windows or the keyboard's
// modifiers, so the shell answers for Dawnly over the session bus: it minimises the new windows that
// Dawnly claims as a hidden launch's, and says which modifier keys are held.
'use strict';

const { Gio, GLib } = imports.gi;

const BusName = 'org.dawnly.Dawnly.Shell';
const ObjectPath = '/org/dawnly/Dawnly/Shell';
const ClaimPath = '/org/dawnly/Dawnly/HiddenLaunches';
const ClaimInterface = 'org.dawnly.Dawnly.HiddenLaunches';
// A window that takes the focus as it maps may un-minimise itself; for this long it is minimised again.
const SettleMicroseconds = 1000000;
const ClaimTimeoutMilliseconds = 2000;

const ShellInterface = `
<node>
  <interface name="org.dawnly.Dawnly.Shell">
    <method name="Watch"/>
    <method name="Unwatch"/>
    <method name="Modifiers">
      <arg type="u" name="mask" direction="out"/>
    </method>
    <property name="Version" type="u" access="read"/>
  </interface>
</node>`;

class DawnlyShell {
    constructor() {
        // Bus name of a Dawnly process watching hidden launches → its name watch.
        this._claimers = new Map();
        this._settling = new Map();
    }

    enable() {
        this._object = Gio.DBusExportedObject.wrapJSObject(ShellInterface, this);
        this._object.export(Gio.DBus.session, ObjectPath);
        this._name = Gio.bus_own_name_on_connection(Gio.DBus.session, BusName,
            Gio.BusNameOwnerFlags.NONE, null, null);
        this._created = global.display.connect('window-created',
            (display, window) => this._consider(window));
    }

    disable() {
        global.display.disconnect(this._created);
        Gio.bus_unown_name(this._name);
        this._object.unexport();
        this._object = null;
        for (const watch of this._claimers.values())
            Gio.bus_unwatch_name(watch);
        this._claimers.clear();
        for (const window of [...this._settling.keys()])
            this._settled(window);
    }

    get Version() {
        return 1;
    }

    WatchAsync(parameters, invocation) {
        const sender = invocation.get_sender();
        if (!this._claimers.has(sender)) {
            const watch = Gio.bus_watch_name_on_connection(Gio.DBus.session, sender,
                Gio.BusNameWatcherFlags.NONE, null, () => this._forget(sender));
            this._claimers.set(sender, watch);
        }
        // The program may have mapped a window before the watch began.
        for (const actor of global.get_window_actors())
            this._ask(sender, actor.meta_window);
        invocation.return_value(null);
    }

    UnwatchAsync(parameters, invocation) {
        this._forget(invocation.get_sender());
        invocation.return_value(null);
    }

    Modifiers() {
        const [, , mask] = global.get_pointer();
        return mask;
    }

    _forget(sender) {
        const watch = this._claimers.get(sender);
        if (watch === undefined)
            return;
        Gio.bus_unwatch_name(watch);
        this._claimers.delete(sender);
    }

    _consider(window) {
        for (const sender of this._claimers.keys())
            this._ask(sender, window);
    }

    // Dawnly knows its launches and their processes' lineage; the shell only knows the window's process.
    _ask(sender, window) {
        const pid = window.get_pid();
        if (pid <= 0 || window.minimized)
            return;
        Gio.DBus.session.call(sender, ClaimPath, ClaimInterface, 'Claim',
            new GLib.Variant('(s)', [String(pid)]), new GLib.VariantType('(b)'),
            Gio.DBusCallFlags.NO_AUTO_START, ClaimTimeoutMilliseconds, null, (connection, result) => {
                let hide = false;
                try {
                    [hide] = connection.call_finish(result).deepUnpack();
                } catch (e) {
                    return;
                }
                if (hide)
                    this._hide(window);
            });
    }

    _hide(window) {
        if (this._settling.has(window))
            return;
        window.minimize();
        const until = GLib.get_monotonic_time() + SettleMicroseconds;
        const changed = window.connect('notify::minimized', () => {
            if (!window.minimized && GLib.get_monotonic_time() < until)
                window.minimize();
        });
        const unmanaged = window.connect('unmanaged', () => this._settled(window));
        const timer = GLib.timeout_add(GLib.PRIORITY_DEFAULT, SettleMicroseconds / 1000, () => {
            this._settled(window, true);
            return GLib.SOURCE_REMOVE;
        });
        this._settling.set(window, { changed, unmanaged, timer });
    }

    _settled(window, timerEnded = false) {
        const settling = this._settling.get(window);
        if (!settling)
            return;
        this._settling.delete(window);
        window.disconnect(settling.changed);
        window.disconnect(settling.unmanaged);
        if (!timerEnded)
            GLib.source_remove(settling.timer);
    }
}

function init() {
    return new DawnlyShell();
}
