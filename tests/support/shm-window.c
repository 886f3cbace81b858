// SPDX-License-Identifier: GPL-3.0-or-later
// A plain Wayland client for the tests, without any toolkit: one xdg toplevel whose pixels are a
// shared-memory buffer. Once the compositor has configured it and its first frame is committed, it writes
// DAWNLY_RECORD_DIR/<pid>.shown (written whole, then renamed), then keeps the window until it is killed.
// `shm-window --activation-token` also asks the compositor for an activation token for its surface, as a
// launcher the user clicked in does, and prints it on a line of its own once given.

#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include "xdg-activation-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

// Shows one window of fixed size, driven by the compositor's events. main binds the interfaces
// through global_added, builds the surface with its xdg objects, commits it empty and dispatches
// until surface_configured sets the configured flag; then make_buffer supplies the pixels and
// record_shown leaves the mark. Callbacks and main share state through the static variables. The
// interface pointers stay NULL until the matching global is announced, so the first roundtrip must
// finish before they are used.
enum { Width = 240, Height = 160, Stride = Width * 4 };

static struct wl_compositor* compositor;
static struct wl_shm* shm;
static struct xdg_wm_base* wm_base;
static struct xdg_activation_v1* activation;
static struct wl_surface* surface;
static int configured;

// The version bound decides which events can arrive. wm_base and the objects made from it stay at
// version 1, and the listeners below fill just the slots of that version, so binding a higher one
// needs handlers for the added events.
static void global_added(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, wl_compositor_interface.name) == 0)
        compositor = wl_registry_bind(registry, name, &wl_compositor_interface, 4);
    else if (strcmp(interface, wl_shm_interface.name) == 0)
        shm = wl_registry_bind(registry, name, &wl_shm_interface, 1);
    else if (strcmp(interface, xdg_wm_base_interface.name) == 0)
        wm_base = wl_registry_bind(registry, name, &xdg_wm_base_interface, 1);
    else if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
        activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}

// libwayland calls through this slot when a global goes away, so it needs a function even with
// nothing to do.
static void global_removed(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

static void ping(void* data, struct xdg_wm_base* base, uint32_t serial) {
    (void)data;
    // The serial has to be echoed, or the compositor may take the client for hung.
    xdg_wm_base_pong(base, serial);
}

static const struct xdg_wm_base_listener wm_base_listener = {ping};

static void surface_configured(void* data, struct xdg_surface* xdg_surface, uint32_t serial) {
    (void)data;
    // The acknowledgement must precede the commit that carries the first buffer; main makes that
    // commit only after its loop has seen the flag.
    xdg_surface_ack_configure(xdg_surface, serial);
    configured = 1;
}

static const struct xdg_surface_listener surface_listener = {surface_configured};

// The proposed size is dropped, so the buffer stays 240 by 160 whatever the compositor suggests.
static void toplevel_configured(void* data, struct xdg_toplevel* toplevel, int32_t width, int32_t height,
                                struct wl_array* states) {
    (void)data;
    (void)toplevel;
    (void)width;
    (void)height;
    (void)states;
}

static void toplevel_closed(void* data, struct xdg_toplevel* toplevel) {
    (void)data;
    (void)toplevel;
}

static const struct xdg_toplevel_listener toplevel_listener = {toplevel_configured, toplevel_closed};

static void token_done(void* data, struct xdg_activation_token_v1* token, const char* text) {
    (void)data;
    (void)token;
    printf("%s\n", text);
    // Into a pipe, stdout is fully buffered and main never leaves its event loop by itself, so an
    // unflushed token would not reach the reader.
    fflush(stdout);
}

static const struct xdg_activation_token_v1_listener token_listener = {token_done};

// Returns 0 only when the activation global was not announced. Otherwise the token comes later, to
// token_done, out of main's last dispatch loop.
static int request_token(void) {
    if (!activation) {
        fprintf(stderr, "shm-window: the compositor has no xdg_activation_v1\n");
        return 0;
    }
    struct xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(token, &token_listener, NULL);
    // The surface must be set before the commit, which completes the request and lets the
    // compositor answer.
    xdg_activation_token_v1_set_surface(token, surface);
    xdg_activation_token_v1_commit(token);
    return 1;
}

// Returns NULL when the memory cannot be had. A row is 240 * 4 = 960 bytes and 160 rows make
// 153600, the size used alike for the file, the mapping and the pool.
static struct wl_buffer* make_buffer(void) {
    const int fd = memfd_create("dawnly-shm-window", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, Stride * Height) != 0)
        return NULL;
    uint32_t* pixels = mmap(NULL, Stride * Height, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED)
        return NULL;
    for (int i = 0; i < Width * Height; ++i)
        pixels[i] = 0xff008b8b;
    // Only this process's view goes; MAP_SHARED has put the pixels into the file itself, which the
    // compositor reaches through the descriptor.
    munmap(pixels, Stride * Height);
    struct wl_shm_pool* pool = wl_shm_create_pool(shm, fd, Stride * Height);
    struct wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, Width, Height, Stride, WL_SHM_FORMAT_XRGB8888);
    // The buffer keeps the pool's memory alive, and libwayland duplicates the descriptor when it
    // queues the request, so both can be let go here.
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

