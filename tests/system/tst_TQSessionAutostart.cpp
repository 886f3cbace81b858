// SPDX-License-Identifier: GPL-3.0-or-later
// The session's own autostart entries as the login report lists them, judged against two real readers of
// the same folders: dex -a (dry run) and systemd's autostart generator with its start conditions.

#include <QDir>
#include <QFile>
#include <QTest>

#include "support/TQAutostartReaders.h"
#include "support/TQTestFiles.h"
#include "system/TQSessionAutostart.h"

namespace {

// Entries in initTestCase spell this name out as X-Test in their OnlyShowIn and NotShowIn keys, so
// both places must change together.
const QString Desktop = QStringLiteral("X-Test");

// XDG_CONFIG_HOME is read on each call and must be set beforehand; with it empty the path would
// become /autostart at the file system root.
QString userFolder() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart");
}

// This must stay the autostart folder below the path given in XDG_CONFIG_DIRS, or the system
// entries would be written where no reader looks.
QString systemFolder() {
    return TQTestFiles::root() + QStringLiteral("/xdg/autostart");
}

// The extra lines land after Exec in the same group, so each has to bring its own newline. With no
// extra the entry has nothing that keeps it from starting.
QByteArray entry(const QByteArray& name, const QByteArray& extra) {
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=true\n" + extra;
}

// The outside readers get the same desktop name and system folder that initTestCase puts into this
// process, so both sides judge the same files by the same rules.
QProcessEnvironment environment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), Desktop);
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), TQTestFiles::root() + QStringLiteral("/xdg"));
    return env;
}

} // namespace

// One set of entry files is written and listed once, then judged three ways: against a fixed table
// of reasons, against dex and against systemd's generator. The last two skip when their program is
// absent, so the table is the part that does not depend on installed tools.
class tst_TQSessionAutostart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void decisions_data();
    void decisions();
    void agreesWithDex();
    void agreesWithSystemdGenerator();

private:
    // Filled once by initTestCase and only read by the tests, which can therefore run in any
    // order.
    QList<TQSessionAutostart::Entry> m_entries;
};

// The entry list is taken without arguments, so the environment and the files have to be in place
// before the call. The file over.desktop exists in both folders: the user's copy is hidden while
// the system's copy alone would start.
void tst_TQSessionAutostart::initTestCase() {
    qputenv("XDG_CURRENT_DESKTOP", Desktop.toUtf8());
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(TQTestFiles::root() + QStringLiteral("/xdg")));
    const QList<std::tuple<QString, QByteArray, QByteArray>> files{
        {userFolder(), "plain.desktop", entry("Plain", "")},
        {userFolder(), "hidden.desktop", entry("Hidden", "Hidden=true\n")},
        {userFolder(), "only.desktop", entry("Only", "OnlyShowIn=KDE;\n")},
        {userFolder(), "onlyhere.desktop", entry("Only here", "OnlyShowIn=KDE;X-Test;\n")},
        {userFolder(), "not.desktop", entry("Not", "NotShowIn=X-Test;\n")},
        {userFolder(), "try.desktop", entry("Try", "TryExec=no-such-program-39\n")},
        {userFolder(), "tryfound.desktop", entry("Try found", "TryExec=sh\n")},
        {userFolder(), "over.desktop", entry("Over", "Hidden=true\n")},
        {systemFolder(), "over.desktop", entry("Over", "")},
        {systemFolder(), "system.desktop", entry("System", "")},
        {systemFolder(), "systemonly.desktop", entry("System only", "OnlyShowIn=GNOME;\n")},
    };
    // A failed write leaves the function here, and Qt Test then runs none of the test functions,
    // so no decision is judged on half the files.
    for (const auto& [folder, name, content] : files)
        QVERIFY(TQTestFiles::writeFile(folder + QLatin1Char('/') + QString::fromLatin1(name), content));
    m_entries = TQSessionAutostart::entries();
}

