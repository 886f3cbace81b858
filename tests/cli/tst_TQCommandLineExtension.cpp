// SPDX-License-Identifier: GPL-3.0-or-later
// `dawnly extension`: installing Dawnly's GNOME Shell extension for the user, the way GNOME Shell finds its
// extensions (the files in the user's extensions folder, its name among the shell's enabled extensions), and
// taking it away again without touching the user's other extensions. The shell's settings are kept in a
// key file of the test's own home, read through the real schema of the installed GNOME Shell.

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "TQCommandLineRunner.h"

using namespace TQCommandLineRunner;

// Runs the extension command and checks its exit status and text, the files in the extension's
// folder and the two extension lists in GNOME Shell's settings. initTestCase has to come first,
// because it points GSettings at the installed schemas and the key file backend for the processes
// started later. Before each test, init restores one starting point: no folder, a foreign
// extension enabled, and Dawnly's name in the disabled list next to another one. The tests then
// read the outcome through gsettings() and folder(), so the command's own report is checked
// against what is really there.
class tst_TQCommandLineExtension : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void enableInstallsAndKeepsOtherExtensions();
    void disableRemovesOnlyDawnly();
    void enableThatCannotWriteChangesNothing();
    void withoutGnomeShellSaysSo();
    void unknownActionIsUsageError();

private:
    static QString gsettings(const QStringList& arguments);
    static QString folder();
};

namespace {

// GSettings loads the compiled schemas from this folder; the XML file looked for in initTestCase
// only tells whether GNOME Shell is installed.
const QString Schemas = QStringLiteral("/usr/share/glib-2.0/schemas");

} // namespace

void tst_TQCommandLineExtension::initTestCase() {
    // A skip here, in initTestCase, skips the whole test case and not just one function.
    if (!QFile::exists(Schemas + QStringLiteral("/org.gnome.shell.gschema.xml")))
        QSKIP("GNOME Shell is not installed: its settings schema is missing");
    qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(Schemas));
    // With this backend, settings go to a plain file in the user's config folder instead of dconf,
    // so one process sees what an earlier one wrote without any service running.
    qputenv("GSETTINGS_BACKEND", "keyfile");
}

void tst_TQCommandLineExtension::init() {
    // Removing a folder that does not exist counts as success, so the first test needs no special
    // case.
    QDir(folder()).removeRecursively();
    // The foreign name is what shows that enable adds to the list and that disable takes out one
    // name instead of clearing it.
    gsettings({QStringLiteral("set"), QStringLiteral("org.gnome.shell"), QStringLiteral("enabled-extensions"),
               QStringLiteral("['other@example.org']")});
    // GNOME Shell lets this list win over the enabled one, so enable has to take Dawnly's name out
    // here as well as add it there.
    gsettings({QStringLiteral("set"), QStringLiteral("org.gnome.shell"),
               QStringLiteral("disabled-extensions"),
               QStringLiteral("['dawnly@dawnly.org', 'old@example.org']")});
}

QString tst_TQCommandLineExtension::gsettings(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("gsettings"), arguments);
    // A program that does not start, one that takes over ten seconds and one with a non-zero exit
    // code all return a text that equals no expected list, so the caller's QCOMPARE fails and
    // prints the reason.
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QStringLiteral("(gsettings failed: %1)")
            .arg(QString::fromUtf8(process.readAllStandardError()));
    // gsettings ends its output with a newline; without the trim no comparison with a list would
    // match.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString tst_TQCommandLineExtension::folder() {
    // XDG_DATA_HOME has to be set: if it were empty, the path would start at /gnome-shell in the
    // root of the file system, and init removes whatever this path names.
    return qEnvironmentVariable("XDG_DATA_HOME") +
           QStringLiteral("/gnome-shell/extensions/dawnly@dawnly.org");
}

