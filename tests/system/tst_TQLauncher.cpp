// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <pthread.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include "support/TQCapturingLogSink.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "system/TQHiddenLaunchWatcher.h"
#include "system/TQLauncher.h"

namespace {

// A program path with every character that needs quoting in an Exec line.
QString oddFolderName() {
    // The slash makes this two nested folders. The dollar sign and the backslash come from the
    // program name that initTestCase() appends.
    return QStringLiteral("My Apps/it's \"x\" `y`");
}

// An Exec value is unescaped twice, first as a key file string and then by the quoting rules of
// Exec, so each escape is written for both passes. The program name rec$or\d becomes
// rec\\$or\\\\d: the first pass leaves rec\$or\\d, the second rec$or\d.
QString escapedForExec(QString path) {
    // Backslashes go first: the loop below adds backslashes of its own, which must not be doubled
    // again.
    path.replace(u'\\', QStringLiteral("\\\\\\\\"));
    for (const QChar reserved : {u'"', u'`', u'$'})
        path.replace(reserved, QStringLiteral("\\\\") + reserved);
    // The quotes keep spaces and the apostrophe inside one argument, which is why neither is
    // escaped above.
    return u'"' + path + u'"';
}

// QFile::copy() refuses a target that exists, so a target path works once per test folder.
bool copyExecutable(const QString& from, const QString& to) {
    // The result is not checked here: without the folder, the copy below fails and the caller sees
    // false.
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(from, to) &&
           QFile::setPermissions(to,
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The pids and states of this process's children, as "pid state".
QStringList childrenOfThisProcess(qint64 except) {
    // A child that has ended but was not waited for stays in /proc as a zombie, with state Z. An
    // empty list therefore means that the children were reaped, not merely that they ended.
    QStringList children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        // /proc also holds folders that are no processes, and the listing includes "." and "..":
        // only names that start with a digit are pids.
        if (!entry.front().isDigit() || entry.toLongLong() == except)
            continue;
        const QByteArray stat = TQTestFiles::readFile(QStringLiteral("/proc/%1/stat").arg(entry));
        // pid (comm) state ppid ...: the name can hold spaces, so read after its last ')'.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        // From "42 (a b) S 7 ..." the fields start with "S" and "7", the state and the parent's
        // pid. A process that ended since the listing can read as empty, which splits into a
        // single field and is skipped.
        if (fields.size() > 1 && fields[1].toLongLong() == getpid())
            children.append(entry + u' ' + QString::fromLatin1(fields[0]));
    }
    return children;
}

} // namespace

// The tests open items that lead to the recorder program, under several names, and compare what it
// wrote about its own process with what the launcher promised. The environment is the channel:
// this process sets variables, the launched programs inherit them, and DAWNLY_RECORD_DIR tells
// them where to write.
class tst_TQLauncher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test runs this before each test function and again for each data row, so every row has a
    // record folder of its own.
    void init();
    void cleanupTestCase();

    void desktopEntryIsSpawnedDirectly_data();
    void desktopEntryIsSpawnedDirectly();
    void executableIsSpawnedDirectly_data();
    void executableIsSpawnedDirectly();
    void terminalEntryGoesThroughGio();
    void entryIsTakenAsGioTakesIt_data();
    void entryIsTakenAsGioTakesIt();
    void documentOpensWithDefaultApplication();
    void failureGivesStatusAndMessage_data();
    void failureGivesStatusAndMessage();
    void everyChildIsReaped();
    void hiddenWithoutDisplayOpensNormally();
    void outputGoesToTheJournal();

private:
    QString writeEntry(const QString& name, const QString& body);
    QList<TQLaunchRecord> waitForRecords(int count);
    void verifyInherited(const TQLaunchRecord& record);
    void verifyDetached(const TQLaunchRecord& record, const QString& item, bool spawnedDirectly);

    // One launcher serves all tests, so whatever it keeps between launches carries over from one
    // test to the next.
    TQLauncher m_launcher;
    QString m_root;
    QString m_records;
    QString m_oddProgram;
    QString m_bin;
    // Open from initTestCase() to cleanupTestCase(), so that every launch in between could leak
    // it.
    int m_leakedDescriptor = -1;
    int m_recordFolders = 0;
};

