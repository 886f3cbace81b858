// SPDX-License-Identifier: GPL-3.0-or-later
#include <atomic>

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "core/TQConveniences.h"
#include "core/TQError.h"
#include "core/TQLogRegistry.h"
#include "core/TQServiceProvider.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/DBStartupConditionEvaluationHandler.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQDefaultLoginItemExecutionHandler.h"
#include "support/TQCapturingLogSink.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "system/TQLauncher.h"
#include "system/TQRunningApplications.h"

namespace {

// The desktop as far as items need it: real launches and the real /proc scan; plain files named *.txt
// stand for documents with a default application.
class LauncherWorkspace : public TQWorkspace {
public:
    // Just an existing path with the exact lower-case ending .txt is answered here. A missing .txt
    // falls through to the base class, so a file has to be written before an item can count as a
    // document.
    ItemKind itemKindAtPath(const QString& path) const override {
        if (path.endsWith(QLatin1String(".txt")) && QFile::exists(path))
            return ItemKind::Document;
        return TQWorkspace::itemKindAtPath(path);
    }
    // The launch is real, and what it did is kept for the tests: the flags are noted even when the
    // launch fails, the process id only when there is one. A failed open therefore shows as one
    // entry in openedFlags and none in pids.
    TQLaunchResult openItem(const QString& path, quint32 flags, const TQLaunchOptions& options) override {
        qint64 pid = 0;
        const TQLaunchResult result = TQLauncher().openItem(path, flags, &pid, options);
        openedFlags.append(flags);
        // cleanup() sends SIGKILL to whatever is in this list. An id of 0 would address the test's
        // own process group and -1 every process it may signal, so only positive ids may enter.
        if (pid > 0)
            pids.append(pid);
        return result;
    }
    // Counting here tells the tests whether the running check was reached at all, which the answer
    // alone would not show.
    QStringList runningApplicationPaths() const override {
        ++runningQuestions;
        return TQRunningApplications::applicationPaths();
    }

    QList<quint32> openedFlags;
    QList<qint64> pids;
    // Mutable because the counter goes up inside a const method.
    mutable int runningQuestions = 0;
};

// Answers what it is told and counts the questions.
class CountingEvaluationHandler : public DBStartupConditionEvaluationHandler {
public:
    explicit CountingEvaluationHandler(bool answer)
        : m_answer(answer) {}
    // The condition and the date are ignored, so the outcome depends on nothing but the
    // constructor's answer, and the counter shows how often this condition was reached.
    bool isConditionAllowedForDate(DBStartupCondition*, const QDateTime&) override {
        ++questions;
        return m_answer;
    }
    int questions = 0;

private:
    bool m_answer;
};

// Remembers what the item handed over.
class RecordingExecutionHandler : public DBLoginItemExecutionHandler {
public:
    // Refuses while executeItem() succeeds. The two opposite answers let a test see that the item
    // passes on the handler's result and does not decide for itself.
    bool canExecuteItem(DBLoginItem* item, const QDateTime& date) override {
        askedItem = item;
        askedDate = date;
        return false;
    }
    bool executeItem(DBLoginItem* item, TQError* error) override {
        executedItem = item;
        executedError = error;
        return true;
    }
    DBLoginItem* askedItem = nullptr;
    QDateTime askedDate;
    DBLoginItem* executedItem = nullptr;
    // Kept for comparing addresses. It points to an error object owned by the caller and must not
    // be read after that object is gone.
    TQError* executedError = nullptr;
};

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each data row. A
// slot ending in _data supplies the rows for the slot of the same name without that ending, so the
// two have to be renamed together.
class tst_TQDefaultLoginItemExecutionHandler : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void checksAreMadeInOrder_data();
    void checksAreMadeInOrder();
    void runningCheckComparesExactPaths();
    void executeOpensWithTheLaunchFlags_data();
    void executeOpensWithTheLaunchFlags();
    void executeStartsWithTheItemsSettings_data();
    void executeStartsWithTheItemsSettings();
    void missingWorkingFolderFailsTheItem();
    void failedOpen_data();
    void failedOpen();
    void handlerIsInstalledOnceAndReplaceable();

private:
    DBLoginItem* newItem(const QString& path, int mode);
    // Returns the path of a recorder copy in the given folder below m_root, making it on first
    // use.
    QString copyOfRecorder(const QString& folder);
    bool waitForRecord(qint64 pid);

