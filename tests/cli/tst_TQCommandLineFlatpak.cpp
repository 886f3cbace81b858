// SPDX-License-Identifier: GPL-3.0-or-later
// A real Flatpak application, built and installed in the test from a local repository (no network): its
// autostart entry as the Background portal writes it is recognised, imported, started and seen running;
// an entry left inside its sandbox is offered for import; an entry running the sandbox's files is invalid.

#include <csignal>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "TQCommandLineRunner.h"
#include "TQEngineTestFiles.h"
#include "support/TQTestFiles.h"

using namespace TQCommandLineRunner;

namespace {

// Builds a small Flatpak runtime and application, installs both for the user, and checks how the
// command line treats autostart entries that belong to the application. initTestCase does this
// once and in a fixed order: the runtime comes before the application, and each is exported to the
// repository before it is installed from there. init clears the store, the autostart folder and
// the applications' private folders but keeps the installation, which the tests share. Most of the
// checks read the command line's JSON; the last test also starts the application and finds its
// processes through /proc, the same search cleanup uses to kill them.
const QString Id = QStringLiteral("org.example.SunTray");
// Named as both runtime and SDK, in its own metadata and in build-init, so that a single build
// serves for both.
const QString Runtime = QStringLiteral("org.example.EmptyPlatform");

// Only puts the path together; the callers create what lies there.
QString build(const QString& name) {
    return TQTestFiles::root() + QStringLiteral("/flatpak-build/") + name;
}

bool flatpak(const QStringList& arguments) {
    QProcess process;
    // With both channels merged, the warning below shows flatpak's errors in place among its other
    // output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("flatpak"), arguments);
    // The exit code means something only after a normal exit, so the exit status is asked first. A
    // program that does not start, or needs more than a minute, counts as failed too.
    const bool done = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
                      process.exitCode() == 0;
    if (!done)
        qWarning().noquote() << "flatpak" << arguments.join(QLatin1Char(' ')) << process.readAll();
    return done;
}

// An entry as xdg-desktop-portal's Background portal writes it for an application asking to start at login.
QByteArray portalEntry() {
    // Name holds the application's id here, not its readable name. The tests rely on that
    // difference to see where the command line takes the name from.
    return "[Desktop Entry]\nType=Application\nName=" + Id.toUtf8() + "\nExec=flatpak run --command=tray " +
           Id.toUtf8() + " --background\nX-Flatpak=" + Id.toUtf8() + "\n";
}

// Returns an empty object when no entry has that file name, so the caller's comparisons fail on
// empty values.
QJsonObject entryNamed(const QJsonArray& entries, const QString& file) {
    for (const QJsonValue& entry : entries) {
        if (entry[QLatin1String("file")].toString() == file)
            return entry.toObject();
    }
    return {};
}

// The processes inside the application's sandbox, as its /.flatpak-info tells.
QList<qint64> sandboxProcesses() {
    QList<qint64> pids;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        // Names such as self or sys in /proc do not convert to a number and are passed over.
        const qint64 pid = name.toLongLong(&number);
        // /proc/<pid>/root leads to the root folder as that process sees it, and Flatpak places
        // .flatpak-info there for a sandboxed one. The newlines on both sides make the whole line
        // match, so an application whose id merely begins with this one is not counted.
        if (number && TQTestFiles::readFile(QStringLiteral("/proc/%1/root/.flatpak-info").arg(pid))
                          .contains(QByteArray("\nname=" + Id.toUtf8() + '\n')))
            pids.append(pid);
    }
    return pids;
}

} // namespace

class tst_TQCommandLineFlatpak : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void recognisesThePortalsEntry();
    void anEntryRunningTheSandboxsFilesIsInvalid();
    void offersAnEntryLeftInsideTheSandbox();
    void importedEntryIsStartedAndSeenRunning();
};

