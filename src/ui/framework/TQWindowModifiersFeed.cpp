// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQWindowModifiersFeed.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include "core/TQWindowModifiers.h"

namespace {

// The window system's state now, not the event's: a key event carries the modifiers from before its key.
unsigned heldKeys() {
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    unsigned keys = 0;
    if (modifiers & Qt::ControlModifier)
        keys |= TQWindowModifiers::Control;
    if (modifiers & Qt::AltModifier)
        keys |= TQWindowModifiers::Alt;
    if (modifiers & Qt::ShiftModifier)
        keys |= TQWindowModifiers::Shift;
    if (modifiers & Qt::MetaModifier)
        keys |= TQWindowModifiers::Super;
    return keys;
}

} // namespace

TQWindowModifiersFeed::TQWindowModifiersFeed(QObject* parent)
    : QObject(parent) {
    TQWindowModifiers::expectFocus();
    qApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TQWindowModifiersFeed::focusWindowChanged);
    if (QGuiApplication::focusWindow())
        focusWindowChanged(QGuiApplication::focusWindow());
}

TQWindowModifiersFeed::~TQWindowModifiersFeed() {
    qApp->removeEventFilter(this);
    TQWindowModifiers::setFocused(false, TQWindowModifiers::keys());
}

bool TQWindowModifiersFeed::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWindowType())
        TQWindowModifiers::setKeys(heldKeys());
    return QObject::eventFilter(watched, event);
}

void TQWindowModifiersFeed::focusWindowChanged(QWindow* window) {
    // Leaving, the keys of the last focused moment stay: they are what the user held while Dawnly could see.
    TQWindowModifiers::setFocused(window != nullptr, window ? heldKeys() : TQWindowModifiers::keys());
}
