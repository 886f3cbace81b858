// SPDX-License-Identifier: GPL-3.0-or-later
#include "TQCommandLineRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "support/TQLaunchRecord.h"
#include "support/TQPermissionsEnforced.h"
#include "support/TQTestFiles.h"

namespace TQCommandLineRunner {

// Runs the built dawnly executable as a child process and hands back its exit status with both
// output streams as text. The run taking a plain working folder wraps it in Options and goes on to
// the fuller one, where the process is started, waited for and, past the time limit, killed. The
// remaining helpers look at what a run left behind: names from JSON lists, the bytes of the store,
// and the files of a folder.
QJsonValue Result::json() const {
    const QJsonDocument document = QJsonDocument::fromJson(out.toUtf8());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

Result dawnly(const QStringList& arguments, const QString& workingFolder) {
    return dawnly(arguments, Options{workingFolder});
}

Result dawnly(const QStringList& arguments, const Options& options) {
    QProcess process;
    if (!options.workingFolder.isEmpty())
        process.setWorkingDirectory(options.workingFolder);
    if (options.permissionsEnforced)
        process.setChildProcessModifier(&TQPermissionsEnforced::dropForGood);
    process.start(QStringLiteral(DAWNLY_EXECUTABLE), arguments);
    if (!process.waitForFinished(options.timeoutMilliseconds)) {
        // The second wait lets the killed process be collected, so that exitStatus() below no
        // longer says NormalExit and the status becomes -1.
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString supportFolder() {
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Dawnly");
}

QByteArray storeBytes() {
    return TQTestFiles::readFile(supportFolder() + QStringLiteral("/Dawnly.data"));
}

QString desktopEntry(const QString& path, const QString& name) {
    TQTestFiles::writeFile(path, "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() +
                                     "\nExec=" + QFile::encodeName(TQLaunchRecord::recorderPath()) + " " +
                                     name.toUtf8() + "\n");
    return path;
}

QStringList names(const QJsonValue& items) {
    QStringList result;
    // A value that is no array gives an empty one here, so the result is then an empty list.
    for (const QJsonValue& item : items.toArray())
        result.append(item[QLatin1String("name")].toString());
    return result;
}

QStringList storedNames(bool ignored) {
    const Result list = dawnly(
        ignored ? QStringList{QStringLiteral("list"), QStringLiteral("--ignored"), QStringLiteral("--json")}
                : QStringList{QStringLiteral("list"), QStringLiteral("--json")});
    return names(list.json());
}

QByteArray folderListing(const QString& folder) {
    QByteArray listing;
    // Sorting by name gives the same files the same order each time, which comparing two listings
    // byte by byte needs.
    for (const QFileInfo& info :
         QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        listing += info.fileName().toUtf8() + ':' + TQTestFiles::readFile(info.filePath()) + '\n';
    return listing;
}

} // namespace TQCommandLineRunner
