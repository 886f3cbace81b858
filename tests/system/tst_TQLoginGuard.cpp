// SPDX-License-Identifier: GPL-3.0-or-later
// Dawnly's own autostart entry runs the login guard: it starts Dawnly while Dawnly is installed, and gives
// the session back what Dawnly took over once Dawnly is gone. The guard is run here as the session runs it,
// from the Exec line of the entry Dawnly wrote.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include "core/TQConveniences.h"
#include "support/TQLaunchRecord.h"
#include "support/TQTestFiles.h"
#include "system/TQApplicationBundle.h"
#include "system/TQLoginGuard.h"
#include "system/TQSessionAutostart.h"
#include "system/TQSystemItemsProvider.h"
#include "system/desktopentry/TQDesktopEntry.h"

namespace {

const QByteArray Marker = TQSystemItemsProvider::TakenOverKey.toLatin1() + "=true\n";

mode_t permissionsOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

QByteArray entry(const QString& name) {
    return "# a comment the user wrote\n[Desktop Entry]\nType=Application\nName=" + name.toUtf8() +
           "\nName[de]=" + name.toUtf8() +
           " (de)\nExec=" + QFile::encodeName(TQLaunchRecord::recorderPath()) + ' ' + name.toUtf8() +
           "\nX-Other=kept\n\n[Desktop Action quit]\nExec=true\nHidden=true\n";
}

// `taken` without the lines of the main group that hide it and mark it as taken over.
QByteArray withoutTheTwoKeys(const QByteArray& taken) {
    QByteArray result;
    bool main = false;
    for (const QByteArray& line : taken.split('\n')) {
        if (line.startsWith('['))
            main = line == "[Desktop Entry]";
        if (!main || (line != "Hidden=true" && line + '\n' != Marker))
            result += line + '\n';
    }
    result.chop(1);
    return result;
}

QStringList recordedArguments(const QString& folder) {
    QStringList arguments;
    for (const TQLaunchRecord& record : TQLaunchRecord::readAll(folder))
        arguments.append(record.arguments.mid(1).join(QLatin1Char(' ')));
    arguments.sort();
    return arguments;
}

} // namespace

class tst_TQLoginGuard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void registeringWritesTheGuardAndItsEntry_data();
    void registeringWritesTheGuardAndItsEntry();
    void withDawnlyInstalledTheGuardStartsItAtLogin();
    void withoutDawnlyTheTakenOverEntriesGoBack_data();
    void withoutDawnlyTheTakenOverEntriesGoBack();
    void aFailedHandBackKeepsDawnlysEntryForTheNextLogin();
    void withoutDawnlyATakenOverSystemEntryStartsOnce();
    void handingBackThroughDawnlyTakesTheMarkAway();
    void aMovedDawnlyRenewsItsEntryAndGuard_data();
    void aMovedDawnlyRenewsItsEntryAndGuard();

private:
    QString autostart() const { return m_root + QStringLiteral("/config/autostart"); }
    QString ownEntry() const { return autostart() + QStringLiteral("/dawnly.desktop"); }
    // Homes and the program below `root`, with a list provider for them.
    void useRoot(const QString& root);
    // A program that stands for the installed Dawnly: it records how it was started.
    void installProgram();
    void registerDawnly();
    // Runs the guard as the session does: the Exec line of Dawnly's own entry.
    int runOwnEntry();
    // The entry `name` in the autostart folder, taken over by Dawnly as a reading pass does.
    QByteArray takeOver(const QString& name);

    std::unique_ptr<TQSystemItemsProvider> m_provider;
    QString m_root;
    QString m_program;
    QString m_records;
};

void tst_TQLoginGuard::initTestCase() {
    // The name decides the support folder, as in the application.
    QCoreApplication::setApplicationName(QStringLiteral("Dawnly"));
}

void tst_TQLoginGuard::init() {
    static int test = 0;
    m_records = TQTestFiles::root() + QStringLiteral("/records-%1").arg(++test);
    QVERIFY(QDir().mkpath(m_records));
    useRoot(TQTestFiles::root() + QStringLiteral("/case-%1").arg(test));
}

void tst_TQLoginGuard::useRoot(const QString& root) {
    m_root = root;
    QVERIFY(QDir().mkpath(autostart()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root + QStringLiteral("/data")));
    installProgram();
    m_provider = TQSystemItemsProvider::create();
    QVERIFY(m_provider);
}

void tst_TQLoginGuard::installProgram() {
    m_program = m_root + QStringLiteral("/bin/dawnly");
    QVERIFY(QDir().mkpath(QFileInfo(m_program).path()));
    QVERIFY(QFile::copy(TQLaunchRecord::recorderPath(), m_program));
    qputenv(TQApplicationBundle::ExecutableVariable, QFile::encodeName(m_program));
    TQApplicationBundle::takeExecutableFromEnvironment();
    QCOMPARE(TQApplicationBundle::executablePath(), m_program);
}

