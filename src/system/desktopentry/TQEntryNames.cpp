// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/desktopentry/TQEntryNames.h"

#include <QFileInfo>

#include "system/TQSandboxedApplications.h"

// Turns paths, file names and entries into text fit to be shown or used as a file name. printable
// swaps characters one for one, so the length stays the same. displayName passes names from an
// entry or an installed Flatpak through it, while a fallback goes out as given. entryStem starts
// from reducedFileName and then repairs what the reduction can leave behind. No state is kept
// between calls.
QString TQEntryNames::printable(QString text) {
    for (QChar& c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return text;
}

QByteArray TQEntryNames::reducedFileName(const QString& fileName) {
    QByteArray reduced;
    for (const QChar c : fileName) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' ||
            u == '_' || u == '-')
            reduced += char(u);
    }
    return reduced;
}

QByteArray TQEntryNames::entryStem(const QString& targetPath) {
    // Reducing comes first, so a file name such as "é.desktop" becomes ".desktop", loses that
    // suffix and ends up as "item".
    QByteArray stem = reducedFileName(QFileInfo(targetPath).fileName());
    if (stem.endsWith(".desktop"))
        stem.chop(int(sizeof(".desktop")) - 1);
    while (stem.startsWith('.'))
        stem.remove(0, 1);
    // Only ASCII is left by now, so cutting at a byte count cannot split a character.
    stem.truncate(MaxStemLength);
    if (stem.isEmpty() || stem.count('.') == stem.size())
        stem = "item";
    return stem;
}

bool TQEntryNames::isDesktopFilePath(const QString& path) {
    return path.endsWith(QLatin1String(".desktop"));
}

QStringList TQEntryNames::programArguments(const QString& path) {
    if (path.contains(QLatin1Char('%')))
        return {QStringLiteral("env"), path};
    return {path};
}

QString TQEntryNames::displayName(const TQDesktopEntry& entry, const QString& fallback,
                                  std::optional<QString>* flatpakIcon) {
    QString displayName = fallback;
    // A name made only of control characters is as blank as an empty one.
    if (const std::optional<QString> localized = entry.localizedString(QStringLiteral("Name"));
        localized && !printable(*localized).trimmed().isEmpty())
        displayName = printable(*localized);
    // The portal names an entry it writes by the application's id: the installed Flatpak knows better.
    if (const std::optional<QString> id = TQSandboxedApplications::flatpakIdOfEntry(entry)) {
        if (const std::optional<TQSandboxedApplications::Flatpak> flatpak =
                TQSandboxedApplications::installedFlatpak(*id)) {
            // The installed name wins even over a usable Name in the entry. flatpakIcon must not
            // be null here; on other paths it is left untouched.
            displayName = printable(flatpak->name);
            *flatpakIcon = flatpak->icon;
        }
    }
    return displayName;
}