    QString m_root;
    QString m_records;
    std::shared_ptr<LauncherWorkspace> m_workspace;
    std::unique_ptr<TQDatabaseProvider> m_provider;
    std::shared_ptr<TQCapturingLogSink> m_sink;
    // Goes up with each init() and becomes part of the record folder and store names, so rows
    // share neither records nor database.
    int m_run = 0;
};

// The levels are opened down to Debug because several tests compare log text, and a higher
// threshold could drop the lines they look for.
void tst_TQDefaultLoginItemExecutionHandler::initTestCase() {
    m_root = TQTestFiles::root() + QStringLiteral("/execution");
    TQLogRegistry::instance().setAllLevels(TQLogLevel::Debug);
}

// Builds a fresh world for each row. The first run uses records-1 and store-1.data, the second
// records-2 and store-2.data, while the recorder copies below m_root are shared by all runs.
void tst_TQDefaultLoginItemExecutionHandler::init() {
    ++m_run;
    m_records = m_root + QStringLiteral("/records-%1").arg(m_run);
    QVERIFY(QDir().mkpath(m_records));
    // Started programs inherit this variable, which directs their records to the folder that
    // waitForRecord() watches. It has to be set before anything is launched.
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(m_records));
    // Keeps a recorder alive long enough to be found running. Tests that need no more than its
    // record set 0 instead, and this line restores the value for the next row.
    qputenv("DAWNLY_RECORD_SLEEP", "60");
    // A new workspace for each run starts with empty lists and a zero counter. The test keeps its
    // own reference to read them, while the service provider hands the same object to the code
    // under test.
    m_workspace = std::make_shared<LauncherWorkspace>();
    tq::serviceProvider()->setWorkspace(m_workspace);
    m_provider = std::make_unique<TQDatabaseProvider>(TQDatabaseProvider::SQLiteStoreType,
                                                      m_root + QStringLiteral("/store-%1.data").arg(m_run));
    m_sink = TQCapturingLogSink::install();
}

// Qt Test calls this after a failed check too, so recorders still sleeping do not outlive their
// row.
void tst_TQDefaultLoginItemExecutionHandler::cleanup() {
    for (const qint64 pid : std::as_const(m_workspace->pids))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    m_provider->invalidate();
}

// The display name is the last part of the path: /gone/Tool.app gives Tool.app. The file need not
// exist, and the item is not saved here; tests that want it stored call save() themselves.
DBLoginItem* tst_TQDefaultLoginItemExecutionHandler::newItem(const QString& path, int mode) {
    auto* item = qobject_cast<DBLoginItem*>(m_provider->createObjectForEntityName(
        DBLoginItem::entityName(), {{QStringLiteral("displayName"), QFileInfo(path).fileName()},
                                    {QStringLiteral("fullPath"), path},
                                    {QStringLiteral("startupMode"), mode}}));
    return item;
}