void tst_TQLoginGuard::registerDawnly() {
    // As the reading pass names Dawnly when it registers it.
    const TQSystemItem own(m_provider.get(), TQApplicationBundle::path(), TQApplicationBundle::displayName());
    TQError error;
    QVERIFY2(m_provider->addSystemItem(own, &error), qPrintable(error.logDescription()));
}

int tst_TQLoginGuard::runOwnEntry() {
    const std::optional<TQDesktopEntry> own = TQDesktopEntry::fromData(TQTestFiles::readFile(ownEntry()));
    const std::optional<QStringList> arguments = own ? own->execArguments() : std::nullopt;
    if (!arguments || arguments->isEmpty())
        return -1;
    QProcess session;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DAWNLY_RECORD_DIR"), m_records);
    session.setProcessEnvironment(environment);
    session.setProcessChannelMode(QProcess::ForwardedChannels);
    session.start(arguments->constFirst(), arguments->mid(1));
    if (!session.waitForFinished(30000) || session.exitStatus() != QProcess::NormalExit)
        return -1;
    return session.exitCode();
}

QByteArray tst_TQLoginGuard::takeOver(const QString& name) {
    const QString path = autostart() + QLatin1Char('/') + name + QStringLiteral(".desktop");
    if (!TQTestFiles::writeFile(path, entry(name)))
        return {};
    for (const TQSystemItem& item : m_provider->systemItemsByReadingFromList()) {
        if (item.reference() == QFile::encodeName(path) && m_provider->takeOverSystemItem(item))
            return TQTestFiles::readFile(path);
    }
    return {};
}

void tst_TQLoginGuard::registeringWritesTheGuardAndItsEntry_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << QStringLiteral("plain");
    QTest::newRow("spaces, quotes, $, a backslash and @")
        << QStringLiteral("it's \"my\" $HOME `x` \\ 50% @OWN@");
}

void tst_TQLoginGuard::registeringWritesTheGuardAndItsEntry() {
    QFETCH(QString, folder);
    useRoot(m_root + QLatin1Char('/') + folder);
    registerDawnly();

    const QString guard = m_root + QStringLiteral("/data/Dawnly/login");
    QCOMPARE(TQLoginGuard::path(), guard);
    QCOMPARE(permissionsOf(guard), mode_t(0700));
    QCOMPARE(permissionsOf(QFileInfo(guard).path()), mode_t(0700));
    QCOMPARE(permissionsOf(ownEntry()), mode_t(0644));
    const std::optional<TQDesktopEntry> own = TQDesktopEntry::fromData(TQTestFiles::readFile(ownEntry()));
    QVERIFY(own && own->isValidApplication());
    QCOMPARE(own->string(QStringLiteral("Name")), QStringLiteral("Dawnly"));
    const QStringList expected =
        guard.contains(QLatin1Char('%')) ? QStringList{QStringLiteral("env"), guard} : QStringList{guard};
    QCOMPARE(own->execArguments(), expected);
    // The session lists it, as Dawnly itself.
    const QList<TQSystemItem> items = m_provider->systemItemsByReadingFromList();
    QCOMPARE(items.size(), 1);
    QVERIFY(items.constFirst().isDawnly());

    // The program, however odd its path, is what the guard starts, with the login option alone.
    QCOMPARE(runOwnEntry(), 0);
    QTRY_COMPARE(TQLaunchRecord::readAll(m_records).size(), 1);
    const TQLaunchRecord record = TQLaunchRecord::readAll(m_records).constFirst();
    QCOMPARE(record.arguments, (QStringList{m_program, QString::fromLatin1(TQLoginGuard::LoginOption)}));
}

void tst_TQLoginGuard::withDawnlyInstalledTheGuardStartsItAtLogin() {
    registerDawnly();
    const QByteArray taken = takeOver(QStringLiteral("Mail"));
    QVERIFY(taken.contains(Marker));
    QCOMPARE(runOwnEntry(), 0);
    QTRY_COMPARE(TQLaunchRecord::readAll(m_records).size(), 1);
    QCOMPARE(TQLaunchRecord::readAll(m_records).constFirst().arguments.mid(1),
             QStringList{QString::fromLatin1(TQLoginGuard::LoginOption)});
    // Dawnly starts the items itself; the guard leaves the folder alone.
    QCOMPARE(TQTestFiles::readFile(autostart() + QStringLiteral("/Mail.desktop")), taken);
    QVERIFY(QFile::exists(ownEntry()));
}

void tst_TQLoginGuard::withoutDawnlyTheTakenOverEntriesGoBack_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << QStringLiteral("plain");
    QTest::newRow("spaces, quotes and $") << QStringLiteral("it's \"my\" $HOME `x`");
}