// A failed step here stops the whole test case, so the tests can count on a complete installation.
void tst_TQCommandLineFlatpak::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("flatpak")).isEmpty())
        QSKIP("flatpak is not installed (scripts/setup --tests installs it)");
    // The address names a socket that does not exist in the test's own folder, so flatpak cannot
    // reach the machine's system bus; the installation steps all work with --user.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", QFile::encodeName(QStringLiteral("unix:path=") + TQTestFiles::root() +
                                                         QStringLiteral("/no-system-bus")));
    // A runtime with nothing in it: the application's program needs no library.
    QVERIFY(TQTestFiles::writeFile(build(QStringLiteral("runtime/metadata")),
                                   "[Runtime]\nname=" + Runtime.toUtf8() + "\nruntime=" + Runtime.toUtf8() +
                                       "/x86_64/1\nsdk=" + Runtime.toUtf8() + "/x86_64/1\n"));
    // flatpak takes a folder with files/ for a build and exports a runtime's usr/.
    QVERIFY(QDir().mkpath(build(QStringLiteral("runtime/files"))));
    QVERIFY(QDir().mkpath(build(QStringLiteral("runtime/usr/bin"))));
    // Takes both exports and is also the only remote, so the installs need no network.
    const QString repository = build(QStringLiteral("repository"));
    // The branch 1 has to agree with the /x86_64/1 in the metadata above and with the last
    // argument of build-init below.
    QVERIFY(flatpak({QStringLiteral("build-export"), QStringLiteral("--runtime"), repository,
                     build(QStringLiteral("runtime")), QStringLiteral("1")}));
    QVERIFY(
        flatpak({QStringLiteral("--user"), QStringLiteral("remote-add"), QStringLiteral("--no-gpg-verify"),
                 QStringLiteral("local"), QUrl::fromLocalFile(repository).toString()}));
    // Nobody is there to answer a question, and waiting for an answer would use up the time limit
    // in flatpak().
    QVERIFY(flatpak({QStringLiteral("--user"), QStringLiteral("install"), QStringLiteral("-y"),
                     QStringLiteral("--noninteractive"), QStringLiteral("local"), Runtime}));
    const QString app = build(QStringLiteral("app"));
    // The runtime's name appears twice because build-init expects the SDK first and then the
    // runtime.
    QVERIFY(flatpak({QStringLiteral("build-init"), app, Id, Runtime, Runtime, QStringLiteral("1")}));
    // QFile::copy does not create missing folders, so the target folder has to exist first.
    QVERIFY(QDir().mkpath(app + QStringLiteral("/files/bin")));
    // The copy keeps the file's permissions, so it can still be executed. Its new name, tray, is
    // what --command and the Exec lines call.
    QVERIFY(QFile::copy(QStringLiteral(DAWNLY_FLATPAK_TRAY), app + QStringLiteral("/files/bin/tray")));
    // build-finish exports only desktop files named after the application's id, so the file name
    // matters. This is also the one place where the name Sun Tray is written.
    QVERIFY(TQTestFiles::writeFile(
        app + QStringLiteral("/files/share/applications/") + Id + QStringLiteral(".desktop"),
        "[Desktop Entry]\nType=Application\nName=Sun Tray\nIcon=" + Id.toUtf8() + "\nExec=tray\n"));
    // Has to follow the copying, because it collects the files to export from the build as it
    // stands, and build-export takes only a finished build.
    QVERIFY(flatpak({QStringLiteral("build-finish"), app, QStringLiteral("--command=tray")}));
    QVERIFY(flatpak({QStringLiteral("build-export"), repository, app}));
    QVERIFY(flatpak({QStringLiteral("--user"), QStringLiteral("install"), QStringLiteral("-y"),
                     QStringLiteral("--noninteractive"), QStringLiteral("local"), Id}));
}

