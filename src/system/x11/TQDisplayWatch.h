// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QByteArray>
#include <QtGlobal>

// Xlib's types, declared as Xlib declares them: its macros (None, Bool, Status) stay out of this header's
// readers, and Qt's headers may follow it.
struct _XDisplay;
union _XEvent;
using Display = _XDisplay;
using XEvent = _XEvent;
using Window = unsigned long;
using Atom = unsigned long;

// One connection to the display while launches of the hidden launch watcher are watched: finds the
// launches' top-level windows as they appear, minimises those of hidden launches, and tells when the first
// one maps. Logs as the watcher.
class TQDisplayWatch {
public:
    using Clock = std::chrono::steady_clock;
    // Xlib's NormalState.
    static constexpr int NormalWindowState = 1;

    TQDisplayWatch() = default;
    ~TQDisplayWatch();
    Q_DISABLE_COPY_MOVE(TQDisplayWatch)

    bool open();
    // Starts watching a launch; false when its windows cannot be hidden.
    bool add(qint64 pid, const QByteArray& startupId, int observeMilliseconds);
    bool isEmpty() const { return m_watches.empty(); }
    // Waits for the display, a watched process's end, the next deadline or `wakeFd`.
    void wait(int wakeFd);
    // Handles what happened; returns how many watches ended.
    int process();

private:
    struct Watch {
        qint64 pid = 0;
        QByteArray startupId;
        int pidFd = -1;
        // The process has ended; whether its session lives on is asked with the others that end soon.
        bool sessionUnasked = false;
        Clock::time_point endedAt;
        Clock::time_point deadline;
        Clock::time_point started;
        bool windowSeen = false;
        bool windowHidden = false;
        // False for a launch that shows normally, whose first window is only looked at.
        bool hide = true;
    };
    struct WindowState {
        bool mapped = false;
        bool matched = false;
        bool iconifyAsked = false;
        bool done = false;
        bool hinted = false;
        bool hadStateHint = false;
        int originalState = NormalWindowState;
        size_t watch = 0;
    };

    bool hasWindowManager();
    void noteProcessEnded(Watch& watch);
    std::optional<Clock::time_point> nextSessionLook() const;
    void lookAtEndedSessions();
    void sweepExistingWindows();
    void considerEarlierWindows(const Watch& watch);
    void considerWindow(Window window);
    void evaluate(Window window, WindowState& state);
    void observe(Window window, WindowState& state);
    bool hides(const WindowState& state);
    const Watch* watchForWindow(Window window) const;
    void handle(const XEvent& event);
    void askIconicStart(Window window, WindowState& state);
    void iconify(Window window, WindowState& state);
    void finish(Window window, WindowState& state);
    static void announceWindow(const Watch& watch, bool hidden);
    static void announceEnd(const Watch& watch);
    QByteArray property(Window window, Atom property, long longs, int format, Atom* type) const;
    long windowState(Window window) const;
    QByteArray stringProperty(Window window, Atom property) const;
    qint64 cardinalProperty(Window window, Atom property) const;
    Watch* watchWithId(size_t id);

    Display* m_display = nullptr;
    Window m_root = 0;
    Atom m_wmState = 0;
    Atom m_pidAtom = 0;
    Atom m_startupIdAtom = 0;
    Atom m_utf8String = 0;
    Atom m_supportingCheck = 0;
    std::vector<Watch> m_watches;
    std::vector<size_t> m_watchIds;
    size_t m_nextWatchId = 1;
    std::unordered_map<Window, WindowState> m_windows;
    // The windows that were there before the connection and belonged to no launch then, with their process
    // and startup id: a launch whose request comes a moment later may be theirs.
    struct EarlierWindow {
        Window window = 0;
        qint64 pid = 0;
        QByteArray startupId;
    };
    std::vector<EarlierWindow> m_earlier;
    std::vector<size_t> m_readablePidFds;
};