// An empty reason stands for an entry that starts. For example, only.desktop lists just KDE while
// the desktop is X-Test, so it is held back with only-show-in; onlyhere.desktop lists both, and
// one match is enough.
void tst_TQSessionAutostart::decisions_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("plain") << "plain.desktop" << userFolder() << "";
    QTest::newRow("hidden") << "hidden.desktop" << userFolder() << "hidden";
    QTest::newRow("only another desktop") << "only.desktop" << userFolder() << "only-show-in";
    QTest::newRow("only this desktop among others") << "onlyhere.desktop" << userFolder() << "";
    QTest::newRow("not this desktop") << "not.desktop" << userFolder() << "not-show-in";
    QTest::newRow("TryExec missing") << "try.desktop" << userFolder() << "try-exec";
    QTest::newRow("TryExec found") << "tryfound.desktop" << userFolder() << "";
    QTest::newRow("a user entry hides the system one") << "over.desktop" << userFolder() << "hidden";
    QTest::newRow("system entry") << "system.desktop" << systemFolder() << "";
    QTest::newRow("system entry for another desktop")
        << "systemonly.desktop" << systemFolder() << "only-show-in";
}

void tst_TQSessionAutostart::decisions() {
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    const auto found = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                    [&](const TQSessionAutostart::Entry& e) { return e.fileName == file; });
    // This has to come before the iterator is dereferenced, since a file missing from the list
    // gives cend().
    QVERIFY(found != m_entries.cend());
    QCOMPARE(found->path, folder + QLatin1Char('/') + file);
    QCOMPARE(found->reason, reason);
    // Decision and reason must agree in both directions: an entry that starts has no reason, and
    // one held back names one.
    QCOMPARE(found->decision == TQSessionAutostart::Decision::Starts, reason.isEmpty());
    // Only over.desktop may have overrides. For plain.desktop both sides are true, for
    // over.desktop both are false.
    QCOMPARE(found->overrides.isEmpty(), file != QStringLiteral("over.desktop"));
    // One entry per file name: the system entry of the same name is not listed on its own.
    QCOMPARE(std::count_if(m_entries.cbegin(), m_entries.cend(),
                           [&](const TQSessionAutostart::Entry& e) { return e.fileName == file; }),
             1);
}

void tst_TQSessionAutostart::agreesWithDex() {
    QString log;
    const std::optional<QStringList> started = TQAutostartReaders::dexStarts(environment(), &log);
    if (!started)
        QSKIP("dex is not installed (scripts/setup --tests installs it)");
    // The log must show that dex really ran dry before its list is compared.
    QVERIFY2(log.contains(QStringLiteral("Dry run")), qPrintable(log));
    for (const TQSessionAutostart::Entry& e : std::as_const(m_entries)) {
        // Comparing two truth values checks both directions: plain.desktop must be among the paths
        // dex would start, and hidden.desktop must not be.
        QVERIFY2(started->contains(e.path) == (e.decision == TQSessionAutostart::Decision::Starts),
                 qPrintable(e.fileName + QStringLiteral(": ") + e.reason + QLatin1Char('\n') + log));
    }
}

// The generator writes a unit for each entry it may start, with the desktop check as the unit's start
// condition, which is run as the session manager would run it.
void tst_TQSessionAutostart::agreesWithSystemdGenerator() {
    QStringList names;
    for (const TQSessionAutostart::Entry& e : std::as_const(m_entries))
        names.append(e.fileName);
    QString log;
    const std::optional<QStringList> started = TQAutostartReaders::generatorStarts(
        environment(), TQTestFiles::root() + QStringLiteral("/units"), names, &log);
    if (!started)
        QSKIP("systemd's autostart generator is not installed");
    for (const TQSessionAutostart::Entry& e : std::as_const(m_entries)) {
        // The generator's answer is in file names, not paths as with dex. That is enough because
        // the list holds one entry per file name.
        QVERIFY2(started->contains(e.fileName) == (e.decision == TQSessionAutostart::Decision::Starts),
                 qPrintable(e.fileName + QStringLiteral(": ") + e.reason + QLatin1Char('\n') + log));
    }
}

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_TQSessionAutostart)
#include "tst_TQSessionAutostart.moc"
