// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "support/TQFullDisk.h"
#include "support/TQTestFiles.h"
#include "system/TQSystemItemsProvider.h"
#include "system/desktopentry/TQDesktopEntry.h"

namespace {

// These tests check how the system items provider copes when its autostart folder cannot be
// written or vanishes. For the full disk, the parent test prepares a folder and an entry, then has
// a child run `writeOnFullDisk`, which reports named results as text; the parent compares them and
// inspects the files left behind. The removed-folder test runs in one process and follows change
// notifications through the event loop. Both point XDG_CONFIG_HOME at a folder of their own before
// creating the provider.
const QByteArray MailEntry = "[Desktop Entry]\nType=Application\nName=Mail\nExec=true\n";
const QString HostTarget = QStringLiteral("/etc/hostname");

QString autostartFolderOf(const QString& configHome) {
    return configHome + QStringLiteral("/autostart");
}

// Every name in the folder, the hidden ones too.
QString listing(const QString& folder) {
    // Hidden names are included so that a leftover dot-file would show up. Names come sorted,
    // which lets callers compare against one fixed string; a missing or empty folder gives an
    // empty string.
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .join(u',');
}

// A hash in hex fits on one line of a report, so the child can pass on a file's exact content
// without its line breaks.
QString digest(const QByteArray& data) {
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Builds the item from the path alone, without reading the file, so it can also stand for an entry
// that no longer exists.
TQSystemItem mailItem(TQSystemItemsProvider* provider, const QString& folder) {
    const QString path = folder + QStringLiteral("/mail.desktop");
    TQSystemItem item(provider, path, QStringLiteral("Mail"));
    item.setReference(QFile::encodeName(path));
    return item;
}

// Puts the errno in the text, for example "failed 28" for ENOSPC on Linux, or "failed 0" if the
// error carries no status.
QString outcome(bool succeeded, const TQError& error) {
    return succeeded ? QStringLiteral("done") : QStringLiteral("failed %1").arg(error.osStatus().value_or(0));
}

// The child: with the disk full, hiding an entry and adding one fail and leave the folder as it was; once
// the space is back, both succeed in the same process.
int writeOnFullDisk(const QString& configHome, TQFullDisk::Kind kind) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
    const QString folder = autostartFolderOf(configHome);
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    // Each setup failure returns its own nonzero number, so the exit value the parent compares
    // with "0" tells which step failed.
    if (!provider)
        return 2;
    TQFullDisk disk(configHome, kind);
    // Smaller than any entry, so every write of one runs into the limit.
    if (!disk.fill(16))
        return 3;
    TQError removeError;
    TQError addError;
    const bool removed = provider->removeSystemItem(mailItem(provider.get(), folder), &removeError);
    const bool added =
        provider->addSystemItem(TQSystemItem(nullptr, HostTarget, QStringLiteral("Host")), &addError);
    TQFullDisk::report(QStringLiteral("full remove"), outcome(removed, removeError));
    TQFullDisk::report(QStringLiteral("full add"), outcome(added, addError));
    // The folder and the entry are recorded while the disk is still full, because the later calls
    // change both.
    TQFullDisk::report(QStringLiteral("full folder"), listing(folder));
    TQFullDisk::report(QStringLiteral("full mail"),
                       digest(TQTestFiles::readFile(folder + QStringLiteral("/mail.desktop"))));
    if (!disk.empty())
        return 4;
    // Cleared so that a later failure cannot report the status left from the full disk.
    removeError = addError = TQError();
    const bool removedLater = provider->removeSystemItem(mailItem(provider.get(), folder), &removeError);
    const bool addedLater =
        provider->addSystemItem(TQSystemItem(nullptr, HostTarget, QStringLiteral("Host")), &addError);
    TQFullDisk::report(QStringLiteral("later remove"), outcome(removedLater, removeError));
    TQFullDisk::report(QStringLiteral("later add"), outcome(addedLater, addError));
    // Zero means only that all steps ran; whether the calls did what they should is judged by the
    // parent.
    return 0;
}

} // namespace

class tst_TQSystemItemsProviderFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fullDiskFailsTheWriteAndKeepsTheEntry_data();
    void fullDiskFailsTheWriteAndKeepsTheEntry();
    void folderRemovedWhileWatched_data();
    void folderRemovedWhileWatched();
};

void tst_TQSystemItemsProviderFaults::fullDiskFailsTheWriteAndKeepsTheEntry_data() {
    TQFullDisk::addKindRows();
}

