// SPDX-License-Identifier: GPL-3.0-or-later
// Opens 50 desktop-entry items through the launcher and, beside it, spawns the same 50 commands with a
// bare posix_spawn loop: the ratio is what the launcher costs over the machine's limit.

#include <algorithm>
#include <cstdio>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "TQBenchTiming.h"
#include "system/TQLauncher.h"

extern char** environ;

namespace {

constexpr int ItemCount = 50;
constexpr int Rounds = 9;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    QStringList entries;
    for (int i = 0; i < ItemCount; ++i) {
        const QString path = root.path() + QStringLiteral("/item-%1.desktop").arg(i);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Item %1\nExec=/bin/true --item %1\n")
                .arg(i)
                .toUtf8());
        entries.append(path);
    }

    const TQLauncher launcher;
    const double launcherTime = medianMilliseconds(Rounds, [&] {
        for (const QString& entry : entries)
            launcher.openItem(entry, TQLauncher::LaunchDefaults);
    });
    std::vector<pid_t> children;
    const double spawnTime = medianMilliseconds(Rounds, [&] {
        for (int i = 0; i < ItemCount; ++i) {
            const QByteArray number = QByteArray::number(i);
            char* const arguments[] = {const_cast<char*>("/bin/true"), const_cast<char*>("--item"),
                                       const_cast<char*>(number.constData()), nullptr};
            pid_t child = 0;
            if (::posix_spawn(&child, "/bin/true", nullptr, nullptr, arguments, environ) == 0)
                children.push_back(child);
        }
    });
    // Reaped outside the measurement: the launcher does not wait for its children either.
    for (pid_t child : children)
        ::waitpid(child, nullptr, 0);
    std::printf("open %d desktop entries (median of %d)\n", ItemCount, Rounds);
    std::printf("  launcher        %8.2f ms\n", launcherTime);
    std::printf("  posix_spawn     %8.2f ms\n", spawnTime);
    std::printf("  ratio           %8.2f\n", launcherTime / spawnTime);
    return 0;
}