// A folder of its own gives a test an executable path of its own, so a recorder left running from
// one path does not make an item at another path look running. The path is returned even if the
// copying failed.
QString tst_TQDefaultLoginItemExecutionHandler::copyOfRecorder(const QString& folder) {
    const QString program = m_root + QLatin1Char('/') + folder + QStringLiteral("/recorder");
    QDir().mkpath(QFileInfo(program).path());
    // QFile::copy does not overwrite, and later rows ask for the same folder again, so an existing
    // copy is reused.
    if (!QFile::exists(program)) {
        QFile::copy(TQLaunchRecord::recorderPath(), program);
        // This replaces the whole permission set: the owner may read and execute, and nobody may
        // write. Without the execute bit the copy could not be started.
        QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    return program;
}

// Polls for a file named after the process, such as 4321.record for process 4321. With 2000 rounds
// of 10 ms it gives up after about 20 seconds; qWait keeps the event loop running meanwhile. The
// final lookup decides the result, so a record that appears during the last wait still counts.
bool tst_TQDefaultLoginItemExecutionHandler::waitForRecord(qint64 pid) {
    const QString record = m_records + QStringLiteral("/%1.record").arg(pid);
    for (int i = 0; i < 2000 && !QFile::exists(record); ++i)
        QTest::qWait(10);
    return QFile::exists(record);
}

// Each entry in answers makes one condition, and questions holds the expected number of calls at
// the same index, with -1 for a count that is not checked. The enum values travel as int and are
// cast back to int for comparison.
void tst_TQDefaultLoginItemExecutionHandler::checksAreMadeInOrder_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QList<int>>("questions");
    QTest::addColumn<int>("runningQuestions");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("conditionName");

    const QString disabled = QStringLiteral("Execution prevented because item is disabled!");
    const QString none = QStringLiteral("Execution allowed because item has no conditions!");
    const QString all = QStringLiteral("Execution allowed because all conditions allowed it!");
    const QString unknown = QStringLiteral("Execution prevented because item is of unknown type!");
    // The mode settles the matter first: both conditions stay at 0 questions, although one of them
    // would have allowed the item.
    QTest::newRow("disabled asks neither conditions nor running")
        << int(TQStartupModeDisabled) << QList<bool>{true, false} << "application" << false
        << QList<int>{0, 0} << 0 << QStringList{disabled} << int(TQExecutionRefusal::Disabled) << QString();
    // The running check is for applications, so a document is allowed with 0 running questions.
    QTest::newRow("document without conditions")
        << int(TQStartupModeShow) << QList<bool>{} << "document" << true << QList<int>{} << 0
        << QStringList{none} << int(TQExecutionRefusal::None) << QString();
    // C0 allows and C1 refuses. If C0 comes first it is asked once, otherwise not at all, hence
    // its -1; C1 is asked once either way. The log line says [Scheduled!], while the refusal
    // carries the display name C1.
    QTest::newRow("one of two conditions refuses")
        << int(TQStartupModeShow) << QList<bool>{true, false} << "application" << false << QList<int>{-1, 1}
        << 0 << QStringList{QStringLiteral("Execution prevented because [Scheduled!] prevented it!")}
        << int(TQExecutionRefusal::Condition) << QStringLiteral("C1");
    // With both conditions asked once and agreeing, the check goes on to the running applications,
    // which are asked for once.
    QTest::newRow("both conditions allow a hidden application")
        << int(TQStartupModeHide) << QList<bool>{true, true} << "application" << true << QList<int>{1, 1} << 1
        << QStringList{all} << int(TQExecutionRefusal::None) << QString();
    // Both messages are expected: the item passes the conditions step because it has none, and is
    // then refused for its type before the running applications are looked at.
    QTest::newRow("missing file is of unknown type")
        << int(TQStartupModeShow) << QList<bool>{} << "missing" << false << QList<int>{} << 0
        << QStringList{none, unknown} << int(TQExecutionRefusal::UnknownType) << QString();
}