void tst_TQCommandLineFlatpak::init() {
    QDir(supportFolder()).removeRecursively();
    QDir(TQEngineTestFiles::autostartFolder()).removeRecursively();
    // Flatpak keeps each application's private files here. An entry left by one test would
    // otherwise be offered for import in the next.
    QDir(QDir::homePath() + QStringLiteral("/.var/app")).removeRecursively();
}

// Also runs after a failed test, so a process that is still alive does not carry over into a test
// that expects none.
void tst_TQCommandLineFlatpak::cleanup() {
    // The application's processes this test started, by pid.
    for (const qint64 pid : sandboxProcesses())
        ::kill(pid_t(pid), SIGKILL);
}

void tst_TQCommandLineFlatpak::recognisesThePortalsEntry() {
    QVERIFY(TQTestFiles::writeFile(TQEngineTestFiles::autostartFolder() + QLatin1Char('/') + Id +
                                       QStringLiteral(".desktop"),
                                   portalEntry()));
    const QJsonArray entries = dawnly({QStringLiteral("system"), QStringLiteral("--json")})
                                   .json()[QLatin1String("entries")]
                                   .toArray();
    const QJsonObject entry = entryNamed(entries, Id + QStringLiteral(".desktop"));
    // The entry itself gives the id as its name, so Sun Tray can only come from the installed
    // application's desktop file.
    QCOMPARE(entry.value(QLatin1String("name")).toString(), QStringLiteral("Sun Tray"));
    QCOMPARE(entry.value(QLatin1String("class")).toString(), QStringLiteral("new"));
}

// The path /app exists only in the view from inside a sandbox, so a session that starts this entry
// on the host would find no such program.
void tst_TQCommandLineFlatpak::anEntryRunningTheSandboxsFilesIsInvalid() {
    QVERIFY(TQTestFiles::writeFile(TQEngineTestFiles::autostartFolder() + QStringLiteral("/inside.desktop"),
                                   "[Desktop Entry]\nType=Application\nName=Inside\nExec=/app/bin/tray\n"));
    const QJsonArray entries = dawnly({QStringLiteral("system"), QStringLiteral("--json")})
                                   .json()[QLatin1String("entries")]
                                   .toArray();
    const QJsonObject entry = entryNamed(entries, QStringLiteral("inside.desktop"));
    QCOMPARE(entry.value(QLatin1String("class")).toString(), QStringLiteral("invalid"));
    QCOMPARE(entry.value(QLatin1String("reason")).toString(),
             QStringLiteral("its program /app/bin/tray lies inside an application's sandbox"));
}