void tst_TQSystemItemsProviderFaults::fullDiskFailsTheWriteAndKeepsTheEntry() {
    QFETCH(int, kind);
    // Every kind gets its own folder, so the rows do not see each other's entries.
    const QString configHome = TQTestFiles::root() + QStringLiteral("/full-") + QString::number(kind);
    const TQFullDisk::Folder disk(configHome, TQFullDisk::Kind(kind), 256 * 1024);
    if (!disk.isReady())
        QSKIP("mounting a tmpfs is not allowed here");
    const QString folder = autostartFolderOf(configHome);
    // Written only after the folder is ready, since a tmpfs mounted over it afterwards would cover
    // the file.
    QVERIFY(TQTestFiles::writeFile(folder + QStringLiteral("/mail.desktop"), MailEntry));

    const QMap<QString, QString> child = TQFullDisk::runChild(configHome, TQFullDisk::Kind(kind));
    QCOMPARE(child.value(QStringLiteral("exit")), QStringLiteral("0"));
    // A full tmpfs gives ENOSPC, while the other kind runs into a file size limit and gives EFBIG.
    const QString expectedStatus = QString::number(kind == int(TQFullDisk::Kind::Tmpfs) ? ENOSPC : EFBIG);
    QCOMPARE(child.value(QStringLiteral("full remove")), QStringLiteral("failed ") + expectedStatus);
    QCOMPARE(child.value(QStringLiteral("full add")), QStringLiteral("failed ") + expectedStatus);
    // Nothing half-written: the entry is whole, no new entry, no temporary file left behind.
    QCOMPARE(child.value(QStringLiteral("full folder")), QStringLiteral("mail.desktop"));
    QCOMPARE(child.value(QStringLiteral("full mail")), digest(MailEntry));
    QCOMPARE(child.value(QStringLiteral("later remove")), QStringLiteral("done"));
    QCOMPARE(child.value(QStringLiteral("later add")), QStringLiteral("done"));

    // Removing an item hides it rather than deleting it, so mail.desktop is still listed beside
    // the new entry, which is named after the target /etc/hostname.
    QCOMPARE(listing(folder), QStringLiteral("hostname.desktop,mail.desktop"));
    const std::optional<TQDesktopEntry> mail =
        TQDesktopEntry::fromData(TQTestFiles::readFile(folder + QStringLiteral("/mail.desktop")));
    QVERIFY(mail);
    // Hiding sets this key and must keep the rest of the entry; the "true" expected for Exec is
    // the command from `MailEntry`, not a flag.
    QCOMPARE(mail->boolean(QStringLiteral("Hidden")), true);
    QCOMPARE(mail->string(QStringLiteral("Exec")), QStringLiteral("true"));
}

// The second row also removes the parent of the autostart folder, so adding must later create two
// levels.
void tst_TQSystemItemsProviderFaults::folderRemovedWhileWatched_data() {
    QTest::addColumn<bool>("withParent");
    QTest::newRow("autostart folder removed") << false;
    QTest::newRow("configuration folder removed") << true;
}

// The folder disappears under a provider that watches it: the change is announced, reading finds no
// entries, hiding the vanished entry fails with its errno, and adding creates the folders again.
void tst_TQSystemItemsProviderFaults::folderRemovedWhileWatched() {
    QFETCH(bool, withParent);
    const QString configHome =
        TQTestFiles::root() + QStringLiteral("/removed-") + QString::number(withParent);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
    const QString folder = autostartFolderOf(configHome);
    QVERIFY(TQTestFiles::writeFile(folder + QStringLiteral("/mail.desktop"), MailEntry));
    const std::unique_ptr<TQSystemItemsProvider> provider = TQSystemItemsProvider::create();
    QVERIFY(provider);
    provider->setIsChangeNotificationEnabled(true);
    // The callback holds a reference to this counter, so it is declared before the observer and
    // outlives it.
    int notifications = 0;
    QObject observer;
    // Only notifications sent by this provider count; the cast passes its address as the base
    // type, which may differ from the address of the object itself.
    tq::notificationCenter()->addObserver(&observer, TQSystemItemsProvider::LoginItemsDidChangeNotification,
                                          static_cast<const TQItemsProviding*>(provider.get()),
                                          [&notifications](const TQNotification&) { ++notifications; });
    TQError error;
    QCOMPARE(provider->systemItemsByReadingFromList(&error).size(), 1);

    QVERIFY(QDir(withParent ? configHome : folder).removeRecursively());
    // Waits while running the event loop; one removal may be announced more than once, so the
    // exact count is left open.
    QTRY_VERIFY(notifications >= 1);
    QVERIFY(provider->systemItemsByReadingFromList(&error).isEmpty());
    // A missing folder counts as an empty list, not as a failed read.
    QVERIFY(error.isNull());

    QVERIFY(!provider->removeSystemItem(mailItem(provider.get(), folder), &error));
    QCOMPARE(error.osStatus(), std::optional<int>(ENOENT));
    // The failed removal must not bring the folder back as a side effect.
    QVERIFY(!QFileInfo::exists(folder));

    // Drops the ENOENT from the expected failure before the next call.
    error = TQError();
    QVERIFY(provider->addSystemItem(TQSystemItem(nullptr, HostTarget, QStringLiteral("Host")), &error));
    QCOMPARE(listing(folder), QStringLiteral("hostname.desktop"));
    const QList<TQSystemItem> items = provider->systemItemsByReadingFromList(&error);
    QCOMPARE(items.size(), 1);
    // The name comes from the item that was added, not from the file name, which would give
    // "hostname".
    QCOMPARE(items.first().displayName(), QStringLiteral("Host"));
    // The recreated folder is watched again: a change by someone else is announced.
    const int seen = notifications;
    // The file is written directly, bypassing the provider, so only its watch can notice it.
    QVERIFY(TQTestFiles::writeFile(folder + QStringLiteral("/other.desktop"), MailEntry));
    QTRY_VERIFY(notifications > seen);
}

// Hands over the test class together with the child's function, so this one program can serve as
// both parent and child.
int main(int argc, char** argv) {
    return TQFullDisk::testMain<tst_TQSystemItemsProviderFaults>(argc, argv, &writeOnFullDisk);
}

#include "tst_TQSystemItemsProviderFaults.moc"