void tst_TQDefaultLoginItemExecutionHandler::checksAreMadeInOrder() {
    QFETCH(int, mode);
    QFETCH(QList<bool>, answers);
    QFETCH(QString, kind);
    QFETCH(bool, allowed);
    QFETCH(QList<int>, questions);
    QFETCH(int, runningQuestions);
    QFETCH(QStringList, messages);
    QFETCH(int, reason);
    QFETCH(QString, conditionName);

    // Nothing creates this file, so it serves the kind "missing"; the other two kinds replace the
    // path with a real file.
    QString path = m_root + QStringLiteral("/missing-program");
    if (kind == QLatin1String("application"))
        path = copyOfRecorder(QStringLiteral("checks"));
    else if (kind == QLatin1String("document"))
        QVERIFY(TQTestFiles::writeFile(path = m_root + QStringLiteral("/notes.txt"), "notes\n"));
    DBLoginItem* item = newItem(path, mode);
    QList<std::shared_ptr<CountingEvaluationHandler>> handlers;
    for (const bool answer : std::as_const(answers)) {
        auto* condition = qobject_cast<DBStartupCondition*>(
            m_provider->createObjectForEntityName(DBStartupCondition::entityName()));
        condition->schedulesSet().removeAll();
        // The size is read before the handler is appended, so the names count from C0 and the
        // second condition is the C1 that the refusing row expects.
        condition->setDisplayName(QStringLiteral("C%1").arg(handlers.size()));
        handlers.append(std::make_shared<CountingEvaluationHandler>(answer));
        condition->setEvaluationHandler(handlers.last());
        item->startupConditionsSet().add(condition);
    }
    QVERIFY(m_provider->save());
    // Drops what the setup logged, leaving just the lines of the check that follows.
    m_sink->clear();

    // The counters are compared right after this one call. The request for the reason further down
    // goes through the checks again and would raise them.
    QCOMPARE(item->canExecuteAtDate(QDateTime::currentDateTime()), allowed);
    // The refusing condition ends the check; whether the other was asked first depends on set order.
    for (qsizetype i = 0; i < handlers.size(); ++i)
        if (questions.at(i) >= 0)
            QCOMPARE(handlers.at(i)->questions, questions.at(i));
    QCOMPARE(m_workspace->runningQuestions, runningQuestions);
    // Asking whether an item may run must not start it.
    QVERIFY(m_workspace->openedFlags.isEmpty());
    // A copy taken before the second pass, so the message checks see the lines of the first one
    // alone.
    const QStringList lines = m_sink->lines();
    for (const QString& message : std::as_const(messages))
        QVERIFY2(!lines.filter(message).isEmpty(), qPrintable(message));
    if (allowed)
        QVERIFY(lines.filter(QStringLiteral("prevented")).isEmpty());
    // The same checks, asked for their reason.
    const TQExecutionRefusal refusal = item->executionRefusalAtDate(QDateTime::currentDateTime());
    QCOMPARE(int(refusal.reason), reason);
    QCOMPARE(refusal.conditionName, conditionName);
}

// Three copies of one program differ only in their paths, one by folder and one by letter case.
// The test needs a file system that tells apps from Apps; otherwise those two would be the same
// file.
void tst_TQDefaultLoginItemExecutionHandler::runningCheckComparesExactPaths() {
    const QString program = copyOfRecorder(QStringLiteral("apps"));
    const QString otherCopy = copyOfRecorder(QStringLiteral("elsewhere"));
    const QString otherCase = copyOfRecorder(QStringLiteral("Apps"));
    DBLoginItem* item = newItem(program, TQStartupModeShow);
    // One date serves all the checks, so a changed answer can come only from the running
    // processes.
    const QDateTime now = QDateTime::currentDateTime();
    QVERIFY(item->canExecuteAtDate(now));

    // Started through the item itself, it is then found running and refused.
    TQError error;
    QVERIFY(item->execute(&error));
    QCOMPARE(m_workspace->pids.size(), 1);
    // The record shows that the recorder itself is running. Looking earlier could catch the new
    // process before it has taken on the recorder's path.
    QVERIFY(waitForRecord(m_workspace->pids.first()));
    m_sink->clear();
    QVERIFY(!item->canExecuteAtDate(now));
    QCOMPARE(item->executionRefusalAtDate(now).reason, TQExecutionRefusal::AlreadyRunning);
    QVERIFY(!m_sink->lines()
                 .filter(QStringLiteral("Execution prevented because application is already running!"))
                 .isEmpty());
    // Copies that share the file name, or differ merely in case, must still be allowed while the
    // first one runs.
    for (const QString& path : {otherCopy, otherCase})
        QVERIFY2(newItem(path, TQStartupModeShow)->canExecuteAtDate(now), qPrintable(path));

    ::kill(static_cast<pid_t>(m_workspace->pids.first()), SIGKILL);
    // A killed process does not leave the process table at once, so the check is repeated for up
    // to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(item->canExecuteAtDate(now), 20000);
}

// Hiding adds the bit 0x00100000 to the 0x00000001 of a plain launch, giving 0x00100001. The
// disabled mode gets the plain flags because execute() does not ask whether the item may run; that
// is left to canExecuteAtDate().
void tst_TQDefaultLoginItemExecutionHandler::executeOpensWithTheLaunchFlags_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<quint32>("flags");
    QTest::newRow("show") << int(TQStartupModeShow) << quint32(0x00000001);
    QTest::newRow("hide") << int(TQStartupModeHide) << quint32(0x00100001);
    QTest::newRow("disabled opens anyway") << int(TQStartupModeDisabled) << quint32(0x00000001);
}