void tst_TQLoginGuard::withoutDawnlyTheTakenOverEntriesGoBack() {
    QFETCH(QString, folder);
    useRoot(m_root + QLatin1Char('/') + folder);
    registerDawnly();
    const QByteArray mail = takeOver(QStringLiteral("Mail"));
    const QByteArray chat = takeOver(QStringLiteral("Chat Client"));
    QVERIFY(mail.contains(Marker) && mail.contains("Hidden=true\n"));
    QVERIFY(chat.contains(Marker));
    // Hidden by the user, and one the session starts anyway: neither is Dawnly's to give back.
    const QString sync = autostart() + QStringLiteral("/sync.desktop");
    QVERIFY(TQTestFiles::writeFile(sync,
                                   entry(QStringLiteral("Sync")).replace("X-Other=kept\n", "Hidden=true\n")));
    const QString notes = autostart() + QStringLiteral("/notes.desktop");
    QVERIFY(TQTestFiles::writeFile(notes, entry(QStringLiteral("Notes"))));
    const QByteArray syncBefore = TQTestFiles::readFile(sync);

    QVERIFY(QFile::remove(m_program));
    QCOMPARE(runOwnEntry(), 0);

    QVERIFY(!QFile::exists(ownEntry()));
    for (const auto& [name, taken] :
         {std::pair{QStringLiteral("Mail"), mail}, std::pair{QStringLiteral("Chat Client"), chat}}) {
        const QString file = autostart() + QLatin1Char('/') + name + QStringLiteral(".desktop");
        const QByteArray now = TQTestFiles::readFile(file);
        // Exactly the two lines are gone; the other group keeps its own Hidden.
        QCOMPARE(now, withoutTheTwoKeys(taken));
        QVERIFY(now.contains("[Desktop Action quit]\nExec=true\nHidden=true\n"));
        QVERIFY(now.startsWith("# a comment the user wrote\n"));
        QCOMPARE(permissionsOf(file), mode_t(0644));
        const std::optional<TQDesktopEntry> handedBack = TQDesktopEntry::fromData(now);
        QVERIFY(handedBack && handedBack->isValidApplication());
        QVERIFY(!handedBack->hasKey(QStringLiteral("Hidden")));
        QVERIFY(!handedBack->hasKey(TQSystemItemsProvider::TakenOverKey));
        QCOMPARE(handedBack->string(QStringLiteral("X-Other")), QStringLiteral("kept"));
        QCOMPARE(handedBack->localizedString(QStringLiteral("Name")), name);
    }
    QCOMPARE(TQTestFiles::readFile(sync), syncBefore);
    QCOMPARE(TQTestFiles::readFile(notes), entry(QStringLiteral("Notes")));
    QVERIFY(!QFileInfo::exists(autostart() + QStringLiteral("/.dawnly-tmp")));
    // The session lists them again, and this login starts the two, and only them.
    QCOMPARE(m_provider->systemItemsByReadingFromList().size(), 3);
    QTRY_COMPARE(TQLaunchRecord::readAll(m_records).size(), 2);
    QCOMPARE(recordedArguments(m_records),
             (QStringList{QStringLiteral("Chat Client"), QStringLiteral("Mail")}));
}

