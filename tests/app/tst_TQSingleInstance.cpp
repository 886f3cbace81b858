// SPDX-License-Identifier: GPL-3.0-or-later
// One Dawnly application per session: a second start brings the first forward without touching the store,
// and the command line's changes run inside the application, with the output of a run on its own.

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "TQEngineTestFiles.h"
#include "TQQueuedAlertRunner.h"
#include "app/TQAppDelegate.h"
#include "app/TQApplication.h"
#include "app/TQProcessSetup.h"
#include "app/TQSingleInstance.h"
#include "cli/TQRunningApplication.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQModelTypes.h"
#include "store/TQUndoManager.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "system/TQDesktopWorkspace.h"
#include "ui/cells/TQBackgroundColorTableView.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQActionRouter.h"
#include "ui/framework/TQWindowsController.h"
#include "ui/main/TQMainItemsViewController.h"
#include "ui/main/TQMainWindowController.h"

using namespace TQEngineTestFiles;

namespace {

// A status of -1 means that there is no exit code: the program did not start, did not end in time,
// or crashed.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs the real executable while this process's event loop goes on serving the session bus.
Run dawnly(const QStringList& arguments, const QProcessEnvironment& environment, const QString& folder = {}) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // With no folder given, the program inherits the working folder of this process.
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(QStringLiteral(DAWNLY_EXECUTABLE), arguments);
    if (!process.waitForStarted())
        return {};
    // Waiting with waitForFinished would block the event loop that answers bus calls. A command
    // that hands its change to the application in this process would then wait for a reply that
    // can't come. After a timeout the QProcess destructor kills the program.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 120000))
        return {};
    // An exit code has no meaning after a crash, so -1 takes its place.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A home of its own and no session bus: the command writes the store itself.
QProcessEnvironment aloneEnvironment(const QString& home) {
    // Starts as a copy of the current environment, so variables set earlier with qputenv reach the
    // command too.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("HOME"), home);
    // HOME alone would not separate the two: the XDG variables of this process would still lead
    // the command to the application's own settings and store.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    return environment;
}

// Names in list order, taken from the model inside this process rather than from the file. Tests
// that must know what was written run "dawnly list" instead. A list that can't be had counts as
// empty.
QStringList storedNames() {
    QStringList names;
    const auto items = tq::modelController()->applicationGroupController()->items();
    for (const DBLoginItem* item : items.value_or(QList<DBLoginItem*>()))
        names.append(item->niceDisplayName());
    return names;
}

// Watches a folder for files being opened, by anyone.
class OpenWatch {
public:
    // Non-blocking, so that opened() returns once the queue is drained instead of waiting for a
    // next event.
    explicit OpenWatch(const QString& folder)
        : m_fd(::inotify_init1(IN_NONBLOCK)) {
        ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenWatch() { ::close(m_fd); }
    // Draining the queue means that each call reports just the opens since the call before it.
    QStringList opened() {
        QStringList names;
        // The bytes are read as inotify_event structures in place, so the buffer needs their
        // alignment.
        alignas(inotify_event) char buffer[8192];
        ssize_t length = 0;
        // On an empty queue read gives -1, which ends the loop; one successful read may hold
        // several events.
        while ((length = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                // An open of the watched folder itself carries no name and is left out; opens of
                // the files in it carry theirs.
                if (event->len > 0)
                    names.append(QString::fromLocal8Bit(event->name));
                // Events vary in size, because len counts the name together with its padding. A
                // 16-byte header with a len of 16, for example, puts the next event 32 bytes on.
                p += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }
    bool isValid() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Where a standard stream of this process leads.
QByteArray streamIdentity(int fd) {
    // Device and inode together name the file, pipe or terminal behind the descriptor. If the
    // stream were redirected elsewhere, the pair would differ from the one taken before.
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {};
    return QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino));
}

} // namespace

// The tests share one application that lives in this process, and they run in the order declared.
// restartHandsOverToTheRelaunchProgram has to stay last: it leaves a status in m_quits, which the
// other tests need empty, and changes the setting that the failed restart checks.
class tst_TQSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void secondStartBringsTheFirstForward_data();
    void secondStartBringsTheFirstForward();
    void secondStartWithoutABusEndsOnTheWriterLock();
    void commandLineChangesRunInTheApplication_data();
    void commandLineChangesRunInTheApplication();
    void severalChangesOfOneCommandAreOneUndoStep();
    void anImportIsOneUndoStepOfTheApplication();
    void readingCommandsReadTheStoreThemselves();
    void theBusCarriesOutOnlyWhatTheCommandLineForwards_data();
    void theBusCarriesOutOnlyWhatTheCommandLineForwards();
    void restartWithoutItsRelaunchProgramKeepsRunning_data();
    void restartWithoutItsRelaunchProgramKeepsRunning();
    void restartHandsOverToTheRelaunchProgram();

private:
    TQMainWindowController* mainWindow() const {
        return m_delegate->windowsController()->mainWindowController();
    }
    // Whether the main window's list has a row for the item of that name.
    bool isListed(const QString& name) const;