// The environment, the signal state and the open descriptor set up here stay in force for all
// tests. The checks in verifyInherited() and verifyDetached() mean something only because of them.
void tst_TQLauncher::initTestCase() {
    m_root = TQTestFiles::root() + QStringLiteral("/launcher");
    m_bin = m_root + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(m_bin));
    m_oddProgram = m_root + u'/' + oddFolderName() + QStringLiteral("/rec$or\\d");
    QVERIFY(copyExecutable(TQLaunchRecord::recorderPath(), m_oddProgram));
    // Gives the recorder a bare name for the row that starts a program found through PATH.
    QVERIFY(QFile::link(TQLaunchRecord::recorderPath(), m_bin + QStringLiteral("/launch-recorder")));
    // The terminal GIO looks for: the recorder again, which shows how it was called.
    QVERIFY(QFile::link(TQLaunchRecord::recorderPath(), m_bin + QStringLiteral("/rxvt")));
    // Our folder comes first, so these two names resolve to the recorder even where programs of
    // the same name are installed.
    qputenv("PATH", QFile::encodeName(m_bin) + ':' + qgetenv("PATH"));
    qputenv("DAWNLY_TEST_MARKER", "inherited");
    // As if Dawnly itself had been started from its entry: children must not claim that entry.
    qputenv("GIO_LAUNCHED_DESKTOP_FILE", "/somewhere/dawnly.desktop");
    // With our own pid beside it the claim is valid for this process. A child that merely
    // inherited the pair would show this path, and the tests compare against that.
    qputenv("GIO_LAUNCHED_DESKTOP_FILE_PID", QByteArray::number(getpid()));
    // As if Dawnly had been started as an item of another run: that item is not its children's.
    qputenv("DAWNLY_LAUNCHED_ITEM", "/somewhere/else/dawnly");
    // verifyDetached() expects the launcher to replace this pid in programs it spawns itself and
    // to remove it from those that GIO spawns.
    qputenv("DAWNLY_LAUNCHED_ITEM_PID", QByteArray::number(getpid()));
    // Signals as Dawnly's own are: SIGPIPE ignored, handlers of its own, a signal blocked on the launching
    // thread; and one more ignored signal, which a program inherits as posix_spawn leaves it.
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGUSR1, [](int) {});
    ::signal(SIGUSR2, SIG_IGN);
    // A blocked signal stays blocked across fork and exec, so without a reset the launched program
    // would start with SIGWINCH blocked.
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGWINCH);
    // pthread_sigmask() returns the error number itself and does not set errno.
    QCOMPARE(pthread_sigmask(SIG_BLOCK, &blocked, nullptr), 0);
    // A descriptor without close-on-exec, which no child may inherit.
    m_leakedDescriptor = ::open("/dev/null", O_RDONLY);
    // Descriptors 0 to 2 are the standard streams, which a launch replaces anyway. Only a higher
    // number can show a leak.
    QVERIFY(m_leakedDescriptor > 2);

    // A document type of our own with its default application, in the private XDG folders.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // The glob ties the file ending to the type, so the test document is recognised by its name
    // alone.
    QVERIFY(TQTestFiles::writeFile(dataHome + QStringLiteral("/mime/packages/dawnly-test.xml"),
                                   R"(<?xml version="1.0"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="text/x-dawnly-note"><comment>Note</comment><glob pattern="*.dawnlynote"/></mime-type>
</mime-info>
)"));
    // GIO reads the compiled database and not the package file, so this has to run after the
    // package is written and before a document is opened.
    QCOMPARE(QProcess::execute(QStringLiteral("update-mime-database"), {dataHome + QStringLiteral("/mime")}),
             0);
    // The --view argument shows in the record that the program was started through this entry, and
    // %f is where the document's path goes.
    QVERIFY(TQTestFiles::writeFile(dataHome + QStringLiteral("/applications/note-viewer.desktop"),
                                   "[Desktop Entry]\nType=Application\nName=Note viewer\nExec=" +
                                       QFile::encodeName(TQLaunchRecord::recorderPath()) +
                                       " --view %f\nMimeType=text/x-dawnly-note;\n"));
    // Names the viewer as the default explicitly, so the choice does not rest on the MimeType line
    // alone.
    QVERIFY(TQTestFiles::writeFile(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list"),
                                   "[Default Applications]\ntext/x-dawnly-note=note-viewer.desktop\n"));
}

