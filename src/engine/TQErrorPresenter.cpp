// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQErrorPresenter.h"

#include <QMutex>
#include <QMutexLocker>

#include "engine/TQLoggingErrorPresenter.h"

namespace {

// Keeps one presenter for the whole process behind a mutex, creating the logging one on first
// demand; callers get their own shared pointer, so a presenter replaced meanwhile lives until they
// let go of it.
QMutex s_presenterMutex;
std::shared_ptr<TQErrorPresenter> s_presenter;

} // namespace

std::shared_ptr<TQErrorPresenter> TQErrorPresenter::presenter() {
    QMutexLocker locker(&s_presenterMutex);
    if (!s_presenter)
        s_presenter = std::make_shared<TQLoggingErrorPresenter>();
    return s_presenter;
}

void TQErrorPresenter::setPresenter(std::shared_ptr<TQErrorPresenter> presenter) {
    QMutexLocker locker(&s_presenterMutex);
    s_presenter = std::move(presenter);
}