    std::shared_ptr<TQQueuedAlertRunner> m_runner;
    std::unique_ptr<TQAppDelegate> m_delegate;
    std::unique_ptr<TQSingleInstance> m_instance;
    // Statuses the application asked to quit with, in order. The quit function set in initTestCase
    // puts them here, so the test process goes on running.
    QList<int> m_quits;
};

void tst_TQSingleInstance::initTestCase() {
    // Dawnly's name, so that this process and the started ones share the support folder, store and lock.
    TQProcessSetup::applyIdentity();
    TQDesktopWorkspace::install();
    QVERIFY(installDawnlyEntry());
    QVERIFY(QDir().mkpath(autostartFolder()));
    m_runner = TQQueuedAlertRunner::install();
    DawnlyDefaults& defaults = tq::userDefaults();
    defaults.setEnableDawnly(true);
    defaults.setSkipWelcomeDialog(true);
    defaults.setShowItemsInspector(false);
    defaults.setCloseAfterInitialExecution(false);
    defaults.synchronize();
    // The application as main() makes it: the name first, then the delegate, on the store of the home.
    m_instance = std::make_unique<TQSingleInstance>();
    // Had another process owned the name, the commands started below would be answered by that one
    // and not by the application under test.
    QCOMPARE(m_instance->claim(), TQSingleInstance::Claim::Owned);
    m_delegate = std::make_unique<TQAppDelegate>();
    m_delegate->setQuitFunction([this](int status) { m_quits.append(status); });
    m_instance->setDelegate(m_delegate.get());
    // The spy exists before the launch, so a signal sent during the call itself is counted as
    // well.
    QSignalSpy finished(m_delegate.get(), &TQAppDelegate::initialWorkFinished);
    m_delegate->applicationDidFinishLaunching();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
}

// This runs even when initTestCase failed part way, so the delegate may be missing. Operations
// still under way finish before the delegate goes, and the bus name is given up after it.
void tst_TQSingleInstance::cleanupTestCase() {
    if (m_delegate && m_delegate->applicationItemsHandler())
        m_delegate->applicationItemsHandler()->waitUntilOperationsAreFinished();
    m_delegate.reset();
    m_instance.reset();
    TQAlertRunner::setRunner(nullptr);
}

// Looks at the first column of the table the user sees, not at the store. The view may follow a
// change a little later, so callers retry this check.
bool tst_TQSingleInstance::isListed(const QString& name) const {
    const QAbstractItemModel* model = mainWindow()->mainItemsViewController()->tableView()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(Qt::DisplayRole).toString() == name)
            return true;
    }
    return false;
}

// The last row hands its value over in DESKTOP_STARTUP_ID, yet the test expects it in
// XDG_ACTIVATION_TOKEN of this process, as with the other two.
void tst_TQSingleInstance::secondStartBringsTheFirstForward_data() {
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::newRow("hidden, activation token") << false << "XDG_ACTIVATION_TOKEN"
                                              << "token-of-the-second-start";
    QTest::newRow("minimised, activation token") << true << "XDG_ACTIVATION_TOKEN"
                                                 << "token-of-the-minimised-start";
    QTest::newRow("minimised, startup id") << true << "DESKTOP_STARTUP_ID"
                                           << "id-of-the-second-start_TIME0";
}

