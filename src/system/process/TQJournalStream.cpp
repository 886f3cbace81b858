// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/process/TQJournalStream.h"

#include <atomic>

#include <fcntl.h>
#include <syslog.h>
#include <systemd/sd-journal.h>
#include <unistd.h>

#include <QString>

#include "system/TQLauncher.h"
#include "system/TQLazyLibrary.h"

namespace {

// The journal's messages are the launcher's.
constexpr auto logLevel = &TQLauncher::logLevel;
constexpr auto logClassName = &TQLauncher::logClassName;

// A descriptor at 3 or above, so that the child's dup2 onto 0, 1 and 2 never overwrites another one.
int aboveStandardStreams(int fd) {
    if (fd < 0 || fd > STDERR_FILENO)
        return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(fd);
    return moved;
}

// Where the journal takes the streams of programs' output.
constexpr char JournalStreamSocket[] = "/run/systemd/journal/stdout";

using JournalStreamFunction = decltype(&sd_journal_stream_fd);

// libsystemd's sd_journal_stream_fd, loaded at the first launch that finds a journal: a process that opens
// no program, or runs where there is no journal, does not load the library and the ones it needs.
JournalStreamFunction journalStreamFunction() {
    static const JournalStreamFunction function = []() -> JournalStreamFunction {
        if (access(JournalStreamSocket, F_OK) != 0)
            return nullptr;
        void* library = TQLazyLibrary::open<TQLauncher>("libsystemd.so.0", RTLD_NOW | RTLD_LOCAL,
                                                        QStringLiteral("libsystemd"));
        if (!library)
            return nullptr;
        return reinterpret_cast<JournalStreamFunction>(dlsym(library, "sd_journal_stream_fd"));
    }();
    return function;
}

} // namespace

int TQJournalStream::streamFor(const QByteArray& name) {
    // Once the journal was not there it is not asked again: a login session has it from the start.
    static std::atomic<bool> missing{false};
    if (missing.load(std::memory_order_relaxed))
        return -1;
    const JournalStreamFunction streamFd = journalStreamFunction();
    const int fd = streamFd ? streamFd(name.constData(), LOG_INFO, 0) : -ENOENT;
    if (fd < 0) {
        missing.store(true, std::memory_order_relaxed);
        TQ_LOG_INFO(QStringLiteral("No journal (%1): the output of opened programs is discarded")
                        .arg(qt_error_string(-fd)));
        return -1;
    }
    const int flags = fcntl(fd, F_GETFD);
    fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    return aboveStandardStreams(fd);
}

QByteArray TQJournalStream::nameOf(const QByteArray& path) {
    QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    if (name.endsWith(".desktop"))
        name.chop(8);
    return name.isEmpty() ? QByteArray("dawnly-item") : name;
}

int TQJournalStream::nullDevice() {
    static const int fd = aboveStandardStreams(open("/dev/null", O_RDWR | O_CLOEXEC));
    return fd;
}

void TQJournalStream::prepare() {
    journalStreamFunction();
}
