// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "core/TQLogger.h"

class QDBusContext;
class TQAppDelegate;
class TQApplicationService;
class TQCommandLineService;

// One Dawnly application per session: it owns the application id on the session bus, where a second start
// finds it, and serves the desktop's activation and the command line there. The bus releases the name
// when the process ends, however it ends.
class TQSingleInstance {
    TQ_DECLARE_LOGGER

public:
    enum class Claim { Owned, HeldByAnother, NoBus };

    TQSingleInstance();
    ~TQSingleInstance();
    TQSingleInstance(const TQSingleInstance&) = delete;
    TQSingleInstance& operator=(const TQSingleInstance&) = delete;

    // Serves the interfaces first and then asks for the name, so that a call never arrives before them.
    Claim claim();
    void setDelegate(TQAppDelegate* delegate);
    TQCommandLineService* commandLineService() const { return m_commandLine.get(); }
    // Gives the name and the interfaces up before the process ends, so that a second start is the
    // application from now on.
    void release();

    // True after replying with an error to a caller running as another user.
    static bool refuseOtherUsers(QDBusContext& context);

private:
    std::unique_ptr<TQApplicationService> m_application;
    std::unique_ptr<TQCommandLineService> m_commandLine;
    bool m_registered = false;
    bool m_owned = false;
};