void tst_TQSingleInstance::secondStartBringsTheFirstForward() {
    QFETCH(bool, minimised);
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QWidget* window = mainWindow()->window();
    if (minimised) {
        // The window is really on screen before it is minimised. Minimising is up to the window
        // manager, so its result is awaited too.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
    } else {
        window->hide();
        QVERIFY(!mainWindow()->isWindowVisible());
    }
    // Cleared, so that a value found at the end must have come from the second start and not from
    // an earlier row.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    const QString store = tq::modelController()->databaseProvider()->storePath();
    // Makes sure that the watched folder is the one the second start would use, as both take it
    // from the same data home; otherwise an empty watch would prove nothing.
    QCOMPARE(QFileInfo(store).absolutePath(),
             qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Dawnly"));
    QVERIFY(QFileInfo::exists(store));
    OpenWatch watch(QFileInfo(store).absolutePath());
    QVERIFY(watch.isValid());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables go before the row's own is set, so the second start has a single source for
    // the token.
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    environment.insert(variable, value);
    const Run second = dawnly({}, environment);
    QCOMPARE(second.status, 0);
    QVERIFY(second.err.isEmpty());
    // The second start may end before the window is back, so the window's state is awaited rather
    // than read once.
    QTRY_VERIFY(mainWindow()->isWindowVisible());
    QTRY_VERIFY(!window->isMinimized());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The token went on to the window's activation.
    QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), value.toUtf8());
    // The second start opened nothing in the support folder: neither the store nor the writer lock.
    QCOMPARE(watch.opened(), QStringList());
    QVERIFY(m_quits.isEmpty());
}

void tst_TQSingleInstance::secondStartWithoutABusEndsOnTheWriterLock() {
    // No bus and no display, so that no bus is started for it either: only the lock stands in its way.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const QString store = tq::modelController()->databaseProvider()->storePath();
    // Compared byte for byte afterwards, to show that the refused start wrote nothing to the
    // store.
    const QByteArray before = TQTestFiles::readFile(store);
    const Run second = dawnly({}, environment);
    // Exactly 1 is required. A crash or a timeout would give -1 and must not pass for an orderly
    // refusal.
    QVERIFY2(second.status == 1, qPrintable(QString::number(second.status) + second.err + second.out));
    QVERIFY(m_quits.isEmpty());
    QCOMPARE(TQTestFiles::readFile(store), before);
}

// An empty "added" marks a command that has to fail; the test then checks that nothing changed
// instead of following the new item.
void tst_TQSingleInstance::commandLineChangesRunInTheApplication_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("added");
    QTest::newRow("add by a relative path")
        << QStringList{QStringLiteral("add"), QStringLiteral("--hidden"), QStringLiteral("notes.desktop")}
        << QStringLiteral("Notes");
    QTest::newRow("remove an unknown item")
        << QStringList{QStringLiteral("remove"), QStringLiteral("Nowhere")} << QString();
    QTest::newRow("change an unknown item") << QStringList{QStringLiteral("item"), QStringLiteral("Nowhere"),
                                                           QStringLiteral("--mode"), QStringLiteral("hidden")}
                                            << QString();
}

// Runs the same command twice, first alone with a home of its own and then beside the application,
// and expects the same output, errors and status. Carrying a change out in the application must
// not be noticeable on the command line.
void tst_TQSingleInstance::commandLineChangesRunInTheApplication() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, added);
    QTemporaryDir entries;
    QVERIFY(entries.isValid());
    // The copy gives the relative name "notes.desktop" something to refer to. Both runs start in
    // this folder, so the path has to be resolved there and not in the application's working
    // folder.
    QVERIFY(QFile::copy(recorderEntry(QStringLiteral("Notes")),
                        entries.filePath(QStringLiteral("notes.desktop"))));

    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Enabled as the application's Dawnly is, which the output of a change mentions.
    QVERIFY(TQTestFiles::writeFile(home.filePath(QStringLiteral(".config/Dawnly/Dawnly.conf")),
                                   "[General]\nEnableDawnly=true\n"));
    const Run alone = dawnly(arguments, aloneEnvironment(home.path()), entries.path());
    const QStringList before = storedNames();
    const int steps = TQControllerFunctions::sharedTQControllerFunctions()->undoManager()->undoStepCount();
    const Run beside = dawnly(arguments, QProcessEnvironment::systemEnvironment(), entries.path());

    QCOMPARE(beside.out, alone.out);
    QCOMPARE(beside.err, alone.err);
    QCOMPARE(beside.status, alone.status);
    TQUndoManager* undoManager = TQControllerFunctions::sharedTQControllerFunctions()->undoManager();
    if (added.isEmpty()) {
        QVERIFY(alone.status != 0);
        // Two runs could also agree by failing for some other reason; the name in the message ties
        // the failure to the missing item.
        QVERIFY2(alone.err.contains(QLatin1String("Nowhere")), qPrintable(alone.err));
        QCOMPARE(storedNames(), before);
        QCOMPARE(undoManager->undoStepCount(), steps);
        return;
    }
    QCOMPARE(alone.status, 0);
    QCOMPARE(alone.out, QStringLiteral("added: %1\n").arg(added));
    // The application's list shows it at once, and one named step of its Undo takes it back.
    QCOMPARE(storedNames(), before + QStringList{added});
    QTRY_VERIFY(isListed(added));
    QCOMPARE(undoManager->undoStepCount(), steps + 1);
    QVERIFY(!undoManager->undoActionName().isEmpty());
    QVERIFY(m_delegate->windowsController()->actionRouter()->performAction(TQActionNames::Undo));
    QCOMPARE(storedNames(), before);
    QTRY_VERIFY(!isListed(added));
    // What undo and redo do is stored at once, for the command line and the next login to read.
    const auto listed = [] {
        return dawnly({QStringLiteral("list")}, QProcessEnvironment::systemEnvironment()).out;
    };
    QVERIFY2(!listed().contains(added), qPrintable(listed()));
    QVERIFY(m_delegate->windowsController()->actionRouter()->performAction(TQActionNames::Redo));
    QTRY_VERIFY(isListed(added));
    QVERIFY2(listed().contains(added), qPrintable(listed()));
    // Takes the redone item out again, so that the list is left as this row found it.
    QVERIFY(m_delegate->windowsController()->actionRouter()->performAction(TQActionNames::Undo));
}

