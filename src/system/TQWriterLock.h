// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/TQError.h"

// The per-user lock a process holds while it may change the store, so that one Dawnly process at a time
// writes. The kernel releases it when the holder ends, however it ends.
class TQWriterLock {
public:
    static inline const QString FileName = QStringLiteral("Dawnly.lock");

    // Who takes the lock: the application holds it as long as it runs, a command for its work alone.
    enum class Holder { Command, Application };
    struct HolderInfo {
        qint64 process = 0;
        bool isApplication = false;
    };

    // The lock in `folder` (the support folder).
    explicit TQWriterLock(QString folder, Holder holder = Holder::Command);
    ~TQWriterLock();
    TQWriterLock(const TQWriterLock&) = delete;
    TQWriterLock& operator=(const TQWriterLock&) = delete;

    // Takes the lock, waiting at most `waitMilliseconds` for another holder to let it go. The error names
    // the holder's process when it is known; a folder that cannot be written is refused at once.
    bool tryLock(int waitMilliseconds = 0, TQError* error = nullptr);
    void unlock();
    bool isLocked() const { return m_fd >= 0; }
    QString path() const;

    // The process holding the lock in `folder`, 0 when none does.
    static qint64 holderProcess(const QString& folder);
    static HolderInfo holderOf(const QString& folder);

private:
    bool tryOnce(int fd, int& status);
    void recordHolder();

    QString m_folder;
    Holder m_holder;
    int m_fd = -1;
};
