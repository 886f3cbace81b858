// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// Runs the real dawnly executable against the test's private home and reads what it leaves behind.
namespace TQCommandLineRunner {

struct Result {
    int status = -1;
    QString out;
    QString err;

    // Standard output read as a JSON document, an object or an array.
    QJsonValue json() const;
};

Result dawnly(const QStringList& arguments, const QString& workingFolder = {});

struct Options {
    QString workingFolder;
    // A run that takes longer has hung: it is killed, and its status is -1.
    int timeoutMilliseconds = 60000;
    // File permissions hold for the program even when the test runs as root, as CI does.
    bool permissionsEnforced = false;
};
Result dawnly(const QStringList& arguments, const Options& options);
// ~/.local/share/Dawnly of the private home.
QString supportFolder();
QByteArray storeBytes();
// A desktop entry at `path` whose program records its start with `name` as its argument.
QString desktopEntry(const QString& path, const QString& name);
QStringList names(const QJsonValue& items);
// The names `dawnly list --json` gives, of the application or the ignored items.
QStringList storedNames(bool ignored = false);
// Every file of the folder, hidden ones too, with its content: equal listings mean an unchanged folder.
QByteArray folderListing(const QString& folder);

} // namespace TQCommandLineRunner