void tst_TQSingleInstance::severalChangesOfOneCommandAreOneUndoStep() {
    QTemporaryDir entries;
    QVERIFY(entries.isValid());
    for (const QString& name : {QStringLiteral("Mail"), QStringLiteral("Chat")})
        QVERIFY(
            QFile::copy(recorderEntry(name), entries.filePath(name.toLower() + QStringLiteral(".desktop"))));
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QCOMPARE(dawnly({QStringLiteral("add"), QStringLiteral("mail.desktop"), QStringLiteral("chat.desktop")},
                    environment, entries.path())
                 .status,
             0);
    // Read after the add, so it is the order that a single Undo must bring back later.
    const QStringList added = storedNames();
    QCOMPARE(added.mid(added.size() - 2), (QStringList{QStringLiteral("Mail"), QStringLiteral("Chat")}));
    TQUndoManager* undoManager = TQControllerFunctions::sharedTQControllerFunctions()->undoManager();
    // Counted after the add, which leaves that command's own step out of the comparison.
    const int steps = undoManager->undoStepCount();

    // A new mode and a move: two operations, one command, one step.
    const Run changed = dawnly({QStringLiteral("item"), QStringLiteral("Chat"), QStringLiteral("--mode"),
                                QStringLiteral("disabled"), QStringLiteral("--move-to"), QStringLiteral("1")},
                               environment);
    QVERIFY2(changed.status == 0, qPrintable(changed.err));
    // Positions count from 1, so "--move-to 1" puts Chat first: a list ending in Mail, Chat now
    // starts with Chat and ends with Mail.
    QCOMPARE(storedNames().constFirst(), QStringLiteral("Chat"));
    QCOMPARE(undoManager->undoStepCount(), steps + 1);
    QVERIFY(m_delegate->windowsController()->actionRouter()->performAction(TQActionNames::Undo));
    QCOMPARE(storedNames(), added);
    // After the undo Chat is last again, so the last item tells whether its mode came back along
    // with its place.
    const auto items = tq::modelController()->applicationGroupController()->items();
    QCOMPARE(items.value_or(QList<DBLoginItem*>()).constLast()->startupModeValue(),
             qint32(TQStartupModeShow));
}

