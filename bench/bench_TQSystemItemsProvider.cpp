// Reads an autostart folder of 1,000 entries through the provider and, alternating with it, only parses
// the same files with GKeyFile, so the cost of the provider's checks shows as a ratio.

#include "system/TQDesktopWorkspace.h"
#include "system/TQSystemItemsProvider.h"

#include "TQBenchTiming.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <glib.h>

namespace {

// Builds its own input, measures and checks itself. It fills a temporary config home with
// generated autostart entries, then hands two lambdas to medianMillisecondsAlternating, which runs
// them in turn. Both lambdas leave their last count in variables of main, and the exit status is 0
// only when each count equals EntryCount, so a fast result from skipped entries does not pass.
constexpr int EntryCount = 1000;
// Odd, so the median is a true middle value: of 15 sorted times, index 15 / 2 = 7 has seven on
// either side.
constexpr int Rounds = 15;

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    // Must come before the provider is created, so that the autostart folder it reads is the
    // temporary one and not the user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.path()));
    QCoreApplication application(argc, argv);
    TQDesktopWorkspace::install();

    const QString folder = root.path() + QStringLiteral("/autostart");
    QDir().mkpath(folder);
    for (int i = 0; i < EntryCount; ++i) {
        QFile file(folder + QStringLiteral("/entry-%1.desktop").arg(i, 4, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        // The first arg() fills every %1 and the second fills %2: entry 7 is named "Entry 7" and,
        // being odd, gets "true".
        file.write(QStringLiteral(
                       "[Desktop Entry]\nType=Application\nName=Entry %1\nName[de]=Eintrag %1\n"
                       "Comment=Started at login\nExec=/usr/bin/true --entry %1\nIcon=utilities-terminal\n"
                       "X-Dawnly-LaunchHidden=%2\n")
                       .arg(i)
                       .arg(i % 2 ? QStringLiteral("true") : QStringLiteral("false"))
                       .toUtf8());
    }

    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    // Listed once, outside the measurement, so the bare side pays only for loading and parsing.
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
    qsizetype itemCount = 0;
    qsizetype parsedCount = 0;
    const auto [providerTime, bareTime] = medianMillisecondsAlternating(
        Rounds, [&] { itemCount = provider->systemItemsByReadingFromList().size(); },
        [&] {
            // The lambda runs 16 times, warm-up included; without the reset the count would end at
            // 16,000 and the final check would fail.
            parsedCount = 0;
            for (const QString& name : names) {
                GKeyFile* keyFile = g_key_file_new();
                if (g_key_file_load_from_file(keyFile,
                                              QFile::encodeName(folder + QLatin1Char('/') + name).constData(),
                                              G_KEY_FILE_NONE, nullptr))
                    ++parsedCount;
                g_key_file_unref(keyFile);
            }
        });

    std::printf("entries:            %d (provider read %lld, GKeyFile parsed %lld)\n", EntryCount,
                static_cast<long long>(itemCount), static_cast<long long>(parsedCount));
    std::printf("provider reading:   %.2f ms (median of %d)\n", providerTime, Rounds);
    std::printf("GKeyFile parsing:   %.2f ms (median of %d)\n", bareTime, Rounds);
    std::printf("ratio:              %.2f\n", providerTime / bareTime);
    provider->invalidate();
    return itemCount == EntryCount && parsedCount == EntryCount ? 0 : 1;
}