void tst_TQDefaultLoginItemExecutionHandler::executeOpensWithTheLaunchFlags() {
    QFETCH(int, mode);
    QFETCH(quint32, flags);
    // Has to precede execute(), since a child gets its environment when it starts.
    qputenv("DAWNLY_RECORD_SLEEP", "0");
    // The blank in the folder name shows that the path reaches the program in one piece, as its
    // argument 0.
    const QString program = copyOfRecorder(QStringLiteral("open folder"));
    DBLoginItem* item = newItem(program, mode);
    // The flags are checked twice: here as the handler computes them, and below as they arrive at
    // the workspace.
    QCOMPARE(TQDefaultLoginItemExecutionHandler().launchFlagsForItem(item), flags);

    QVERIFY(item->execute());
    QCOMPARE(m_workspace->openedFlags, QList<quint32>{flags});
    QCOMPARE(m_workspace->pids.size(), 1);
    QVERIFY(waitForRecord(m_workspace->pids.first()));
    const auto record =
        TQLaunchRecord::read(m_records + QStringLiteral("/%1.record").arg(m_workspace->pids.first()));
    QVERIFY(record);
    QCOMPARE(record->arguments.value(0), program);
}

void tst_TQDefaultLoginItemExecutionHandler::executeStartsWithTheItemsSettings_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("withFolder");
    // For the entry with field codes, %U vanishes as there are no files, %i becomes the two words
    // --icon and mail-icon, %% becomes one percent sign and %c the name Mail. That makes six
    // words, followed by the item's eight own arguments.
    QTest::addColumn<QStringList>("expectedArguments");
    // Further lines for the desktop entry, placed after Exec; each needs its own line break.
    QTest::addColumn<QString>("extraKeys");

    // Each string must arrive as one unchanged argument. A shell would expand or split several of
    // them, and field code handling would eat %f, which is plain text when it comes from the item.
    // The empty last one must not be lost.
    const QStringList hard{QStringLiteral("two words"), QStringLiteral("\"double\" and 'single'"),
                           QStringLiteral("100%"),      QStringLiteral("%f"),
                           QStringLiteral("$HOME"),     QStringLiteral("line\nbreak"),
                           QStringLiteral("`date`;|&"), QString()};
    // The values are literal as well: $HOME and the backticks stay as written, the line break
    // survives, and EMPTY is set to an empty value, which differs from not being set.
    const QStringList variables{QStringLiteral("GDK_BACKEND=x11"),
                                QStringLiteral("ODD=$HOME `x` \"q\"\nnext"), QStringLiteral("EMPTY=")};
    // An executable: its path, then the item's arguments.
    QTest::newRow("executable") << QString() << hard << variables << true << hard << QString();
    QTest::newRow("executable, variables only")
        << QString() << QStringList() << variables << false << QStringList() << QString();
    // An entry: its Exec with the field codes filled or dropped, then the item's arguments.
    QTest::newRow("entry with field codes")
        << QStringLiteral("RECORDER --first %U --icon-of %i %% %c") << hard << variables << true
        << QStringList{QStringLiteral("--first"),   QStringLiteral("--icon-of"), QStringLiteral("--icon"),
                       QStringLiteral("mail-icon"), QStringLiteral("%"),         QStringLiteral("Mail")} +
               hard
        << QString();
    // Activation over D-Bus takes no arguments: the entry's own program is started with them.
    QTest::newRow("D-Bus activatable entry")
        << QStringLiteral("RECORDER --first") << hard << variables << true
        << QStringList{QStringLiteral("--first")} + hard << QStringLiteral("DBusActivatable=true\n");
}

