// SPDX-License-Identifier: GPL-3.0-or-later
// The program a user and the session start. A command runs here; the windowed application is a program of
// its own, so that a command, the login run above all, loads neither the windows' libraries nor their
// graphics stack before its first item.

#include <cerrno>
#include <cstring>

#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "app/TQProcessSetup.h"
#include "cli/TQCommandLine.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConsoleSink.h"
#include "core/TQConveniences.h"
#include "core/TQLogging.h"
#include "core/TQTranslations.h"
#include "system/TQApplicationBundle.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQSessionKeyboardState.h"
#include "system/TQSystemSessionState.h"

namespace {

// A command runs without windows and without a display. Its log lines go to the system log, and to standard
// error only when the user chose a log level: the command's own messages tell the user what happened.
int runCommandLine(int argc, char** argv) {
    // A command lives briefly with a thread or two: one heap lets them reuse each other's freed pages,
    // where a second arena would hold the run's thread's own (about 2 MiB at 1,000 items).
    mallopt(M_ARENA_MAX, 1);
    QCoreApplication app(argc, argv);
    TQProcessSetup::applyIdentity();
    TQTranslations::install();
    const bool logToTerminal = tq::userDefaults().hasUserValue(DawnlyDefaults::CommonLoggingLevelKey);
    TQLogging::setDefaultSink(
        std::make_shared<TQConsoleSink>(logToTerminal ? TQConsoleSink::Destination::SystemLogAndStandardError
                                                      : TQConsoleSink::Destination::SystemLogOnly));
    TQProcessSetup::initialize();
    TQDesktopWorkspace::install();
    TQSessionKeyboardState::install();
    TQSystemSessionState::install();
    int status = 0;
    {
        QTextStream out(stdout);
        QTextStream err(stderr);
        TQCommandLine commandLine;
        status = commandLine.exec(app.arguments(), out, err);
    }
    TQLogging::shutdown();
    return status;
}

QByteArray ownPath() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length == sizeof path)
        return {};
    return QByteArray(path, length);
}

// Beside this program in the build folder, in libexec/dawnly/ when installed.
QByteArray windowedProgram(const QByteArray& self) {
    const QDir folder(QFileInfo(QFile::decodeName(self)).path());
    for (const char* candidate : {"windows/dawnly", DAWNLY_WINDOWS_FROM_BINDIR "/dawnly"}) {
        const QString path = QDir::cleanPath(folder.filePath(QString::fromLatin1(candidate)));
        if (QFileInfo(path).isExecutable() && path != QFile::decodeName(self))
            return QFile::encodeName(path);
    }
    return {};
}

// The windowed application replaces this process, so that it keeps the pid the session or the D-Bus
// activation started; it learns from the environment which program to name in the autostart list.
int runApplication(char** argv) {
    const QByteArray self = ownPath();
    const QByteArray program = windowedProgram(self);
    if (!program.isEmpty()) {
        setenv(TQApplicationBundle::ExecutableVariable, self.constData(), 1);
        execv(program.constData(), argv);
    }
    const int error = program.isEmpty() ? ENOENT : errno;
    QTextStream(stderr) << QCoreApplication::translate("main",
                                                       "dawnly: cannot start Dawnly's windows (%1): %2")
                               .arg(program.isEmpty() ? QStringLiteral("libexec/dawnly/dawnly")
                                                      : QFile::decodeName(program),
                                    QString::fromLocal8Bit(std::strerror(error)))
                        << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (TQCommandLine::isCommandLine(arguments))
        return runCommandLine(argc, argv);
    return runApplication(argv);
}