void tst_TQSingleInstance::anImportIsOneUndoStepOfTheApplication() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The item refers to the condition by name, so the import has to bring in two kinds of object,
    // and its undo has to take both out again.
    const QByteArray document = R"({"format": "dawnly-setup", "version": 1,
        "conditions": [{"name": "Imported Evening", "type": "schedule",
                        "rules": [{"days": "every-day", "from": "18:00", "to": "23:00"}]}],
        "items": [{"path": ")" + QFile::encodeName(recorderEntry(QStringLiteral("Imported"))) +
                                R"(", "arguments": ["--tray"], "conditions": ["Imported Evening"]}]})";
    QVERIFY(TQTestFiles::writeFile(folder.filePath(QStringLiteral("setup.json")), document));
    const QStringList before = storedNames();
    TQUndoManager* undoManager = TQControllerFunctions::sharedTQControllerFunctions()->undoManager();
    const int steps = undoManager->undoStepCount();

    // A relative file is read where the command was given.
    const Run imported = dawnly({QStringLiteral("import"), QStringLiteral("setup.json")},
                                QProcessEnvironment::systemEnvironment(), folder.path());
    QVERIFY2(imported.status == 0, qPrintable(imported.err));
    QCOMPARE(storedNames(), before + QStringList{QStringLiteral("Imported")});
    QTRY_VERIFY(isListed(QStringLiteral("Imported")));
    // One step, although a condition and an item were both added.
    QCOMPARE(undoManager->undoStepCount(), steps + 1);
    QCOMPARE(undoManager->undoActionName(), QStringLiteral("Import Setup"));
    QVERIFY(m_delegate->windowsController()->actionRouter()->performAction(TQActionNames::Undo));
    QCOMPARE(storedNames(), before);
    QTRY_VERIFY(!isListed(QStringLiteral("Imported")));
    // The item list says nothing about conditions, so a second command asks the store whether the
    // imported one went too.
    const Run conditions = dawnly({QStringLiteral("conditions")}, QProcessEnvironment::systemEnvironment());
    QVERIFY2(!conditions.out.contains(QLatin1String("Imported Evening")), qPrintable(conditions.out));
}

void tst_TQSingleInstance::readingCommandsReadTheStoreThemselves() {
    // While the application holds the writer lock a reading command still answers from the store.
    const Run list = dawnly({QStringLiteral("list")}, QProcessEnvironment::systemEnvironment());
    // An exit status of 0 and no error output show that the lock held by the running application
    // does not stand in the way of reading.
    QCOMPARE(list.status, 0);
    QVERIFY2(list.err.isEmpty(), qPrintable(list.err));
}

void tst_TQSingleInstance::theBusCarriesOutOnlyWhatTheCommandLineForwards_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("refused");
    QTest::newRow("run") << QStringList{QStringLiteral("run")} << true;
    QTest::newRow("list") << QStringList{QStringLiteral("list")} << true;
    QTest::newRow("check") << QStringList{QStringLiteral("check")} << true;
    QTest::newRow("system without a change") << QStringList{QStringLiteral("system")} << true;
    QTest::newRow("help of a change") << QStringList{QStringLiteral("add"), QStringLiteral("--help")} << true;
    QTest::newRow("a change it would refuse")
        << QStringList{QStringLiteral("add"), QStringLiteral("/nonexistent/notes.desktop")} << true;
    QTest::newRow("unknown command") << QStringList{QStringLiteral("bogus")} << true;
    // Carried out although it fails: there is no such item, and that answer belongs to the command
    // itself. The add of a missing file above never gets that far and is refused.
    QTest::newRow("a change") << QStringList{QStringLiteral("item"), QStringLiteral("Nowhere"),
                                             QStringLiteral("--mode"), QStringLiteral("hidden")}
                              << false;
}

