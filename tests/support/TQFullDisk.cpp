// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQFullDisk.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// Makes writes fail for lack of space, in a child process that the test starts from its own
// executable. The test side creates a Folder and calls runChild, which passes the folder and kind
// on the command line. In the child, runChildWork recognises these arguments and calls the work
// function, which brackets its writes with fill() and empty() and prints results with report().
// runChild then parses that output into a map.
const QString ChildArgument = QStringLiteral("--full-disk-child");

} // namespace

void TQFullDisk::addKindRows() {
    QTest::addColumn<int>("kind");
    QTest::newRow("tmpfs") << int(Kind::Tmpfs);
    QTest::newRow("file-size limit") << int(Kind::FileSizeLimit);
}

TQFullDisk::Folder::Folder(QString path, Kind kind, qint64 bytes)
    : m_path(std::move(path)) {
    if (!QDir().mkpath(m_path))
        return;
    if (kind == Kind::Tmpfs) {
        // The default of 512 * 1024 bytes gives "size=524288,mode=0700".
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            options.constData()) == 0;
        m_ready = m_mounted;
    } else {
        // The limit belongs to the writing process, so here the folder only has to exist.
        m_ready = true;
    }
}

TQFullDisk::Folder::~Folder() {
    // A lazy unmount succeeds even while a file in the folder is still open, where a plain one
    // would fail as busy.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

TQFullDisk::TQFullDisk(QString folder, Kind kind)
    : m_folder(std::move(folder))
    , m_kind(kind) {}

bool TQFullDisk::fill(qint64 limit) {
    if (m_kind == Kind::FileSizeLimit) {
        // Without this the limit kills the process instead of failing the write.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit current{};
        if (::getrlimit(RLIMIT_FSIZE, &current) != 0)
            return false;
        // Only the soft limit is changed. The hard limit stays as it was, so empty() may raise the
        // soft one again without privileges.
        m_savedLimit = current.rlim_cur;
        current.rlim_cur = rlim_t(limit);
        return ::setrlimit(RLIMIT_FSIZE, &current) == 0;
    }
    m_filler = m_folder + QStringLiteral("/filler");
    const int fd =
        ::open(QFile::encodeName(m_filler).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Large blocks first, then single bytes for what a partial page still holds.
    const QByteArray block(64 * 1024, 'x');
    int error = 0;
    // The block sizes are 65536, 4096, 256, 16 and 1, and then 1 / 16 ends the loop. Each size is
    // written until it fails, so at the end not even one byte fits.
    for (qsizetype size = block.size(); size > 0; size /= 16) {
        for (;;) {
            const ssize_t written = ::write(fd, block.constData(), size_t(size));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0) {
                error = errno;
                break;
            }
        }
        // Any failure other than a full disk ends the filling, and fill() returns false.
        if (error != ENOSPC)
            break;
    }
    ::close(fd);
    return error == ENOSPC;
}

bool TQFullDisk::empty() {
    if (m_kind == Kind::FileSizeLimit) {
        rlimit current{};
        if (::getrlimit(RLIMIT_FSIZE, &current) != 0)
            return false;
        current.rlim_cur = rlim_t(m_savedLimit);
        return ::setrlimit(RLIMIT_FSIZE, &current) == 0;
    }
    // Deleting the filler frees its blocks, as its descriptor was closed in fill().
    return QFile::remove(m_filler);
}

QMap<QString, QString> TQFullDisk::runChild(const QString& folder, Kind kind) {
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({ChildArgument, folder, QString::number(int(kind))});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    QMap<QString, QString> output;
    // A child that doesn't start or runs longer than two minutes is killed and reported as "hung",
    // so that the test fails instead of waiting forever.
    if (!child.waitForStarted() || !child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        output.insert(QStringLiteral("exit"), QStringLiteral("hung"));
        return output;
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype equals = line.indexOf('=');
        // Lines without "=" or with nothing before it are not reports and are skipped.
        if (equals <= 0)
            continue;
        const QString key = QString::fromUtf8(line.left(equals));
        const QString value = QString::fromUtf8(line.mid(equals + 1));
        // A key reported more than once keeps all its values in order: "a=1" and "a=2" give "1\n2"
        // under "a".
        output.insert(key, output.contains(key) ? output.value(key) + QLatin1Char('\n') + value : value);
    }
    // Inserted last, so the real status replaces anything the child reported under "exit".
    output.insert(QStringLiteral("exit"), child.exitStatus() == QProcess::NormalExit
                                              ? QString::number(child.exitCode())
                                              : QStringLiteral("crashed"));
    return output;
}

void TQFullDisk::enterOwnNamespaces(char** argv) {
    static const char* const Marker = "DAWNLY_FULL_DISK_NAMESPACE";
    // The marker survives the exec in the environment and stops the restarted program from
    // restarting itself again.
    if (::geteuid() == 0 || std::getenv(Marker))
        return;
    ::setenv(Marker, "1", 1);
    // A trial run with "true" comes first, because after a successful execvp there is no way back
    // if unshare itself is refused.
    if (std::system("unshare --user --map-root-user --mount true >/dev/null 2>&1") != 0)
        return;
    std::vector<char*> arguments{const_cast<char*>("unshare"), const_cast<char*>("--user"),
                                 const_cast<char*>("--map-root-user"), const_cast<char*>("--mount")};
    for (char** argument = argv; *argument; ++argument)
        arguments.push_back(*argument);
    // execvp needs a null pointer to end the argument list.
    arguments.push_back(nullptr);
    ::execvp("unshare", arguments.data());
    // Not replaced: the tmpfs rows skip as before.
}

std::optional<int> TQFullDisk::runChildWork(ChildWork work) {
    const QStringList arguments = QCoreApplication::arguments();
    // The four arguments are the program, the marker, the folder and the kind, as runChild passes
    // them.
    if (arguments.size() != 4 || arguments.at(1) != ChildArgument)
        return std::nullopt;
    return work(arguments.at(2), Kind(arguments.at(3).toInt()));
}

void TQFullDisk::report(const QString& key, const QString& value) {
    QByteArray line = value.toUtf8();
    // A line break inside a value would start a new line for runChild, so it becomes a space.
    line.replace('\n', ' ');
    std::printf("%s=%s\n", key.toUtf8().constData(), line.constData());
    // Standard output is a pipe here and thus buffered; flushing keeps the reports made before a
    // crash.
    std::fflush(stdout);
}
