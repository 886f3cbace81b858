// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "core/TQCrashReporter.h"
#include "support/TQTestFiles.h"

namespace {

int fileMode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Installs the reporter in a child process, lets `beforeCrash` prepare the report's place, and has the child
// die of SIGABRT; its wait status.
int crashInChild(const QString& supportFolder, const std::function<void()>& beforeCrash) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        TQCrashReporter::install(supportFolder);
        beforeCrash();
        ::raise(SIGABRT);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

} // namespace

class tst_TQCrashReporter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void writesAReportIntoPrivateFolders();
    void neverWritesThroughWhatLiesAtTheReportsPlace_data();
    void neverWritesThroughWhatLiesAtTheReportsPlace();

private:
    QString m_support;
};

void tst_TQCrashReporter::init() {
    static int counter = 0;
    m_support = TQTestFiles::root() + QStringLiteral("/share-%1/Dawnly").arg(++counter);
}

// The folders hold the process's addresses: they are the user's alone, whatever the umask lets through.
void tst_TQCrashReporter::writesAReportIntoPrivateFolders() {
    const mode_t umask = ::umask(022);
    const int status = crashInChild(m_support, [] {});
    ::umask(umask);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGABRT);
    QCOMPARE(fileMode(m_support), 0700);
    QCOMPARE(fileMode(m_support + QLatin1Char('/') + TQCrashReporter::FolderName), 0700);
    const QStringList reports = TQCrashReporter::unseenReports(m_support);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(fileMode(reports.constFirst()), 0600);
    QVERIFY(TQTestFiles::readFile(reports.constFirst()).contains("ended on signal 6"));
}

void tst_TQCrashReporter::neverWritesThroughWhatLiesAtTheReportsPlace_data() {
    QTest::addColumn<bool>("link");
    QTest::newRow("a link to another file") << true;
    QTest::newRow("a file of its own") << false;
}

// The report's name is known from the time and the process: whatever another program put there first is
// neither followed nor replaced.
void tst_TQCrashReporter::neverWritesThroughWhatLiesAtTheReportsPlace() {
    QFETCH(bool, link);
    const QString victim = TQTestFiles::root() + QStringLiteral("/victim-%1").arg(link);
    QVERIFY(TQTestFiles::writeFile(victim, "precious\n"));
    const int status = crashInChild(m_support, [&] {
        const QString place = TQCrashReporter::reportPath();
        if (link)
            QFile::link(victim, place);
        else
            TQTestFiles::writeFile(place, "precious\n");
    });
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(TQTestFiles::readFile(victim), QByteArray("precious\n"));
    const QStringList reports = TQCrashReporter::unseenReports(m_support);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(QFileInfo(reports.constFirst()).isSymLink(), link);
    if (!link)
        QCOMPARE(TQTestFiles::readFile(reports.constFirst()), QByteArray("precious\n"));
}

QTEST_APPLESS_MAIN(tst_TQCrashReporter)
#include "tst_TQCrashReporter.moc"