void tst_TQLauncher::init() {
    // A program that writes late, after its test has ended, does so in the old folder and cannot
    // raise the count of the next test.
    m_records = m_root + QStringLiteral("/records-%1").arg(++m_recordFolders);
    QVERIFY(QDir().mkpath(m_records));
    // Set in this process because the launched programs inherit it; a launch made before this line
    // would record into the previous folder.
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(m_records));
}

void tst_TQLauncher::cleanupTestCase() {
    ::close(m_leakedDescriptor);
}

// The body follows a fixed head, so a test can override a key by repeating it: in a GLib key file
// the later of two equal keys counts, which is how the link entry gets its type. The name is the
// text that %c stands for. Returns a null string when the file cannot be written.
QString tst_TQLauncher::writeEntry(const QString& name, const QString& body) {
    const QString path = m_root + QStringLiteral("/entries/") + name + QStringLiteral(".desktop");
    const QString content = QStringLiteral("[Desktop Entry]\nType=Application\nName=Rec Name\n") + body;
    return TQTestFiles::writeFile(path, content.toUtf8()) ? path : QString();
}

// Returns as soon as there are `count` records, or after 20 seconds with those there are. The
// caller must compare the size itself, and a surplus record that arrives later goes unnoticed.
QList<TQLaunchRecord> tst_TQLauncher::waitForRecords(int count) {
    QElapsedTimer timer;
    timer.start();
    QList<TQLaunchRecord> records = TQLaunchRecord::readAll(m_records);
    while (records.size() < count && timer.elapsed() < 20000) {
        // qWait() keeps the event loop running, so work that the launch left to it goes on while
        // we poll.
        QTest::qWait(10);
        records = TQLaunchRecord::readAll(m_records);
    }
    return records;
}

// A failing QCOMPARE leaves only this helper. The test is marked as failed, but the calling test
// function carries on with its next line.
void tst_TQLauncher::verifyInherited(const TQLaunchRecord& record) {
    QCOMPARE(record.variable(QStringLiteral("DAWNLY_TEST_MARKER")), QStringLiteral("inherited"));
    // Nothing may be listed, not even m_leakedDescriptor, which is open without close-on-exec
    // during every launch.
    QCOMPARE(record.openDescriptors, QList<int>());
}

// The program runs in a session of its own, reads nothing, writes into the journal or nowhere, and carries
// the item it was started for (with its own pid when the launcher spawned it, since GIO spawns through a
// helper); one the launcher spawned blocks no signal and does not ignore SIGPIPE.
void tst_TQLauncher::verifyDetached(const TQLaunchRecord& record, const QString& item, bool spawnedDirectly) {
    // A process that has called setsid() leads both its session and its process group, so both ids
    // equal its pid.
    QCOMPARE(record.sessionId, record.pid);
    QCOMPARE(record.processGroup, record.pid);
    QCOMPARE(record.standardStreams.size(), 3);
    QCOMPARE(record.standardStreams.at(0), QStringLiteral("/dev/null"));
    // Standard error goes to the same place as standard output, so checking one of them below
    // covers both.
    QCOMPARE(record.standardStreams.at(2), record.standardStreams.at(1));
    const bool journal = QFile::exists(QStringLiteral("/run/systemd/journal/stdout"));
    if (journal)
        QVERIFY2(record.standardStreams.at(1).startsWith(QStringLiteral("socket:")),
                 qPrintable(record.standardStreams.at(1)));
    else
        QCOMPARE(record.standardStreams.at(1), QStringLiteral("/dev/null"));
    QCOMPARE(record.variable(QStringLiteral("DAWNLY_LAUNCHED_ITEM")), item);
    if (!spawnedDirectly) {
        // The variable has to be gone altogether: initTestCase() set it to our pid, and a value
        // that was merely passed on would fail here.
        QCOMPARE(record.variable(QStringLiteral("DAWNLY_LAUNCHED_ITEM_PID")), std::nullopt);
        return;
    }
    QCOMPARE(record.variable(QStringLiteral("DAWNLY_LAUNCHED_ITEM_PID")), QString::number(record.pid));
    // In these masks signal n is bit n - 1: SIGPIPE, number 13, is bit 12, or 0x1000.
    const auto bit = [](int signal) {
        return quint64(1) << (signal - 1);
    };
    // The launching thread blocks SIGWINCH, so an inherited mask would not be zero.
    QCOMPARE(record.blockedSignals, quint64(0));
    // Of the three signals only SIGUSR2 stays ignored. SIGPIPE was ignored here but is back to its
    // default, and SIGUSR1 had a handler, which exec turns into the default. The mask leaves out
    // other signals, whose state may come from whoever started the test.
    QCOMPARE(record.ignoredSignals & (bit(SIGPIPE) | bit(SIGUSR1) | bit(SIGUSR2)), bit(SIGUSR2));
}

