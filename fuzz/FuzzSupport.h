// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every fuzz target shares: a process set up once with a private home, and checks that turn a
// broken invariant into a crash libFuzzer records like any other.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

namespace fuzz {

// Stops the run with `what` when `condition` fails; the input is kept as a crash file.
inline void check(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "Broken invariant: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

// The input as a byte array.
inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A private home for the process: HOME and the XDG folders point into a new temporary folder, so a
// target never reads or writes the user's own files; it is removed when the run ends (a crash leaves it
// for a look). Returns the folder.
inline QString setUpPrivateHome() {
    QByteArray base = qgetenv("TMPDIR");
    if (base.isEmpty())
        base = "/tmp";
    QByteArray folder = base + "/dawnly-fuzz-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QByteArray path = folder + '/' + name;
        QDir().mkpath(QString::fromLocal8Bit(path));
        ::setenv(name, path.constData(), 1);
    }
    QFile::setPermissions(QString::fromLocal8Bit(folder + "/XDG_RUNTIME_DIR"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    static QString home;
    home = QString::fromLocal8Bit(folder);
    std::atexit([] { QDir(home).removeRecursively(); });
    return home;
}

// The application object some Qt classes expect; made once, kept for the whole run.
inline void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "dawnly-fuzz";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dawnly"));
}

} // namespace fuzz
