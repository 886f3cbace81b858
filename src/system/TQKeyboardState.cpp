/*
 * Holds the process-wide keyboard state in one mutex-guarded pointer, which current() fills on
 * demand and setCurrent() swaps.
 */
#include "system/TQKeyboardState.h"

#include <QMutex>

#include "system/TQXkbKeyboardState.h"

namespace {

QMutex s_currentMutex;
std::shared_ptr<TQKeyboardState> s_current;

} // namespace

TQKeyboardState::~TQKeyboardState() = default;

std::shared_ptr<TQKeyboardState> TQKeyboardState::current() {
    const QMutexLocker lock(&s_currentMutex);
    if (!s_current)
        s_current = std::make_shared<TQXkbKeyboardState>();
    // The caller gets its own reference, so the state it holds outlives a later setCurrent().
    return s_current;
}

void TQKeyboardState::setCurrent(std::shared_ptr<TQKeyboardState> state) {
    const QMutexLocker lock(&s_currentMutex);
    s_current = std::move(state);
}