// The rows carry no expected result, because GIO gives it when the test runs. A new case needs
// only its text, without the group header unless it starts with a group of its own.
void tst_TQLauncher::entryIsTakenAsGioTakesIt_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("application") << QByteArray("Type=Application\nExec=true\n");
    QTest::newRow("field codes") << QByteArray("Type=Application\nExec=true %f %U %i %c %k\n");
    QTest::newRow("link") << QByteArray("Type=Link\nURL=file:/tmp\n");
    QTest::newRow("no type") << QByteArray("Exec=true\n");
    QTest::newRow("another group first")
        << QByteArray("[Other]\nKey=1\n[Desktop Entry]\nType=Application\nExec=true\n");
    QTest::newRow("installed TryExec") << QByteArray("Type=Application\nTryExec=true\nExec=true\n");
    QTest::newRow("TryExec not installed")
        << QByteArray("Type=Application\nTryExec=dawnly-no-such-program\nExec=true\n");
    QTest::newRow("TryExec path missing")
        << QByteArray("Type=Application\nTryExec=/nonexistent/x\nExec=true\n");
    QTest::newRow("empty TryExec") << QByteArray("Type=Application\nTryExec=\nExec=true\n");
    QTest::newRow("program not installed")
        << QByteArray("Type=Application\nExec=dawnly-no-such-program --x\n");
    QTest::newRow("program path missing") << QByteArray("Type=Application\nExec=/nonexistent/program\n");
    QTest::newRow("program through env") << QByteArray("Type=Application\nExec=env A=1 true\n");
    QTest::newRow("unbalanced quote") << QByteArray("Type=Application\nExec=\"true\n");
    QTest::newRow("no Exec") << QByteArray("Type=Application\nName=Nothing\n");
    QTest::newRow("empty Exec") << QByteArray("Type=Application\nExec=\n");
    QTest::newRow("hidden") << QByteArray("Type=Application\nExec=true\nHidden=true\nNoDisplay=true\n");
    QTest::newRow("only in another desktop")
        << QByteArray("Type=Application\nExec=true\nOnlyShowIn=NoSuchDesktop;\n");
    QTest::newRow("translated Exec") << QByteArray(
        "Type=Application\nExec[de]=dawnly-no-such-program\nExec=true\n");
}

// The launcher starts an entry itself only when GIO would have taken it; the others fail as before.
void tst_TQLauncher::entryIsTakenAsGioTakesIt() {
    QFETCH(QByteArray, body);
    // Rows without a group header get the usual one; the row that begins with another group is
    // left as it is.
    if (!body.startsWith('['))
        body.prepend("[Desktop Entry]\n");
    // g_autoptr frees the key file on every way out, including the early return of a failing
    // QVERIFY.
    g_autoptr(GKeyFile) keys = g_key_file_new();
    // Each row must at least parse, since this test compares the verdict on well-formed entries.
    // Text that is no key file is a case of failureGivesStatusAndMessage().
    QVERIFY(g_key_file_load_from_data(keys, body.constData(), gsize(body.size()), G_KEY_FILE_NONE, nullptr));
    GDesktopAppInfo* info = g_desktop_app_info_new_from_keyfile(keys);
    // Taken before g_clear_object(), which sets the pointer to null.
    const bool gioTakesIt = info != nullptr;
    g_clear_object(&info);
    QCOMPARE(TQLauncher::acceptsEntry(body), gioTakesIt);
}