void tst_TQDefaultLoginItemExecutionHandler::executeStartsWithTheItemsSettings() {
    QFETCH(QString, exec);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(bool, withFolder);
    QFETCH(QStringList, expectedArguments);
    QFETCH(QString, extraKeys);
    qputenv("DAWNLY_RECORD_SLEEP", "0");
    // Gives the session a value that differs from the item's x11, so that the override can be
    // seen.
    qputenv("GDK_BACKEND", "wayland");
    const QString program = copyOfRecorder(QStringLiteral("settings"));
    QString path = program;
    // An empty exec means that the item points at the executable itself. Otherwise it points at a
    // desktop entry written here, with RECORDER replaced by the real path. That path goes in
    // unquoted, so a blank in it would split the command.
    if (!exec.isEmpty()) {
        path = m_root + QStringLiteral("/settings/mail.desktop");
        QVERIFY(TQTestFiles::writeFile(
            path, QStringLiteral("[Desktop Entry]\nType=Application\nName=Mail\n"
                                 "Icon=mail-icon\nExec=%1\n%2")
                      .arg(QString(exec).replace(QStringLiteral("RECORDER"), program), extraKeys)
                      .toUtf8()));
    }
    // Blanks, a dollar sign and quotes would change the folder name if it ever passed through a
    // shell.
    const QString folder = m_root + QStringLiteral("/a folder with $ and 'quotes'");
    QVERIFY(QDir().mkpath(folder));
    DBLoginItem* item = newItem(path, TQStartupModeShow);
    item->setExtraArguments(arguments);
    item->setExtraEnvironment(environment);
    // An empty string stands for no folder; the program is then expected to start in the test's
    // own current directory.
    item->setWorkingFolder(withFolder ? folder : QString());
    QVERIFY(m_provider->save());
    // The lists are read back before the launch, so a value damaged by the item's setters or the
    // save shows here and not as a wrong launch.
    QCOMPARE(item->extraArguments(), arguments);
    QCOMPARE(item->extraEnvironment(), environment);

    TQError error;
    QVERIFY2(item->execute(&error), qPrintable(error.localizedFailureReason()));
    QCOMPARE(m_workspace->pids.size(), 1);
    QVERIFY(waitForRecord(m_workspace->pids.first()));
    const auto record =
        TQLaunchRecord::read(m_records + QStringLiteral("/%1.record").arg(m_workspace->pids.first()));
    QVERIFY(record);
    QCOMPARE(record->arguments.value(0), program);
    // Argument 0 is the program, so the comparison starts at 1. Comparing whole lists also catches
    // extra, missing or reordered arguments.
    QCOMPARE(record->arguments.mid(1), expectedArguments);
    QCOMPARE(record->workingDirectory, withFolder ? folder : QDir::currentPath());
    // The value alone would not reveal a variable passed twice, once from the session and once
    // from the item, so the entries starting with its name are counted too.
    for (const QString& variable : std::as_const(environment)) {
        // The optional is dereferenced without a check, so the entries in the data rows have to be
        // well-formed NAME=value pairs.
        const auto [name, value] = *DBLoginItem::environmentPair(variable);
        QCOMPARE(record->variable(name), std::optional<QString>(value));
        // Set once, over the session's own.
        QCOMPARE(
            record->environment.filter(QRegularExpression(QLatin1Char('^') + name + QLatin1Char('='))).size(),
            1);
    }
    if (environment.isEmpty())
        QCOMPARE(record->variable(QStringLiteral("GDK_BACKEND")),
                 std::optional<QString>(QStringLiteral("wayland")));
}

// A folder that cannot be entered must fail the item before a process exists, rather than start
// the program somewhere else. The error names the folder and carries ENOENT.
void tst_TQDefaultLoginItemExecutionHandler::missingWorkingFolderFailsTheItem() {
    const QString program = copyOfRecorder(QStringLiteral("nowhere"));
    DBLoginItem* item = newItem(program, TQStartupModeShow);
    const QString folder = m_root + QStringLiteral("/gone-folder");
    item->setWorkingFolder(folder);
    TQError error;
    QVERIFY(!item->execute(&error));
    QVERIFY(m_workspace->pids.isEmpty());
    QCOMPARE(error.localizedFailureReason(),
             QStringLiteral("The working folder %1 does not exist.").arg(folder));
    QCOMPARE(error.osStatus(), std::optional<int>(ENOENT));
    // A file is no folder either.
    item->setWorkingFolder(program);
    // The path exists this time but is an executable file, so a mere existence test would not be
    // enough to refuse it.
    QVERIFY(!item->execute(&error));
    QVERIFY(m_workspace->pids.isEmpty());
}

