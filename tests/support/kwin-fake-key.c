// SPDX-License-Identifier: GPL-3.0-or-later
// Holds a key through KWin's own input for the tests: `kwin-fake-key CODE SECONDS` presses the evdev key
// CODE, keeps it down for SECONDS (or until SIGTERM) and lets it go; a key never let go stays down in KWin.
// KWin offers its fake input only to programs a desktop file names in X-KDE-Wayland-Interfaces; the test
// writes that file.

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input* fake_input;
static volatile sig_atomic_t ended;

static void end(int signal) {
    (void)signal;
    ended = 1;
}

static void global_added(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_removed(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: kwin-fake-key CODE SECONDS\n");
        return 2;
    }
    const uint32_t code = (uint32_t)strtoul(argv[1], NULL, 10);
    const double seconds = strtod(argv[2], NULL);
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin-fake-key: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr, "kwin-fake-key: the compositor offers no fake input to this program\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "Dawnly tests", "holds a key for a test");
    org_kde_kwin_fake_input_keyboard_key(fake_input, code, WL_KEYBOARD_KEY_STATE_PRESSED);
    if (wl_display_roundtrip(display) < 0)
        return 1;
    printf("held\n");
    fflush(stdout);
    struct sigaction action = {0};
    action.sa_handler = end;
    sigaction(SIGTERM, &action, NULL);
    for (double waited = 0; waited < seconds && !ended; waited += 0.01)
        usleep(10000);
    org_kde_kwin_fake_input_keyboard_key(fake_input, code, WL_KEYBOARD_KEY_STATE_RELEASED);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
