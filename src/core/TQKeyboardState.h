#pragma once

#include <functional>
#include <memory>

// The live state of the modifier keys, read at the moment of the question. The system layer installs
// the desktop's keyboard; tests that are not about the keyboard install a state of their own.
class TQKeyboardState {
public:
    enum class Modifier { Control, Alt, Shift, Super };
    using Factory = std::function<std::shared_ptr<TQKeyboardState>()>;

    virtual ~TQKeyboardState();

    // Whether `modifier` is held down right now; callable from any thread.
    virtual bool isModifierPressed(Modifier modifier) const = 0;

    // The process's keyboard state: the one set, else one made by the default factory (created on first
    // use); without a factory no key is ever held.
    static std::shared_ptr<TQKeyboardState> current();
    // Replaces the process's keyboard state; null returns to the default one.
    static void setCurrent(std::shared_ptr<TQKeyboardState> state);
    static void setDefaultFactory(Factory factory);
};
