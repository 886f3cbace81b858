// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an autostart folder of 1,000 entries through the provider and, alternating with it, only parses
// the same files with GKeyFile, so the cost of the provider's checks shows as a ratio; then the same with
// 200 system-wide entries beside them, read as `dawnly system` lists them (the reading pass and the
// system-wide entries).

#include <algorithm>
#include <cstdio>
#include <vector>

#include <glib.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "TQBenchTiming.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQSystemItemsProvider.h"
#include "system/TQSystemWideEntries.h"

namespace {

// These counts set how many files are written and are also the exact totals the exit status
// demands at the end: 1000 entries for the first pair of timings, 1000 + 200 = 1200 for the
// second.
constexpr int EntryCount = 1000;
constexpr int SystemEntryCount = 200;
// An odd count gives a true middle: of 15 sorted times the median takes index 7, with seven on
// either side. An even count would yield the upper of the two middle times.
constexpr int Rounds = 15;

// Stops at the first file that cannot be opened. The result of mkpath is not checked, since a
// missing folder shows up as that failed open. The number is padded to four digits, so entry 7
// becomes entry-0007.desktop. Each folder needs its own stem: under the XDG autostart rules a
// user's file takes precedence over a system-wide one of the same name.
bool writeEntries(const QString& folder, const QString& stem, int count) {
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QFile file(folder + QStringLiteral("/%1-%2.desktop").arg(stem).arg(i, 4, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The first arg() fills every %1 and leaves %2 to the second, so odd entries carry "true"
        // and even ones "false". The file is closed when it goes out of scope, before the next one
        // is begun.
        file.write(QStringLiteral(
                       "[Desktop Entry]\nType=Application\nName=Entry %1\nName[de]=Eintrag %1\n"
                       "Comment=Started at login\nExec=/usr/bin/true --entry %1\nIcon=utilities-terminal\n"
                       "X-Dawnly-LaunchHidden=%2\n")
                       .arg(i)
                       .arg(i % 2 ? QStringLiteral("true") : QStringLiteral("false"))
                       .toUtf8());
    }
    return true;
}

// The baseline: load each file, read no key from it and free it again, whether or not it loaded.
// The count of successful loads lets main() tell a full pass from a partial one.
qsizetype parseAll(const QStringList& paths) {
    qsizetype parsed = 0;
    for (const QString& path : paths) {
        GKeyFile* keyFile = g_key_file_new();
        if (g_key_file_load_from_file(keyFile, QFile::encodeName(path).constData(), G_KEY_FILE_NONE, nullptr))
            ++parsed;
        g_key_file_unref(keyFile);
    }
    return parsed;
}

// Called before the timings start, so the baseline does not pay for listing the folder.
QStringList entryPaths(const QString& folder) {
    QStringList paths;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name))
        paths.append(folder + QLatin1Char('/') + name);
    return paths;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    // Must precede the application object and install(), so that anything they look up there finds
    // the temporary folder instead of the user's own configuration.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.path()));
    QCoreApplication application(argc, argv);
    TQDesktopWorkspace::install();

    const QString folder = root.path() + QStringLiteral("/autostart");
    const QString systemFolder = root.path() + QStringLiteral("/xdg/autostart");
    // Replaces the whole search list, keeping the machine's own autostart entries out of the
    // expected 1200.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root.path() + QStringLiteral("/xdg")));
    if (!writeEntries(folder, QStringLiteral("entry"), EntryCount) ||
        !writeEntries(systemFolder, QStringLiteral("system"), SystemEntryCount))
        return 1;

    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    const QStringList paths = entryPaths(folder);
    const QStringList allPaths = paths + entryPaths(systemFolder);
    qsizetype itemCount = 0;
    qsizetype parsedCount = 0;
    // Both counts are overwritten on each run, so they hold the last round's result, not a sum.
    const auto [providerTime, bareTime] = medianMillisecondsAlternating(
        Rounds, [&] { itemCount = provider->systemItemsByReadingFromList().size(); },
        [&] { parsedCount = parseAll(paths); });
    qsizetype listedCount = 0;
    qsizetype allParsedCount = 0;
    const auto [listingTime, allBareTime] = medianMillisecondsAlternating(
        Rounds,
        [&] {
            listedCount =
                provider->systemItemsByReadingFromList().size() + TQSystemWideEntries::read().size();
        },
        [&] { allParsedCount = parseAll(allPaths); });

    std::printf("entries:            %d (provider read %lld, GKeyFile parsed %lld)\n", EntryCount,
                static_cast<long long>(itemCount), static_cast<long long>(parsedCount));
    std::printf("provider reading:   %.2f ms (median of %d)\n", providerTime, Rounds);
    std::printf("GKeyFile parsing:   %.2f ms (median of %d)\n", bareTime, Rounds);
    std::printf("ratio:              %.2f\n", providerTime / bareTime);
    std::printf("with system-wide:   %d + %d entries (listed %lld, GKeyFile parsed %lld)\n", EntryCount,
                SystemEntryCount, static_cast<long long>(listedCount),
                static_cast<long long>(allParsedCount));
    std::printf("listing all:        %.2f ms (median of %d)\n", listingTime, Rounds);
    std::printf("GKeyFile all:       %.2f ms (median of %d)\n", allBareTime, Rounds);
    std::printf("ratio all:          %.2f\n", listingTime / allBareTime);
    provider->invalidate();
    const qsizetype all = EntryCount + SystemEntryCount;
    // The figures are already printed, so a wrong count still shows them but fails the run: times
    // over differing numbers of entries would make the ratios meaningless.
    return itemCount == EntryCount && parsedCount == EntryCount && listedCount == all && allParsedCount == all
               ? 0
               : 1;
}
