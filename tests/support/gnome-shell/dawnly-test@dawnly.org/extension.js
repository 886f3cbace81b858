// The tests' view into GNOME Shell: the windows it manages, each with its process and whether it is
// minimised, a way to minimise one, an activation token as the shell's
// launcher makes it, and a picture of the screen. Installed only in a test's own home.
'use strict';

const { Gio, GLib, Shell } = imports.gi;
const Main = imports.ui.main;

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
    <method name="ActivationToken">
      <arg type="s" name="token" direction="out"/>
    </method>
    <method name="Screenshot">
      <arg type="s" name="path" direction="in"/>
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
            window.get_title() || '']);
    }

    Minimize(pid) {
        const windows = global.display.list_all_windows().filter(window => window.get_pid() === pid);
        windows.forEach(window => window.minimize());
        return windows.length > 0;
    }

    // A token as the shell's own launcher hands it to a program it starts.
    ActivationToken() {
        const text = '[Desktop Entry]\nType=Application\nName=Dawnly\nExec=true\nStartupNotify=true\n';
        const entry = new GLib.KeyFile();
        entry.load_from_data(text, text.length, GLib.KeyFileFlags.NONE);
        const context = global.create_app_launch_context(global.display.get_current_time_roundtrip(), -1);
        return context.get_startup_notify_id(Gio.DesktopAppInfo.new_from_keyfile(entry), []) || '';
    }

    // The shell starts in its overview; the picture shows the desktop with its windows.
    ScreenshotAsync([path], invocation) {
        if (Main.overview.visible) {
            const hidden = Main.overview.connect('hidden', () => {
                Main.overview.disconnect(hidden);
                // The windows are painted in their places a few frames later.
                GLib.timeout_add(GLib.PRIORITY_DEFAULT, 1000, () => {
                    this.ScreenshotAsync([path], invocation);
                    return GLib.SOURCE_REMOVE;
                });
            });
            Main.overview.hide();
            return;
        }
        const stream = Gio.File.new_for_path(path).replace(null, false, Gio.FileCreateFlags.NONE, null);
        new Shell.Screenshot().screenshot(false, stream, (shooter, result) => {
            try {
                shooter.screenshot_finish(result);
                stream.close(null);
                invocation.return_value(null);
            } catch (e) {
                invocation.return_error_literal(Gio.DBusError, Gio.DBusError.FAILED, e.message);
            }
        });
    }
}

function init() {
    return new TestShell();
}