void tst_TQCommandLineFlatpak::offersAnEntryLeftInsideTheSandbox() {
    // What the application writes for itself inside its sandbox: its own config folder, its own files.
    const QString inside = QDir::homePath() + QStringLiteral("/.var/app/") + Id +
                           QStringLiteral("/config/autostart/tray.desktop");
    // Kept in a variable so that the file can be compared byte for byte after the import.
    const QByteArray body =
        "[Desktop Entry]\nType=Application\nName=" + Id.toUtf8() + "\nExec=/app/bin/tray\n";
    QVERIFY(TQTestFiles::writeFile(inside, body));
    // These entries come in a list of their own, apart from entries, which holds what lies in the
    // session's autostart folder.
    const QJsonArray stranded = dawnly({QStringLiteral("system"), QStringLiteral("--json")})
                                    .json()[QLatin1String("stranded")]
                                    .toArray();
    const QJsonObject entry = entryNamed(stranded, QStringLiteral("tray.desktop"));
    QCOMPARE(entry.value(QLatin1String("path")).toString(), inside);
    QCOMPARE(entry.value(QLatin1String("name")).toString(), QStringLiteral("Sun Tray"));
    QCOMPARE(entry.value(QLatin1String("class")).toString(), QStringLiteral("stranded"));
    QCOMPARE(entry.value(QLatin1String("reason")).toString(), QStringLiteral("flatpak"));
    QCOMPARE(entry.value(QLatin1String("detail")).toString(), Id);
    // The desktop file that Flatpak exports to the host. An import has to store this one, because
    // the entry's own Exec works only inside the sandbox.
    const QString exported = qEnvironmentVariable("XDG_DATA_HOME") +
                             QStringLiteral("/flatpak/exports/share/applications/") + Id +
                             QStringLiteral(".desktop");
    QCOMPARE(entry.value(QLatin1String("target")).toString(), exported);
    QVERIFY(dawnly({QStringLiteral("system")})
                .out.contains(QStringLiteral("inside the Flatpak sandbox of ") + Id));

    // Names the entry by its file name, while the test below imports by the displayed name.
    const Result imported =
        dawnly({QStringLiteral("system"), QStringLiteral("--import"), QStringLiteral("tray.desktop")});
    QCOMPARE(imported.status, 0);
    const QJsonArray items = dawnly({QStringLiteral("list"), QStringLiteral("--json")}).json().toArray();
    // Exactly one item, so the stranded entry and the exported file it leads to were not both
    // stored.
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.at(0)[QLatin1String("path")].toString(), exported);
    // Nothing inside the sandbox is changed, and nothing is written for the session.
    QCOMPARE(TQTestFiles::readFile(inside), body);
    QVERIFY(!QFileInfo::exists(TQEngineTestFiles::autostartFolder() + QStringLiteral("/tray.desktop")));
    // Imported, it is no longer offered.
    const QJsonObject after = entryNamed(dawnly({QStringLiteral("system"), QStringLiteral("--json")})
                                             .json()[QLatin1String("stranded")]
                                             .toArray(),
                                         QStringLiteral("tray.desktop"));
    // The entry stays in the stranded list after the import, since its file is still there; only
    // its class and reason change, and it can no longer be taken over.
    QCOMPARE(after.value(QLatin1String("class")).toString(), QStringLiteral("started-by-dawnly"));
    QCOMPARE(after.value(QLatin1String("reason")).toString(), QStringLiteral("imported"));
    QCOMPARE(after.value(QLatin1String("canTakeOver")).toBool(), false);
}

void tst_TQCommandLineFlatpak::importedEntryIsStartedAndSeenRunning() {
    const QString file =
        TQEngineTestFiles::autostartFolder() + QLatin1Char('/') + Id + QStringLiteral(".desktop");
    QVERIFY(TQTestFiles::writeFile(file, portalEntry()));
    QCOMPARE(
        dawnly({QStringLiteral("system"), QStringLiteral("--import"), QStringLiteral("Sun Tray")}).status, 0);
    // Unlike the entry inside the sandbox, this one lies where the session looks, so the import
    // has to hide it or the application would be started twice.
    QVERIFY(TQTestFiles::readFile(file).contains("\nHidden=true"));
    // Without this check, a process left from earlier would satisfy the wait below even if run had
    // started nothing.
    QCOMPARE(sandboxProcesses(), QList<qint64>());
    QCOMPARE(dawnly({QStringLiteral("run")}).status, 0);
    // The sandbox may take a moment to come up after run has returned, so the search is repeated
    // for up to 15 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!sandboxProcesses().isEmpty(), 15000);
    // Whoever started it, the running check finds it inside its sandbox.
    const QJsonArray checked =
        dawnly({QStringLiteral("check"), QStringLiteral("--json")}).json()[QLatin1String("items")].toArray();
    QCOMPARE(checked.size(), 1);
    // False because the application is already running, not because the item is switched off; the
    // reason checked next tells the two apart.
    QCOMPARE(checked.at(0)[QLatin1String("opens")].toBool(), false);
    QCOMPARE(checked.at(0)[QLatin1String("reason")].toString(), QStringLiteral("already-running"));
}

// Starts without a graphical session, as the tests only run programs and read files.
QTEST_GUILESS_MAIN(tst_TQCommandLineFlatpak)
#include "tst_TQCommandLineFlatpak.moc"
