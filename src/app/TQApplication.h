// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointer>

#include "core/TQLogger.h"

class TQAppDelegate;

// The application object: Dawnly's name and version for every part of the process, and the first click
// or key press anywhere in the application, which it reports to the delegate.
class TQApplication : public QApplication {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    TQApplication(int& argc, char** argv);

    TQAppDelegate* delegate() const { return m_delegate; }
    void setDelegate(TQAppDelegate* delegate) { m_delegate = delegate; }
    bool shouldNotifyDelegateAboutEvents() const { return m_shouldNotifyDelegateAboutEvents; }
    void setShouldNotifyDelegateAboutEvents(bool value) { m_shouldNotifyDelegateAboutEvents = value; }

    // A mouse button or a key, pressed or released; pointer movement, scrolling and window events are not.
    static bool isQualifyingUserEvent(const QEvent* event);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    TQAppDelegate* m_delegate = nullptr;
    bool m_shouldNotifyDelegateAboutEvents = true;
};
