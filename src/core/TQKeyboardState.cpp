// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQKeyboardState.h"

#include <QMutex>

namespace {

QMutex s_currentMutex;
std::shared_ptr<TQKeyboardState> s_current;
TQKeyboardState::Factory s_factory;

class TQNoKeyboardState : public TQKeyboardState {
public:
    bool isModifierPressed(Modifier) const override { return false; }
    Source source() const override { return Source::Unavailable; }
    bool canRead() const override { return false; }
};

} // namespace

TQKeyboardState::~TQKeyboardState() = default;

QString TQKeyboardState::sourceName(Source source) {
    switch (source) {
    case Source::X11:
        return QStringLiteral("x11");
    case Source::XWayland:
        return QStringLiteral("xwayland");
    case Source::GnomeShell:
        return QStringLiteral("gnome-shell");
    case Source::Window:
        return QStringLiteral("window");
    case Source::Unavailable:
        break;
    }
    return QStringLiteral("none");
}

std::shared_ptr<TQKeyboardState> TQKeyboardState::current() {
    const QMutexLocker lock(&s_currentMutex);
    // The factory runs with the mutex held, so it must not call back into these static functions.
    if (!s_current)
        s_current = s_factory ? s_factory() : std::make_shared<TQNoKeyboardState>();
    return s_current;
}

void TQKeyboardState::setCurrent(std::shared_ptr<TQKeyboardState> state) {
    const QMutexLocker lock(&s_currentMutex);
    s_current = std::move(state);
}

void TQKeyboardState::setDefaultFactory(Factory factory) {
    const QMutexLocker lock(&s_currentMutex);
    s_factory = std::move(factory);
    // Dropping the present state makes the next current() use the new factory.
    s_current.reset();
}
