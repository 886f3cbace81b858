// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQWindowModifiers.h"

#include <condition_variable>
#include <mutex>

namespace {

// Keeps the windows' focus and modifier keys in one process-wide State behind a mutex, so that one
// thread can feed it while another asks. expectFocus() arms a single wait, setFocused() records a
// change and wakes whoever waits, and waitForFirstFocus() uses the arming up. reset() clears
// everything.
struct State {
    std::mutex mutex;
    std::condition_variable focusChanged;
    bool expected = false;
    bool focused = false;
    bool hadFocus = false;
    unsigned keys = 0;
};

State& state() {
    static State s;
    return s;
}

} // namespace

void TQWindowModifiers::expectFocus() {
    const std::lock_guard lock(state().mutex);
    state().expected = true;
}

void TQWindowModifiers::setFocused(bool focused, unsigned keys) {
    State& s = state();
    {
        const std::lock_guard lock(s.mutex);
        s.focused = focused;
        // Stays true once set: losing the focus clears only focused, and reset() alone takes this
        // back.
        s.hadFocus = s.hadFocus || focused;
        s.keys = keys;
    }
    s.focusChanged.notify_all();
}

void TQWindowModifiers::setKeys(unsigned keys) {
    const std::lock_guard lock(state().mutex);
    // Keys reported without the focus are dropped, so what setFocused() stored last remains.
    if (state().focused)
        state().keys = keys;
}

bool TQWindowModifiers::hasFocus() {
    const std::lock_guard lock(state().mutex);
    return state().focused;
}

bool TQWindowModifiers::hadFocus() {
    const std::lock_guard lock(state().mutex);
    return state().hadFocus;
}

unsigned TQWindowModifiers::keys() {
    const std::lock_guard lock(state().mutex);
    return state().keys;
}

bool TQWindowModifiers::waitForFirstFocus(std::chrono::milliseconds limit) {
    State& s = state();
    std::unique_lock lock(s.mutex);
    if (!s.expected)
        return s.hadFocus;
    // Waited for once: a window that never gets the focus must not slow every later question.
    s.expected = false;
    // The condition is tested before sleeping, so a focus gained earlier returns at once; after
    // the limit the result is hadFocus as it stands.
    return s.focusChanged.wait_for(lock, limit, [&s] { return s.hadFocus; });
}

void TQWindowModifiers::reset() {
    const std::lock_guard lock(state().mutex);
    state().expected = false;
    state().focused = false;
    state().hadFocus = false;
    state().keys = 0;
}
