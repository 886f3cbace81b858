// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "support/TQTestFiles.h"
#include "system/desktopentry/TQDesktopEntryCache.h"

// Checks that the shared entry cache never answers with content the file no longer has, and that
// it saves a second parse when nothing changed. The tests write an entry, let the cache see it,
// change it on disk and ask again, through the read helper for bytes and through takeKeys for the
// parsed key file. The cache is one object for the whole process, so each case uses its own path
// and parse counts are compared as differences.
class tst_TQDesktopEntryCache : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void changedFileIsReadAgain_data();
    void changedFileIsReadAgain();
    void failuresAreTheReadersOwn();
    void launchTakesTheKindsParse_data();
    void launchTakesTheKindsParse();
};

namespace {

// A failed read comes back as the text (none), which no entry written here contains, so content
// and failure can be compared in the same way.
QByteArray read(const QString& path, int* status = nullptr) {
    return TQDesktopEntryCache::shared().read(QFile::encodeName(path), status).value_or("(none)");
}

// The file's modification time set one second later, as an edit within the same tick would not.
bool touchLater(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    // The call sets both times at once, so the access time is passed back unchanged and only the
    // modification time moves.
    timespec times[2] = {info.st_atim, info.st_mtim};
    times[1].tv_sec += 1;
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace

void tst_TQDesktopEntryCache::changedFileIsReadAgain_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("rewritten in place to the same size") << QStringLiteral("in place");
    QTest::newRow("replaced by a renamed file") << QStringLiteral("renamed");
    QTest::newRow("grown") << QStringLiteral("grown");
    QTest::newRow("link pointed elsewhere") << QStringLiteral("link");
}

// Every reader of an item's entry within a run gets the file as it is now: the kept bytes stand for a file
// only while it is the same file with the same size and times.
void tst_TQDesktopEntryCache::changedFileIsReadAgain() {
    QFETCH(QString, change);
    // Four letters of the change are enough to give each row its own folder: in p, rena, grow and
    // link.
    const QString folder = TQTestFiles::root() + QStringLiteral("/cache-") + change.left(4);
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/item.desktop");
    const QByteArray before = "[Desktop Entry]\nType=Application\nExec=before\n";
    const QByteArray after = "[Desktop Entry]\nType=Application\nExec=after!\n";
    // Both commands have six characters, so the size cannot give the change away and the cache has
    // to notice it by other means.
    QCOMPARE(before.size(), after.size());
    QVERIFY(TQTestFiles::writeFile(target, before));
    QString path = target;
    if (change == QStringLiteral("link")) {
        path = folder + QStringLiteral("/link.desktop");
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
    }
    QCOMPARE(read(path), before);
    // The second read is the one that kept bytes may answer; it must not differ from the first.
    QCOMPARE(read(path), before);

    if (change == QStringLiteral("in place")) {
        QFile file(target);
        // ReadWrite does not truncate, so the same file is overwritten where it stands and keeps
        // its identity and size.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(after), after.size());
        file.close();
        QVERIFY(touchLater(target));
    } else if (change == QStringLiteral("renamed")) {
        QVERIFY(TQTestFiles::writeFile(target + QStringLiteral(".new"), after));
        // The rename puts another file of equal size under the old name, so here it is the file's
        // identity that differs.
        QCOMPARE(::rename(QFile::encodeName(target + QStringLiteral(".new")).constData(),
                          QFile::encodeName(target).constData()),
                 0);
    } else if (change == QStringLiteral("grown")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write("Name=X\n"), qint64(7));
    } else {
        const QString other = folder + QStringLiteral("/other.desktop");
        QVERIFY(TQTestFiles::writeFile(other, after));
        // The old target is left untouched. Only the link changes, so the cache has to look at the
        // file the path leads to now.
        QVERIFY(QFile::remove(path));
        QCOMPARE(::symlink(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    }
    const QByteArray expected = change == QStringLiteral("grown") ? before + "Name=X\n" : after;
    QCOMPARE(read(path), expected);
}

void tst_TQDesktopEntryCache::failuresAreTheReadersOwn() {
    const QString path = TQTestFiles::root() + QStringLiteral("/cache-gone.desktop");
    QVERIFY(TQTestFiles::writeFile(path, "[Desktop Entry]\nType=Application\nExec=x\n"));
    // The entry is read once while it exists, so that the failure below has to win over bytes
    // already kept.
    QVERIFY(read(path) != "(none)");
    QVERIFY(QFile::remove(path));
    int status = 0;
    QCOMPARE(read(path, &status), QByteArray("(none)"));
    QCOMPARE(status, ENOENT);
    // A directory now takes the same path, and the status must change from ENOENT to EISDIR with
    // it.
    QVERIFY(QDir().mkpath(path));
    QCOMPARE(read(path, &status), QByteArray("(none)"));
    QCOMPARE(status, EISDIR);
}

void tst_TQDesktopEntryCache::launchTakesTheKindsParse_data() {
    QTest::addColumn<bool>("changedBetween");
    QTest::addColumn<QByteArray>("exec");
    // Counts the parses from the first question up to and including the first takeKeys.
    QTest::addColumn<qint64>("parses");
    QTest::newRow("unchanged") << false << QByteArray("before") << qint64(1);
    QTest::newRow("rewritten between kind and launch") << true << QByteArray("after!") << qint64(2);
}

// The launch takes the key file the kind was read from, as long as it stands for the file as it is; taken,
// it is the launch's own (it may change its keys), and the next launch parses the entry again.
void tst_TQDesktopEntryCache::launchTakesTheKindsParse() {
    QFETCH(bool, changedBetween);
    QFETCH(QByteArray, exec);
    QFETCH(qint64, parses);
    TQDesktopEntryCache& cache = TQDesktopEntryCache::shared();
    const QString path = TQTestFiles::root() + QStringLiteral("/parse-") + QString::number(changedBetween) +
                         QStringLiteral(".desktop");
    QVERIFY(TQTestFiles::writeFile(path, "[Desktop Entry]\nType=Application\nExec=before\n"));
    const QByteArray name = QFile::encodeName(path);
    // Earlier rows have already raised the shared counter, so only the increase from here on is
    // meaningful.
    const qint64 before = cache.parseCount();
    // Three questions about the same unchanged file, the last for a key it lacks, must cost one
    // parse together.
    QCOMPARE(cache.mainGroupString(name, "Type"), std::optional<QString>(QStringLiteral("Application")));
    QCOMPARE(cache.mainGroupString(name, "Exec"), std::optional<QString>(QStringLiteral("before")));
    QCOMPARE(cache.mainGroupString(name, "Name"), std::nullopt);
    if (changedBetween) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The offset is where the command begins: 16 bytes for the group line, 17 for the Type
        // line and 5 for Exec= make 38.
        QVERIFY(file.seek(38));
        QCOMPARE(file.write("after!"), qint64(6));
        file.close();
        QVERIFY(touchLater(path));
    }
    // Read after any edit, so that what takeKeys is given describes the file as it is now.
    struct stat info {};
    QCOMPARE(::stat(name.constData(), &info), 0);
    GError* error = nullptr;
    GKeyFile* keys = cache.takeKeys(name, info, &error);
    QVERIFY(keys);
    g_autofree char* value = g_key_file_get_string(keys, "Desktop Entry", "Exec", nullptr);
    QCOMPARE(QByteArray(value), exec);
    // Unchanged, the parse made for the questions is handed over, giving 1; after the rewrite a
    // new one is needed, giving 2.
    QCOMPARE(cache.parseCount() - before, parses);
    // The taker changes its copy before freeing it. If the cache still held the same object, the
    // next taker would see this text.
    g_key_file_set_string(keys, "Desktop Entry", "Exec", "changed by its taker");
    g_key_file_free(keys);

    keys = cache.takeKeys(name, info, &error);
    QVERIFY(keys);
    g_autofree char* again = g_key_file_get_string(keys, "Desktop Entry", "Exec", nullptr);
    QCOMPARE(QByteArray(again), exec);
    // The kept parse is gone once taken, so the second take costs exactly one more, although the
    // file is the same.
    QCOMPARE(cache.parseCount() - before, parses + 1);
    g_key_file_free(keys);
}

QTEST_GUILESS_MAIN(tst_TQDesktopEntryCache)
#include "tst_TQDesktopEntryCache.moc"
