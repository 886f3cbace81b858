#pragma once

#include <memory>

// The live state of the modifier keys, read at the moment of the question. Tests that are not about the
// keyboard install a state of their own with setCurrent().
class TQKeyboardState {
public:
    enum class Modifier { Control, Option, Shift, Command };

    virtual ~TQKeyboardState();

    // Whether `modifier` is held down right now; callable from any thread.
    virtual bool isModifierPressed(Modifier modifier) const = 0;

    // The process's keyboard state: the one set, else the X keyboard (created on first use).
    static std::shared_ptr<TQKeyboardState> current();
    // Replaces the process's keyboard state; null returns to the X keyboard.
    static void setCurrent(std::shared_ptr<TQKeyboardState> state);
};
