// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TQApplication.h"

#include <QEvent>

#include "app/TQAppDelegate.h"
#include "app/TQProcessSetup.h"
#include "ui/framework/TQIcons.h"

TQ_DEFINE_LOGGER(TQApplication)

TQApplication::TQApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    TQProcessSetup::applyIdentity();
    setDesktopFileName(QStringLiteral("org.dawnly.Dawnly"));
    // Window managers that read no desktop file show it in title bars and task lists.
    setWindowIcon(TQIcons::application());
    // Closing the last window ends Dawnly only through the delegate, which saves first.
    setQuitOnLastWindowClosed(false);
}

bool TQApplication::isQualifyingUserEvent(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

bool TQApplication::notify(QObject* receiver, QEvent* event) {
    if (m_shouldNotifyDelegateAboutEvents && m_delegate && event->spontaneous() &&
        isQualifyingUserEvent(event)) {
        TQ_LOG_DEBUG(
            QStringLiteral("Event of type %1 detected, notifying delegate...").arg(int(event->type())));
        m_delegate->handleApplicationWideEvent(event);
    }
    return QApplication::notify(receiver, event);
}