void tst_TQDefaultLoginItemExecutionHandler::failedOpen_data() {
    QTest::addColumn<bool>("withError");
    QTest::newRow("with an error out-parameter") << true;
    QTest::newRow("without") << false;
}

// The open is attempted in both rows and fails on a missing path. With an error object the failure
// is described there and logged once as a warning; with a null pointer execute() still returns
// false, and no such line is logged.
void tst_TQDefaultLoginItemExecutionHandler::failedOpen() {
    QFETCH(bool, withError);
    const QString path = m_root + QStringLiteral("/gone/Tool.app");
    DBLoginItem* item = newItem(path, TQStartupModeShow);
    m_sink->clear();

    TQError error;
    QVERIFY(!item->execute(withError ? &error : nullptr));
    // One entry shows that the workspace was really asked, so the failure comes from the launch
    // and not from an earlier check.
    QCOMPARE(m_workspace->openedFlags.size(), 1);
    const QStringList warnings = m_sink->lines().filter(QStringLiteral("Failed opening"));
    if (!withError) {
        QVERIFY(warnings.isEmpty());
        return;
    }
    QCOMPARE(error.domain(), QStringLiteral("Dawnly"));
    QCOMPARE(error.code(), 4);
    // A missing file is no application, so its nice name keeps the extension.
    QCOMPARE(error.localizedDescription(), QStringLiteral("Failed opening Tool.app!"));
    // The system's text for ENOENT can vary with platform and language, so it is looked up at run
    // time.
    QCOMPARE(error.localizedFailureReason(), qt_error_string(ENOENT));
    QCOMPARE(error.osStatus(), std::optional<int>(ENOENT));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().endsWith(QStringLiteral("Failed opening Tool.app, error was %1!").arg(ENOENT)),
             qPrintable(warnings.first()));
    QVERIFY(warnings.first().contains(QStringLiteral("WARN")));
}

// The first half checks that repeated requests give the same default handler and one log line; the
// second swaps in a recording handler and checks that the item hands everything over to it. The
// path needs no file, as nothing is opened.
void tst_TQDefaultLoginItemExecutionHandler::handlerIsInstalledOnceAndReplaceable() {
    DBLoginItem* item = newItem(m_root + QStringLiteral("/x"), TQStartupModeShow);
    const auto installed = item->executionHandler();
    QVERIFY(std::dynamic_pointer_cast<TQDefaultLoginItemExecutionHandler>(installed));
    QCOMPARE(item->executionHandler(), installed);
    QCOMPARE(
        m_sink->lines().filter(QStringLiteral("Initializing default login item execution handler...")).size(),
        1);

    auto recording = std::make_shared<RecordingExecutionHandler>();
    item->setExecutionHandler(recording);
    // A fixed date far from a default value makes it plain that the caller's date is what the
    // handler received.
    const QDateTime date(QDate(2026, 12, 15), QTime(9, 30));
    QVERIFY(!item->canExecuteAtDate(date));
    QCOMPARE(recording->askedItem, item);
    QCOMPARE(recording->askedDate, date);
    // A replacement that cannot tell why it refuses.
    QCOMPARE(item->executionRefusalAtDate(date).reason, TQExecutionRefusal::Refused);
    TQError error;
    QVERIFY(item->execute(&error));
    QCOMPARE(recording->executedItem, item);
    // Compares addresses: the caller's own error object has to reach the handler, or what the
    // handler writes would be lost.
    QCOMPARE(recording->executedError, &error);
    // execute() reported success although nothing was opened, so the replacement alone did the
    // work.
    QVERIFY(m_workspace->openedFlags.isEmpty());
}

// Runs with a QCoreApplication, so no display is needed, yet there is an event loop for the waits.
// The moc include after it is required because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(tst_TQDefaultLoginItemExecutionHandler)
#include "tst_TQDefaultLoginItemExecutionHandler.moc"