// Dawnly's override of a system-wide entry is a copy of it: once Dawnly is gone, the copy the guard gives
// back starts the program, in the system entry's place and not beside it.
void tst_TQLoginGuard::withoutDawnlyATakenOverSystemEntryStartsOnce() {
    const QString system = m_root + QStringLiteral("/xdg/autostart/printer.desktop");
    QVERIFY(TQTestFiles::writeFile(system, entry(QStringLiteral("Printer"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_root + QStringLiteral("/xdg")));
    registerDawnly();
    QVERIFY(m_provider->takeOverSystemItem(
        TQSystemItemsProvider::systemWideItem(m_provider.get(), system, QStringLiteral("Printer"))));
    const QString copy = autostart() + QStringLiteral("/printer.desktop");
    const QByteArray taken = TQTestFiles::readFile(copy);
    QVERIFY(taken.contains(Marker) && taken.contains("Hidden=true\n"));

    QVERIFY(QFile::remove(m_program));
    QCOMPARE(runOwnEntry(), 0);
    // The session starts the copy, which overrides the system entry.
    const QList<TQSessionAutostart::Entry> session = TQSessionAutostart::entries();
    qunsetenv("XDG_CONFIG_DIRS");
    const auto printer =
        std::find_if(session.cbegin(), session.cend(), [](const TQSessionAutostart::Entry& e) {
            return e.fileName == QLatin1String("printer.desktop");
        });
    QVERIFY(printer != session.cend());
    QCOMPARE(printer->path, copy);
    QCOMPARE(printer->overrides, system);
    QVERIFY(printer->decision == TQSessionAutostart::Decision::Starts);
    QCOMPARE(TQTestFiles::readFile(copy), withoutTheTwoKeys(taken));
    QCOMPARE(TQTestFiles::readFile(system), entry(QStringLiteral("Printer")));
    QTRY_COMPARE(recordedArguments(m_records), QStringList{QStringLiteral("Printer")});
}

void tst_TQLoginGuard::aFailedHandBackKeepsDawnlysEntryForTheNextLogin() {
    registerDawnly();
    const QByteArray mail = takeOver(QStringLiteral("Mail"));
    QVERIFY(mail.contains(Marker));
    // The guard's temporary folder is never followed out of the autostart folder.
    const QString elsewhere = m_root + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QFile::link(elsewhere, autostart() + QStringLiteral("/.dawnly-tmp")));
    QVERIFY(QFile::remove(m_program));
    QCOMPARE(runOwnEntry(), 0);
    QCOMPARE(TQTestFiles::readFile(autostart() + QStringLiteral("/Mail.desktop")), mail);
    QVERIFY(QDir(elsewhere).isEmpty());
    QVERIFY(QFile::exists(ownEntry()));
    QVERIFY(TQLaunchRecord::readAll(m_records).isEmpty());

    // The next login, with the way clear, finishes the work.
    QVERIFY(QFile::remove(autostart() + QStringLiteral("/.dawnly-tmp")));
    QCOMPARE(runOwnEntry(), 0);
    QVERIFY(!QFile::exists(ownEntry()));
    QVERIFY(!TQTestFiles::readFile(autostart() + QStringLiteral("/Mail.desktop")).contains(Marker));
    QTRY_COMPARE(recordedArguments(m_records), QStringList{QStringLiteral("Mail")});
}

void tst_TQLoginGuard::handingBackThroughDawnlyTakesTheMarkAway() {
    const QByteArray mail = takeOver(QStringLiteral("Mail"));
    QVERIFY(mail.contains(Marker));
    // As release and disable do: the entry that lies in the folder is taken back in place.
    const QString path = autostart() + QStringLiteral("/Mail.desktop");
    QVERIFY(m_provider->addSystemItem(TQSystemItem(nullptr, path, QStringLiteral("Mail"))));
    const std::optional<TQDesktopEntry> back = TQDesktopEntry::fromData(TQTestFiles::readFile(path));
    QVERIFY(back);
    QVERIFY(!back->hasKey(QStringLiteral("Hidden")));
    QVERIFY(!back->hasKey(TQSystemItemsProvider::TakenOverKey));
    // A removal the user asked for is no take-over: it carries no mark to undo it.
    const QList<TQSystemItem> items = m_provider->systemItemsByReadingFromList();
    QCOMPARE(items.size(), 1);
    QVERIFY(m_provider->removeSystemItem(items.constFirst()));
    const QByteArray removed = TQTestFiles::readFile(path);
    QVERIFY(removed.contains("Hidden=true"));
    QVERIFY(!removed.contains(Marker));
}

void tst_TQLoginGuard::aMovedDawnlyRenewsItsEntryAndGuard_data() {
    QTest::addColumn<QByteArray>("ownEntry");
    QTest::addColumn<bool>("guardDeleted");
    QTest::addColumn<bool>("renewed");
    const QByteArray plain = "[Desktop Entry]\nType=Application\nName=Dawnly\nExec=/old/place/bin/dawnly\n";
    QTest::newRow("entry of an earlier Dawnly") << plain << false << true;
    QTest::newRow("guard deleted") << QByteArray() << true << true;
    QTest::newRow("hidden by the user") << plain + "Hidden=true\n" << false << false;
}

void tst_TQLoginGuard::aMovedDawnlyRenewsItsEntryAndGuard() {
    QFETCH(QByteArray, ownEntry);
    QFETCH(bool, guardDeleted);
    QFETCH(bool, renewed);
    registerDawnly();
    const QByteArray registered = TQTestFiles::readFile(this->ownEntry());
    const QByteArray guard = TQTestFiles::readFile(TQLoginGuard::path());
    if (!ownEntry.isEmpty())
        QVERIFY(TQTestFiles::writeFile(this->ownEntry(), ownEntry));
    if (guardDeleted || !renewed)
        QVERIFY(QFile::remove(TQLoginGuard::path()));
    TQError error;
    QVERIFY(m_provider->updateOwnEntry(&error));
    QVERIFY(error.isNull());
    QCOMPARE(TQTestFiles::readFile(this->ownEntry()), renewed ? registered : ownEntry);
    QCOMPARE(QFile::exists(TQLoginGuard::path()), renewed);
    if (renewed)
        QCOMPARE(TQTestFiles::readFile(TQLoginGuard::path()), guard);
}

QTEST_GUILESS_MAIN(tst_TQLoginGuard)
#include "tst_TQLoginGuard.moc"