// Asked over the bus directly, not through the command line: what it never hands over is refused by
// name, and nothing of it reaches the application's items or its own output.
void tst_TQSingleInstance::theBusCarriesOutOnlyWhatTheCommandLineForwards() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, refused);
    const QString records = TQTestFiles::root() + QStringLiteral("/bus-records");
    QVERIFY(QDir().mkpath(records));
    // Whatever a run would start, it would record.
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(records));
    // Taken before the call and compared at the end. The command's output belongs in the reply,
    // and the application's own streams must lead where they led before.
    const QByteArray out = streamIdentity(STDOUT_FILENO);
    const QByteArray err = streamIdentity(STDERR_FILENO);
    const QStringList before = storedNames();
    const int steps = TQControllerFunctions::sharedTQControllerFunctions()->undoManager()->undoStepCount();

    // A connection of its own makes the request arrive over the bus as if from another program,
    // apart from the connection that this process shares.
    QDBusConnection client =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
    QVERIFY(client.isConnected());
    QDBusMessage request = QDBusMessage::createMethodCall(
        QString::fromLatin1(TQRunningApplication::ServiceName),
        QString::fromLatin1(TQRunningApplication::CommandLinePath),
        QString::fromLatin1(TQRunningApplication::CommandLineInterface), QStringLiteral("Run"));
    // The command's arguments, followed by the folder it is given in.
    request << arguments << QDir::currentPath();
    // The service answers from this same event loop. A blocking call would wait for itself, so the
    // call is sent off and its end is awaited with the loop running.
    const QDBusPendingCall call = client.asyncCall(request);
    QTRY_VERIFY_WITH_TIMEOUT(call.isFinished(), 60000);
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));

    QCOMPARE(call.isError(), refused);
    if (refused) {
        QCOMPARE(call.error().name(), QString::fromLatin1(TQRunningApplication::RefusedError));
        // The refusal quotes the whole command as typed, for example "dawnly add --help".
        QVERIFY2(call.error().message().contains(QStringLiteral("\"dawnly %1\"").arg(arguments.join(u' '))),
                 qPrintable(call.error().message()));
    } else {
        // Carried out: the command's own answer, that there is no such item.
        const QList<QVariant> result = call.reply().arguments();
        // The reply holds the status first and the error output third. An empty reply would read
        // as status 0 and fail here.
        QVERIFY(result.value(0).toInt() != 0);
        QVERIFY2(result.value(2).toString().contains(QLatin1String("Nowhere")),
                 qPrintable(result.value(2).toString()));
    }
    // These checks hold for both outcomes: neither a refused command nor a failed change may alter
    // the items, add an undo step, launch anything, or ask the application to quit.
    QCOMPARE(storedNames(), before);
    QCOMPARE(TQControllerFunctions::sharedTQControllerFunctions()->undoManager()->undoStepCount(), steps);
    QVERIFY(TQLaunchRecord::readAll(records).isEmpty());
    QCOMPARE(streamIdentity(STDOUT_FILENO), out);
    QCOMPARE(streamIdentity(STDERR_FILENO), err);
    QVERIFY(m_quits.isEmpty());
}

void tst_TQSingleInstance::restartWithoutItsRelaunchProgramKeepsRunning_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("missing") << TQTestFiles::root() + QStringLiteral("/no-such-relaunch");
    const QString notExecutable = TQTestFiles::root() + QStringLiteral("/relaunch-not-executable");
    // The script is written but not given execute permission, so this row has a file that exists
    // and still can't be started.
    TQTestFiles::writeFile(notExecutable, "#!/bin/sh\nexit 0\n");
    QTest::newRow("not executable") << notExecutable;
}

void tst_TQSingleInstance::restartWithoutItsRelaunchProgramKeepsRunning() {
    QFETCH(QString, program);
    m_delegate->setRelaunchProgram(program);
    // The restart has to report the failure and leave everything as it was: no quit asked for, the
    // items handler still there, and the items still due to open at the next start.
    QVERIFY(!m_delegate->restartApplication());
    QVERIFY(tq::userDefaults().performExecuteAtStartup());
    QVERIFY(m_quits.isEmpty());
    QVERIFY(m_delegate->applicationItemsHandler());
    // Clears this row's program, so that it does not stay set for what runs next.
    m_delegate->setRelaunchProgram({});
}

void tst_TQSingleInstance::restartHandsOverToTheRelaunchProgram() {
    // A folder apart from those of the other tests, so the single record expected below can only
    // be this relaunch.
    const QString records = TQTestFiles::root() + QStringLiteral("/relaunch-records");
    QVERIFY(QDir().mkpath(records));
    qputenv("DAWNLY_RECORD_DIR", QFile::encodeName(records));
    // The recorder takes the place of the relaunch program and writes down the arguments it was
    // given.
    m_delegate->setRelaunchProgram(TQLaunchRecord::recorderPath());
    QVERIFY(m_delegate->restartApplication());
    // One request to quit, with status 0; the test's quit function records it, so this process is
    // still there to check the rest.
    QCOMPARE(m_quits, QList<int>{0});
    // The next start does not open the items again.
    QVERIFY(!tq::userDefaults().performExecuteAtStartup());
    // The recorder runs as a process of its own, so its record may come later than the return of
    // restartApplication.
    QTRY_COMPARE(TQLaunchRecord::readAll(records).size(), 1);
    // Without the first recorded argument, what remains is the path of the running program and its
    // process id, in that order.
    QCOMPARE(TQLaunchRecord::readAll(records).constFirst().arguments.mid(1),
             (QStringList{QCoreApplication::applicationFilePath(),
                          QString::number(QCoreApplication::applicationPid())}));
}

// The application's windows live in this process, so the test needs a full widget application and
// a display, not just an event loop.
QTEST_MAIN(tst_TQSingleInstance)
#include "tst_TQSingleInstance.moc"
