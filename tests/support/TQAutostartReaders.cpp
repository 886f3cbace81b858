// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQAutostartReaders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "support/TQTestFiles.h"

namespace {

// Returns standard output and error merged. If the program cannot start or takes over 30 seconds,
// the result is empty and exitCode keeps the caller's value.
QString run(const QProcessEnvironment& environment, const QString& program, const QStringList& arguments,
            int* exitCode = nullptr) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    // A crash is reported as -1, so it cannot be mistaken for a successful exit.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

// The unit's ExecCondition lines: the program, then its two lists in double quotes, either of which may be
// empty.
bool conditionsPass(const QProcessEnvironment& environment, const QByteArray& unit) {
    for (const QByteArray& line : unit.split('\n')) {
        if (!line.startsWith("ExecCondition="))
            continue;
        const QString command = QString::fromUtf8(line.mid(line.indexOf('=') + 1));
        QStringList lists;
        const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
        // The pattern also matches "" and so keeps an empty list as an empty argument: "A" ""
        // gives two arguments, the second empty.
        for (auto match = quoted.globalMatch(command); match.hasNext();)
            lists.append(match.next().captured(1));
        // Starts as a failure, so a condition program that never ran counts as not met.
        int status = -1;
        run(environment, command.section(QLatin1Char(' '), 0, 0), lists, &status);
        if (status != 0)
            return false;
    }
    // Reached when every condition exited with 0, and also when the unit has none.
    return true;
}

} // namespace

namespace TQAutostartReaders {

// No value means dex is not installed, while an empty list means it ran and named no file.
std::optional<QStringList> dexStarts(const QProcessEnvironment& environment, QString* log) {
    const QString dex = QStandardPaths::findExecutable(QStringLiteral("dex"));
    if (dex.isEmpty())
        return std::nullopt;
    const QString desktop = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP"));
    const QString output = run(
        environment, dex,
        {QStringLiteral("-a"), QStringLiteral("-v"), QStringLiteral("-d"), QStringLiteral("-e"), desktop});
    if (log)
        *log = output;
    QStringList started;
    // Multiline mode lets ^ and $ match at each line of the output. "Autostart file: /x/a.desktop"
    // yields "/x/a.desktop".
    const QRegularExpression line(QStringLiteral("^Autostart file: (.*)$"),
                                  QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(output); match.hasNext();)
        started.append(match.next().captured(1));
    return started;
}

std::optional<QStringList> generatorStarts(const QProcessEnvironment& environment, const QString& unitFolder,
                                           const QStringList& fileNames, QString* log) {
    const QString generator =
        QStringLiteral("/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator");
    if (!QFile::exists(generator))
        return std::nullopt;
    // Units left from an earlier run would count as results of this one, so the folder is emptied;
    // callers must pass one whose contents can be lost.
    QDir(unitFolder).removeRecursively();
    QDir().mkpath(unitFolder);
    // Debug logging goes into a copy, so the condition programs still run with the caller's
    // environment.
    QProcessEnvironment debug = environment;
    debug.insert(QStringLiteral("SYSTEMD_LOG_LEVEL"), QStringLiteral("debug"));
    // A systemd generator takes three output folders, for normal, early and late priority; one
    // folder serves for all.
    const QString output = run(debug, generator, {unitFolder, unitFolder, unitFolder});
    if (log)
        *log = output;
    QStringList started;
    for (const QString& fileName : fileNames) {
        QString stem = fileName;
        stem.chop(int(qstrlen(".desktop")));
        const QByteArray unit = TQTestFiles::readFile(unitFolder + QStringLiteral("/app-") + stem +
                                                      QStringLiteral("@autostart.service"));
        // A file counts as started only if its unit has content and its conditions pass; the
        // result keeps the order of fileNames.
        if (!unit.isEmpty() && conditionsPass(environment, unit))
            started.append(fileName);
    }
    return started;
}

} // namespace TQAutostartReaders
