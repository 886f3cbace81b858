// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QStringList>

// The systemd-user-manager stand-in on the test's session bus, answering for the units it is given
// ("NAME=STATE=PROGRAM[ ARGUMENT…]") until it is destroyed.
class TQUserManagerStandIn {
public:
    TQUserManagerStandIn() = default;
    ~TQUserManagerStandIn();
    TQUserManagerStandIn(const TQUserManagerStandIn&) = delete;
    TQUserManagerStandIn& operator=(const TQUserManagerStandIn&) = delete;

    // False when it did not get its name on the bus.
    bool start(const QStringList& units);

private:
    QProcess m_process;
};
