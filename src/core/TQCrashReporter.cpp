// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQCrashReporter.h"

#include <csignal>
#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include "core/TQFileManager.h"

namespace {

// Filled before any signal arrives: a handler may only use what is ready.
char reportFile[4096];

void writeText(int fd, const char* text) {
    const size_t length = std::strlen(text);
    if (::write(fd, text, length) < 0)
        return;
}

void writeNumber(int fd, int value) {
    char digits[16];
    int n = 0;
    unsigned number = value < 0 ? 0u : static_cast<unsigned>(value);
    do {
        digits[n++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number && n < 15);
    char text[17];
    for (int i = 0; i < n; ++i)
        text[i] = digits[n - 1 - i];
    text[n] = '\0';
    writeText(fd, text);
}

void handleFatalSignal(int signalNumber) {
    // A file or link already at the name (put there by someone else) is never written through.
    const int fd = ::open(reportFile, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        writeText(fd, "Dawnly " DAWNLY_VERSION " ended on signal ");
        writeNumber(fd, signalNumber);
        writeText(fd, " (");
        writeText(fd, strsignal(signalNumber));
        writeText(fd, ").\n\nBacktrace:\n");
        void* frames[64];
        const int count = backtrace(frames, 64);
        backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    // The handler was reset on entry: the signal now ends the process as it would have.
    ::raise(signalNumber);
}

} // namespace

void TQCrashReporter::install(const QString& supportFolder) {
    const QString folder = QDir(supportFolder).filePath(FolderName);
    // For the user alone, as the store's folder is: a report holds the process's memory addresses.
    if (!TQFileManager().createDirectoryAtPath(folder, 0700))
        return;
    const QString name = QStringLiteral("crash-%1-%2.txt")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
                             .arg(QCoreApplication::applicationPid());
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
    if (path.size() >= static_cast<qsizetype>(sizeof(reportFile)))
        return;
    std::memcpy(reportFile, path.constData(), static_cast<size_t>(path.size()) + 1);
    // Loads the unwinder now; the first call may allocate, which a signal handler must not.
    void* frame[1];
    backtrace(frame, 1);
    struct sigaction action {};
    action.sa_handler = handleFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's own report of a bad access says more than a backtrace.
    const int signals[] = {SIGILL, SIGABRT};
#else
    const int signals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
#endif
    for (const int signalNumber : signals)
        sigaction(signalNumber, &action, nullptr);
}

QString TQCrashReporter::reportPath() {
    return QFile::decodeName(reportFile);
}

QStringList TQCrashReporter::unseenReports(const QString& supportFolder) {
    const QDir folder(QDir(supportFolder).filePath(FolderName));
    QStringList reports;
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("crash-*.txt")}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : files)
        reports.append(file.filePath());
    return reports;
}

void TQCrashReporter::markSeen(const QString& path) {
    QFile::rename(path, path + SeenSuffix);
}