void tst_TQLauncher::desktopEntryIsSpawnedDirectly_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("extraKeys");
    QTest::addColumn<QString>("expectedProgram");
    QTest::addColumn<QStringList>("expectedArguments");
    QTest::addColumn<QString>("expectedFolder");

    const QString recorder = TQLaunchRecord::recorderPath();
    const QString here = QDir::currentPath();
    QTest::newRow("arguments") << recorder + QStringLiteral(" one two") << QString() << recorder
                               << QStringList{QStringLiteral("one"), QStringLiteral("two")} << here;
    // The raw string is the text of the file, so it shows both levels of escaping: e\\\\f becomes
    // e\\f when the key file value is read and e\f when the quotes are resolved.
    QTest::newRow("quoting") << recorder +
                                    QStringLiteral(R"( "two words" "say \\"hi\\"" "a\\$b" "c\\`d" "e\\\\f")")
                             << QString() << recorder
                             << QStringList{QStringLiteral("two words"), QStringLiteral("say \"hi\""),
                                            QStringLiteral("a$b"), QStringLiteral("c`d"),
                                            QStringLiteral("e\\f")}
                             << here;
    // No document is passed, so %f, %F, %u and %U vanish without leaving empty arguments, and %%
    // becomes one percent sign. %c stays a single argument despite its space. The entry's path is
    // not known yet, so @ENTRY@ holds its place.
    QTest::newRow("field codes") << recorder + QStringLiteral(" %f %F %u %U --size=50%% %c %k") << QString()
                                 << recorder
                                 << QStringList{QStringLiteral("--size=50%"), QStringLiteral("Rec Name"),
                                                QStringLiteral("@ENTRY@")}
                                 << here;
    const QString folder = m_root + QStringLiteral("/work folder");
    // The folder has to exist: a missing one makes the launch fail, as a row of
    // failureGivesStatusAndMessage_data() shows.
    QDir().mkpath(folder);
    QTest::newRow("Path") << recorder << QStringLiteral("Path=") + folder << recorder << QStringList()
                          << folder;
    // The expected program is the bare name: argument 0 stays as the Exec line has it, not as the
    // path found through PATH.
    QTest::newRow("program from PATH")
        << QStringLiteral("launch-recorder x") << QStringLiteral("TryExec=launch-recorder")
        << QStringLiteral("launch-recorder") << QStringList{QStringLiteral("x")} << here;
    // Larger than the entries Dawnly reads itself (64 KiB): GIO reads it, as for any launcher.
    QTest::newRow("large entry") << recorder + QStringLiteral(" big")
                                 << QStringLiteral("# ") + QString(70 * 1024, u'x') << recorder
                                 << QStringList{QStringLiteral("big")} << here;
    // Exec needs the escaped form, while the record has to show the plain path again.
    QTest::newRow("program path with spaces and quotes")
        << escapedForExec(m_oddProgram) + QStringLiteral(" arg") << QStringLiteral("TryExec=") + m_oddProgram
        << m_oddProgram << QStringList{QStringLiteral("arg")} << here;
}

