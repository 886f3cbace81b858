// The tests' view into GNOME Shell: the windows it manages, each with its process and whether it is
// minimised, and a way to give one the focus. Installed only in a test's own home.
'use strict';

const { Gio } = imports.gi;

const Interface = `
<node>
  <interface name="org.dawnly.Test.Shell">
    <method name="Windows">
      <arg type="a(ubs)" name="windows" direction="out"/>
    </method>
    <method name="Minimize">
      <arg type="u" name="pid" direction="in"/>
      <arg type="b" name="found" direction="out"/>
    </method>
  </interface>
</node>`;

class TestShell {
    enable() {
        this._object = Gio.DBusExportedObject.wrapJSObject(Interface, this);
        this._object.export(Gio.DBus.session, '/org/dawnly/Test/Shell');
        this._name = Gio.bus_own_name_on_connection(Gio.DBus.session, 'org.dawnly.Test.Shell',
            Gio.BusNameOwnerFlags.NONE, null, null);
    }

    disable() {
        Gio.bus_unown_name(this._name);
        this._object.unexport();
    }

    Windows() {
        return global.display.list_all_windows().map(window => [window.get_pid(), window.minimized,
            window.get_wm_class() || '']);
    }

    Minimize(pid) {
        const windows = global.display.list_all_windows().filter(window => window.get_pid() === pid);
        windows.forEach(window => window.minimize());
        return windows.length > 0;
    }
}

function init() {
    return new TestShell();
}