static void record_shown(void) {
    const char* folder = getenv("DAWNLY_RECORD_DIR");
    if (!folder)
        return;
    char path[4096];
    // Larger than path, so that ".tmp" still fits after the longest path of 4095 characters.
    char temporary[4200];
    snprintf(path, sizeof path, "%s/%d.shown", folder, (int)getpid());
    snprintf(temporary, sizeof temporary, "%s.tmp", path);
    FILE* file = fopen(temporary, "w");
    if (!file)
        return;
    const int written = fputs("wayland", file) >= 0;
    // fclose stands first so that the file is closed even after a failed write; an error while
    // flushing also prevents the rename.
    if (fclose(file) == 0 && written)
        rename(temporary, path);
}

int main(int argc, char** argv) {
    const int wants_token = argc > 1 && strcmp(argv[1], "--activation-token") == 0;
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "shm-window: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!compositor || !shm || !wm_base) {
        fprintf(stderr, "shm-window: the compositor lacks wl_compositor, wl_shm or xdg_wm_base\n");
        return 1;
    }
    xdg_wm_base_add_listener(wm_base, &wm_base_listener, NULL);
    surface = wl_compositor_create_surface(compositor);
    struct xdg_surface* xdg_surface = xdg_wm_base_get_xdg_surface(wm_base, surface);
    xdg_surface_add_listener(xdg_surface, &surface_listener, NULL);
    struct xdg_toplevel* toplevel = xdg_surface_get_toplevel(xdg_surface);
    xdg_toplevel_add_listener(toplevel, &toplevel_listener, NULL);
    xdg_toplevel_set_title(toplevel, "Dawnly test window");
    xdg_toplevel_set_app_id(toplevel, "org.dawnly.TestShmWindow");
    // xdg-shell wants a first commit without a buffer: it asks for the configure event, and
    // attaching pixels before that event is a protocol error.
    wl_surface_commit(surface);
    while (!configured && wl_display_dispatch(display) >= 0) {
    }
    struct wl_buffer* buffer = make_buffer();
    if (!buffer)
        return 1;
    wl_surface_attach(surface, buffer, 0, 0);
    wl_surface_damage(surface, 0, 0, Width, Height);
    wl_surface_commit(surface);
    // When this returns, the compositor has processed the commit above, so the mark is not written
    // too early.
    wl_display_roundtrip(display);
    record_shown();
    if (wants_token && !request_token())
        return 1;
    // Keeps answering pings and delivers the token; it ends only when the connection fails.
    while (wl_display_dispatch(display) >= 0) {
    }
    return 0;
}