void tst_TQCommandLineExtension::enableInstallsAndKeepsOtherExtensions() {
    const Result before = dawnly({QStringLiteral("extension"), QStringLiteral("--json")});
    QCOMPARE(before.status, 0);
    QCOMPARE(before.json()[QLatin1String("state")].toString(), QStringLiteral("not-installed"));

    const Result enabled = dawnly({QStringLiteral("extension"), QStringLiteral("enable")});
    QCOMPARE(enabled.status, 0);
    QVERIFY2(enabled.out.contains(QLatin1String("GNOME Shell loads it at your next login")),
             qPrintable(enabled.out));
    // Installed files are compared byte for byte with those in the source tree, so a changed or
    // cut-off copy fails.
    for (const QString& name : {QStringLiteral("metadata.json"), QStringLiteral("extension.js")}) {
        QFile installed(folder() + u'/' + name);
        QFile shipped(QStringLiteral(DAWNLY_SOURCE_DIR "/resources/gnome-shell/dawnly@dawnly.org/") + name);
        QVERIFY(installed.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
        QCOMPARE(installed.readAll(), shipped.readAll());
    }
    // The comparison is on the printed text, so order counts: Dawnly's name has to come after the
    // one already there.
    QCOMPARE(gsettings({QStringLiteral("get"), QStringLiteral("org.gnome.shell"),
                        QStringLiteral("enabled-extensions")}),
             QStringLiteral("['other@example.org', 'dawnly@dawnly.org']"));
    // Turned off by the user once, it is on again now that the user asked for it.
    QCOMPARE(gsettings({QStringLiteral("get"), QStringLiteral("org.gnome.shell"),
                        QStringLiteral("disabled-extensions")}),
             QStringLiteral("['old@example.org']"));
    // Files and settings are in place now, but a shell loads a new extension only at login, hence
    // a third state between not installed and running.
    const Result after = dawnly({QStringLiteral("extension"), QStringLiteral("--json")});
    QCOMPARE(after.json()[QLatin1String("state")].toString(), QStringLiteral("waiting-for-login"));
    QCOMPARE(after.json()[QLatin1String("folder")].toString(), folder());
}

void tst_TQCommandLineExtension::disableRemovesOnlyDawnly() {
    // init leaves nothing installed, so the test has to enable first to have something to take
    // away.
    QCOMPARE(dawnly({QStringLiteral("extension"), QStringLiteral("enable")}).status, 0);
    const Result disabled = dawnly({QStringLiteral("extension"), QStringLiteral("disable")});
    QCOMPARE(disabled.status, 0);
    QVERIFY(!QFileInfo::exists(folder()));
    QCOMPARE(gsettings({QStringLiteral("get"), QStringLiteral("org.gnome.shell"),
                        QStringLiteral("enabled-extensions")}),
             QStringLiteral("['other@example.org']"));
    QCOMPARE(dawnly({QStringLiteral("extension"), QStringLiteral("--json")}).json()[QLatin1String("state")],
             QStringLiteral("not-installed"));
}

// A file where the extension's folder belongs: the command fails, says why, and the shell's settings stay.
void tst_TQCommandLineExtension::enableThatCannotWriteChangesNothing() {
    // init removes only the last folder of the path; its parent may not exist yet, and the
    // blocking file could not be created without it.
    QVERIFY(QDir().mkpath(QFileInfo(folder()).path()));
    QFile blocker(folder());
    // Opening for writing creates the empty file, and no folder can be made under a name a file
    // already has.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Result enabled = dawnly({QStringLiteral("extension"), QStringLiteral("enable")});
    // Removed before the first check, because a failing QCOMPARE leaves the function at once, and
    // init removes folders, not a file of that name.
    QFile::remove(folder());
    QCOMPARE(enabled.status, 1);
    QVERIFY2(enabled.err.contains(folder()), qPrintable(enabled.err));
    // If the command wrote the settings before the files and did not undo it, Dawnly's name would
    // show up here.
    QCOMPARE(gsettings({QStringLiteral("get"), QStringLiteral("org.gnome.shell"),
                        QStringLiteral("enabled-extensions")}),
             QStringLiteral("['other@example.org']"));
}

void tst_TQCommandLineExtension::withoutGnomeShellSaysSo() {
    const QByteArray schemas = qgetenv("GSETTINGS_SCHEMA_DIR");
    qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(qEnvironmentVariable("HOME")));
    const Result enabled = dawnly({QStringLiteral("extension"), QStringLiteral("enable")});
    const Result state = dawnly({QStringLiteral("extension")});
    // Restored ahead of the checks, since a failing one returns early and the next init needs the
    // real schemas for its gsettings calls.
    qputenv("GSETTINGS_SCHEMA_DIR", schemas);
    QCOMPARE(enabled.status, 1);
    QVERIFY2(enabled.err.contains(QLatin1String("GNOME Shell is not installed.")), qPrintable(enabled.err));
    QVERIFY(!QFileInfo::exists(folder()));
    // Asking for the state succeeds even without GNOME Shell; only the request to change something
    // fails.
    QCOMPARE(state.status, 0);
    QVERIFY2(state.out.contains(QLatin1String("the extension is only for GNOME")), qPrintable(state.out));
}

void tst_TQCommandLineExtension::unknownActionIsUsageError() {
    const Result result = dawnly({QStringLiteral("extension"), QStringLiteral("install")});
    // Status 2 stands for a wrong call, apart from the 1 that the tests above expect when a valid
    // action could not be done.
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains(QLatin1String("Unknown action \"install\"")), qPrintable(result.err));
}

QTEST_GUILESS_MAIN(tst_TQCommandLineExtension)
#include "tst_TQCommandLineExtension.moc"
