// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QString>

// The live state of the modifier keys, read at the moment of the question. The system layer installs
// the desktop's keyboard; tests that are not about the keyboard install a state of their own.
class TQKeyboardState {
public:
    enum class Modifier { Control, Alt, Shift, Super };
    // Where the modifiers are read from. XKB over XWayland sees the keys only while an XWayland window
    // has the keyboard focus, and Dawnly's own window only while it has it (or last had it), so in a
    // Wayland session the reading may be unknown. GNOME Shell answers through Dawnly's extension.
    enum class Source { Unavailable, X11, XWayland, GnomeShell, Window };
    using Factory = std::function<std::shared_ptr<TQKeyboardState>()>;

    virtual ~TQKeyboardState();

    // Whether `modifier` is held down right now; callable from any thread.
    virtual bool isModifierPressed(Modifier modifier) const = 0;
    virtual Source source() const = 0;
    // Whether the keys can be read right now; when not, every key reads as not held, which may be wrong.
    virtual bool canRead() const = 0;

    // A stable name for `source`, as the command line prints it.
    static QString sourceName(Source source);

    // The process's keyboard state: the one set, else one made by the default factory (created on first
    // use); without a factory no key is ever held.
    static std::shared_ptr<TQKeyboardState> current();
    // Replaces the process's keyboard state; null returns to the default one.
    static void setCurrent(std::shared_ptr<TQKeyboardState> state);
    static void setDefaultFactory(Factory factory);
};