void tst_TQLauncher::desktopEntryIsSpawnedDirectly() {
    QFETCH(QString, exec);
    QFETCH(QString, extraKeys);
    QFETCH(QString, expectedProgram);
    QFETCH(QStringList, expectedArguments);
    QFETCH(QString, expectedFolder);
    // The row's name gives each row a file of its own, such as large-entry.desktop. Both texts go
    // into a single arg() call, which fills them in one pass and does not search the inserted text
    // for further markers.
    const QString entry = writeEntry(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'),
                                     QStringLiteral("Exec=%1\n%2\n").arg(exec, extraKeys));
    expectedArguments.replaceInStrings(QStringLiteral("@ENTRY@"), entry);

    qint64 pid = 0;
    const TQLaunchResult result = m_launcher.openItem(entry, TQLauncher::LaunchDefaults, &pid);
    QVERIFY2(result.ok, qPrintable(result.message));
    const QList<TQLaunchRecord> records = waitForRecords(1);
    QCOMPARE(records.size(), 1);
    const TQLaunchRecord& record = records.first();
    // The pid handed back is that of the program itself, so no shell or helper stands in between.
    QCOMPARE(record.pid, pid);
    QCOMPARE(record.arguments.value(0), expectedProgram);
    QCOMPARE(record.arguments.mid(1), expectedArguments);
    QCOMPARE(record.workingDirectory, expectedFolder);
    QCOMPARE(record.variable(QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE")), entry);
    // GIO's convention: a program takes the entry as its own only if this pid is its own, so it
    // has to be the child's.
    QCOMPARE(record.variable(QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE_PID")), QString::number(pid));
    verifyInherited(record);
    verifyDetached(record, entry, true);
}

// Qt Test calls the data functions after initTestCase(), so m_oddProgram is already set.
void tst_TQLauncher::executableIsSpawnedDirectly_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("plain path") << TQLaunchRecord::recorderPath();
    QTest::newRow("path with spaces and quotes") << m_oddProgram;
}

void tst_TQLauncher::executableIsSpawnedDirectly() {
    QFETCH(QString, program);
    qint64 pid = 0;
    const TQLaunchResult result = m_launcher.openItem(program, TQLauncher::LaunchDefaults, &pid);
    QVERIFY2(result.ok, qPrintable(result.message));
    const QList<TQLaunchRecord> records = waitForRecords(1);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().pid, pid);
    // The whole path is one argument: spaces, quotes and the dollar sign are not interpreted on
    // this way.
    QCOMPARE(records.first().arguments, QStringList{program});
    QCOMPARE(records.first().workingDirectory, QDir::currentPath());
    // Both variables are set in this process and no entry is involved here, so the launcher has to
    // take them out of the child's environment.
    QCOMPARE(records.first().variable(QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE")), std::nullopt);
    QCOMPARE(records.first().variable(QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE_PID")), std::nullopt);
    verifyInherited(records.first());
    verifyDetached(records.first(), program, true);
}

void tst_TQLauncher::terminalEntryGoesThroughGio() {
    const QString entry =
        writeEntry(QStringLiteral("terminal"),
                   QStringLiteral("Exec=%1 one\nTerminal=true\n").arg(TQLaunchRecord::recorderPath()));
    // Starts at -1, so the 0 expected below shows that the launcher wrote it.
    qint64 pid = -1;
    const TQLaunchResult result = m_launcher.openItem(entry, TQLauncher::LaunchDefaults, &pid);
    QVERIFY2(result.ok, qPrintable(result.message));
    // A start through GIO succeeds without a pid to hand back, so callers must not take 0 for a
    // failure.
    QCOMPARE(pid, 0);
    const QList<TQLaunchRecord> records = waitForRecords(1);
    QCOMPARE(records.size(), 1);
    const TQLaunchRecord& record = records.first();
    QVERIFY2(record.arguments.value(0).endsWith(QStringLiteral("rxvt")),
             qPrintable(record.arguments.join(u' ')));
    // Options of the terminal may precede the command, so only the end of the line is compared.
    QCOMPARE(record.arguments.mid(record.arguments.size() - 2),
             (QStringList{TQLaunchRecord::recorderPath(), QStringLiteral("one")}));
    QCOMPARE(record.variable(QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE")), entry);
    // GIO sets its own pid variable to the program's pid even here, while the launcher's
    // DAWNLY_LAUNCHED_ITEM_PID is absent in the same record.
    QCOMPARE(record.variable(QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE_PID")), QString::number(record.pid));
    verifyInherited(record);
    verifyDetached(record, entry, false);
}

void tst_TQLauncher::documentOpensWithDefaultApplication() {
    // The spaces and quotes in the name would split or change the argument if the path went
    // through Exec quoting unescaped.
    const QString document = m_root + QStringLiteral("/notes/My \"first\" note.dawnlynote");
    QVERIFY(TQTestFiles::writeFile(document, "remember\n"));
    const TQLaunchResult result = m_launcher.openItem(document, TQLauncher::LaunchDefaults);
    QVERIFY2(result.ok, qPrintable(result.message));
    const QList<TQLaunchRecord> records = waitForRecords(1);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().arguments.mid(1), (QStringList{QStringLiteral("--view"), document}));
    QCOMPARE(records.first().variable(QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE")),
             qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications/note-viewer.desktop"));
    verifyInherited(records.first());
    // The item is the document that was opened, not the entry of the application that shows it.
    verifyDetached(records.first(), document, false);
}

// The status is an errno value or a GLib error code, depending on where the launch failed, so the
// number alone does not tell the two apart. An empty message stands for a text that the test does
// not pin down.
void tst_TQLauncher::failureGivesStatusAndMessage_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QString missing = m_root + QStringLiteral("/no such file");
    QTest::newRow("missing file") << missing << ENOENT << qt_error_string(ENOENT);

    const QString notAProgram = m_root + QStringLiteral("/failures/not a program");
    // The literal is split because a hex escape takes in every hex digit after it, and the E of
    // ELF is one. The length of 12 is the first byte plus the 11 characters of the rest.
    TQTestFiles::writeFile(notAProgram, QByteArray("\x7f"
                                                   "ELF garbage",
                                                   12));
    // The execute permission makes this a program to start rather than a document to open; the
    // kernel then refuses its content with ENOEXEC.
    QFile::setPermissions(notAProgram, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QTest::newRow("executable that is no program") << notAProgram << ENOEXEC << qt_error_string(ENOEXEC);

    QTest::newRow("entry whose program is missing")
        << writeEntry(QStringLiteral("missing-program"), QStringLiteral("Exec=/nonexistent/program --x\n"))
        << ENOENT << qt_error_string(ENOENT);
    // The Exec program exists, so the ENOENT can only come from TryExec.
    QTest::newRow("entry whose TryExec is missing")
        << writeEntry(
               QStringLiteral("missing-tryexec"),
               QStringLiteral("Exec=%1\nTryExec=no-such-program-here\n").arg(TQLaunchRecord::recorderPath()))
        << ENOENT << qt_error_string(ENOENT);
    QTest::newRow("entry of another type")
        << writeEntry(QStringLiteral("link"), QStringLiteral("Type=Link\nURL=https://example.org/\n"))
        << ENOEXEC << qt_error_string(ENOEXEC);
    // Here too the program itself exists; the missing working folder alone makes the start fail.
    QTest::newRow("entry whose Path is missing")
        << writeEntry(
               QStringLiteral("missing-path"),
               QStringLiteral("Exec=%1\nPath=/nonexistent/folder\n").arg(TQLaunchRecord::recorderPath()))
        << ENOENT << qt_error_string(ENOENT);

    const QString broken = m_root + QStringLiteral("/entries/broken.desktop");
    TQTestFiles::writeFile(broken, "this is no key file\n");
    QTest::newRow("broken entry") << broken << int(G_KEY_FILE_ERROR_PARSE) << QString();

    const QString unknown = m_root + QStringLiteral("/failures/data.unknownkind");
    // The length is given because the data contains a zero byte, at which a plain literal would
    // end.
    TQTestFiles::writeFile(unknown, QByteArray("\x01\x02\x03\x00\xff", 5));
    QTest::newRow("document without application") << unknown << int(G_IO_ERROR_NOT_SUPPORTED) << QString();
}

void tst_TQLauncher::failureGivesStatusAndMessage() {
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QString, message);
    qint64 pid = -1;
    const TQLaunchResult result = m_launcher.openItem(path, TQLauncher::LaunchDefaults, &pid);
    QVERIFY(!result.ok);
    QCOMPARE(result.status, status);
    // A failed launch resets the pid to 0, so the caller's old value cannot be taken for a
    // process.
    QCOMPARE(pid, 0);
    if (message.isEmpty())
        QVERIFY2(result.message.size() > 10, qPrintable(result.message));
    else
        QCOMPARE(result.message, message);
}

void tst_TQLauncher::everyChildIsReaped() {
    // A child the launcher did not start keeps its exit status for its owner.
    QProcess other;
    // This child ends by itself after 0.2 seconds, possibly amid the launches below. If the
    // launcher waited for just any child, it would take this exit status, and QProcess could not
    // report the 3.
    other.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.2; exit 3")});
    QVERIFY(other.waitForStarted());

    const int launches = 100;
    const QString entry =
        writeEntry(QStringLiteral("many"), QStringLiteral("Exec=%1\n").arg(TQLaunchRecord::recorderPath()));
    for (int i = 0; i < launches; ++i) {
        // Odd rounds open the entry and even ones the executable, 50 times each, so both ways of
        // starting are covered.
        const TQLaunchResult result = m_launcher.openItem(i % 2 ? entry : TQLaunchRecord::recorderPath(), 1);
        QVERIFY2(result.ok, qPrintable(result.message));
    }
    // A failed start leaves a child too.
    QVERIFY(!m_launcher
                 .openItem(
                     writeEntry(
                         QStringLiteral("bad-path"),
                         QStringLiteral("Exec=%1\nPath=/nonexistent\n").arg(TQLaunchRecord::recorderPath())),
                     1)
                 .ok);
    // All programs must have run before the children are counted; otherwise some might not have
    // been started yet.
    QCOMPARE(waitForRecords(launches).size(), launches);
    // Reaping may come a little after the exit, so this polls. The QProcess child is left out
    // because its owner waits for it.
    QTRY_COMPARE_WITH_TIMEOUT(childrenOfThisProcess(other.processId()), QStringList(), 20000);

    QTRY_COMPARE_WITH_TIMEOUT(other.state(), QProcess::NotRunning, 20000);
    QCOMPARE(other.exitStatus(), QProcess::NormalExit);
    QCOMPARE(other.exitCode(), 3);
}

void tst_TQLauncher::hiddenWithoutDisplayOpensNormally() {
    // The tests run without a display, as on a console or a Wayland session without XWayland.
    QVERIFY(qEnvironmentVariableIsEmpty("DISPLAY"));
    // Installed before the first launch, so that the message about the missing display is
    // captured.
    const auto sink = TQCapturingLogSink::install();
    const QString program = TQLaunchRecord::recorderPath();
    QVERIFY(m_launcher.openItem(program, TQLauncher::LaunchDefaults | TQLauncher::LaunchAndHide).ok);
    // The second launch is there for the log: two hidden launches may give only one line.
    QVERIFY(m_launcher.openItem(program, TQLauncher::LaunchDefaults | TQLauncher::LaunchAndHide).ok);
    const QList<TQLaunchRecord> records = waitForRecords(2);
    QCOMPARE(records.size(), 2);
    // A startup notification id, by which programs mark their windows.
    for (const TQLaunchRecord& record : records)
        QVERIFY(
            record.variable(QStringLiteral("DESKTOP_STARTUP_ID")).value_or(QString()).startsWith(u"dawnly-"));
    // The log is read once the watcher has nothing left to do, so a late second line would still
    // be counted.
    QVERIFY(TQHiddenLaunchWatcher::instance().waitUntilIdle(20000));
    const QStringList lines = sink->lines().filter(QStringLiteral("Cannot open items hidden"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("INFO")), qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(QStringLiteral("there is no display")), qPrintable(lines.first()));
}

void tst_TQLauncher::outputGoesToTheJournal() {
    if (!QFile::exists(QStringLiteral("/run/systemd/journal/stdout")))
        QSKIP("No journal runs here (no /run/systemd/journal/stdout): programs write to /dev/null, which "
              "the launch tests check");
    // The pid tells this run's lines from those that earlier runs left in the journal.
    const QByteArray marker = "dawnly-journal-test-" + QByteArray::number(getpid());
    qputenv("DAWNLY_RECORD_SAY", marker);
    // The copy has a name of its own because the journal is searched by identifier, which is
    // expected to be the program's file name.
    const QString program = m_root + QStringLiteral("/journal/noisy-item");
    QVERIFY(copyExecutable(TQLaunchRecord::recorderPath(), program));
    const bool opened = m_launcher.openItem(program, TQLauncher::LaunchDefaults).ok;
    // Unset before the result is checked: a failing QVERIFY returns at once, and the variable
    // would stay set for later launches.
    qunsetenv("DAWNLY_RECORD_SAY");
    QVERIFY(opened);
    QCOMPARE(waitForRecords(1).size(), 1);
    // Runs journalctl anew on each call, since the journal takes in lines with a delay. "-o cat"
    // prints the bare messages, which are then filtered by the marker.
    const auto journal = [&marker] {
        QProcess reader;
        reader.start(QStringLiteral("journalctl"),
                     {QStringLiteral("--user"), QStringLiteral("-o"), QStringLiteral("cat"),
                      QStringLiteral("SYSLOG_IDENTIFIER=noisy-item")});
        reader.waitForFinished(10000);
        return QString::fromUtf8(reader.readAllStandardOutput())
            .split(u'\n')
            .filter(QString::fromUtf8(marker));
    };
    // Two lines with the marker are expected from the one launch; the journal is queried until
    // both are there or 20 seconds have passed.
    QTRY_COMPARE_WITH_TIMEOUT(journal().size(), 2, 20000);
}

// The guiless main creates a QCoreApplication, which gives QProcess and qWait() an event loop and
// needs no display.
QTEST_GUILESS_MAIN(tst_TQLauncher)
#include "tst_TQLauncher.moc"
