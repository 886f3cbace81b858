// SPDX-License-Identifier: GPL-3.0-or-later
// An autostart entry as another program may have written it, read the way Dawnly reads the session's
// list: one file in the autostart folder, through the provider.

#include <cstddef>
#include <cstdint>

#include <fcntl.h>
#include <unistd.h>

#include <QChar>

#include "FuzzSupport.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQSystemItemsProvider.h"
#include "system/desktopentry/TQDesktopEntry.h"

namespace {

TQSystemItemsProvider* provider = nullptr;
QByteArray entryPath;

void writeEntry(const uint8_t* data, size_t size) {
    const int fd = ::open(entryPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    fuzz::check(fd >= 0, "the entry file can be written");
    size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size - written);
        fuzz::check(n > 0, "the entry file can be written");
        written += size_t(n);
    }
    ::close(fd);
}

// A control character or a line break would mislead in a list or a log line.
bool hasControlCharacter(const QString& text) {
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            return true;
    }
    return false;
}

// What Dawnly writes back when it edits an entry must read as the same application.
void checkRewrite(const TQDesktopEntry& entry) {
    const std::optional<TQDesktopEntry> reread = TQDesktopEntry::fromData(entry.toData());
    fuzz::check(reread.has_value(), "a valid entry written back parses");
    fuzz::check(reread->isValidApplication(), "a valid entry written back stays valid");
    fuzz::check(reread->execArguments() == entry.execArguments(), "a rewritten entry runs the same");
    fuzz::check(reread->localizedString(QStringLiteral("Name")) ==
                    entry.localizedString(QStringLiteral("Name")),
                "a rewritten entry keeps its name");
    fuzz::check(reread->boolean(TQSystemItemsProvider::LaunchHiddenKey) ==
                    entry.boolean(TQSystemItemsProvider::LaunchHiddenKey),
                "a rewritten entry keeps its hidden flag");

    // The Exec line Dawnly builds for the same arguments must split back into them.
    const QStringList arguments = entry.execArguments().value_or(QStringList());
    TQDesktopEntry built = TQDesktopEntry::create();
    built.setString(QStringLiteral("Type"), QStringLiteral("Application"));
    built.setString(QStringLiteral("Exec"), TQDesktopEntry::execLine(arguments));
    const std::optional<TQDesktopEntry> builtReread = TQDesktopEntry::fromData(built.toData());
    fuzz::check(builtReread.has_value(), "a built entry parses");
    fuzz::check(builtReread->execArguments() == arguments,
                "an Exec line built from arguments splits into them");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUpPrivateHome();
    fuzz::ensureApplication();
    TQDesktopWorkspace::install();
    provider = TQSystemItemsProvider::create().release();
    fuzz::check(provider != nullptr, "the provider opens");
    // Each input is one read; announcements of the folder's changes are not part of it.
    provider->setIsChangeNotificationEnabled(false);
    QDir().mkpath(QFile::decodeName(provider->autostartFolderPath()));
    entryPath = provider->autostartFolderPath() + "/entry.desktop";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeEntry(data, size);
    TQError error;
    const QList<TQSystemItem> items = provider->systemItemsByReadingFromList(&error);
    fuzz::check(items.size() <= 1, "one entry file gives at most one item");

    const QByteArray bytes = fuzz::bytes(data, size);
    const std::optional<TQDesktopEntry> entry = TQDesktopEntry::fromData(bytes);
    const bool validApplication = entry && entry->isValidApplication();
    if (validApplication)
        checkRewrite(*entry);

    if (items.isEmpty())
        return 0;
    const TQSystemItem& item = items.first();
    fuzz::check(item.reference() == entryPath, "the item refers to its entry file");
    fuzz::check(!item.displayName().trimmed().isEmpty(), "an item has a name");
    fuzz::check(!hasControlCharacter(item.displayName()), "an item's name holds no control character");
    fuzz::check(item.startupMode() == 0 || item.startupMode() == 1, "an item is shown or hidden");
    if (!item.fullPath().isEmpty()) {
        fuzz::check(validApplication, "only a valid application entry gives a target");
        fuzz::check(!entry->boolean(QStringLiteral("Hidden")).value_or(false), "a hidden entry is left out");
    }
    return 0;
}
