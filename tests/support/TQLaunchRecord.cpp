// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQLaunchRecord.h"

#include <QDir>
#include <QFile>

namespace {

// Turns record files of "key=value" lines into TQLaunchRecord objects. read() splits a file into
// lines, undoes the escaping of each value with unescaped() and stores it in the field its key
// selects; readAll() does this for a whole folder. The path functions return locations fixed at
// build time.
QString unescaped(QStringView text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash and "n" become a line break, and a backslash before any other character
        // yields that character. A lone backslash at the end is kept.
        if (text[i] == u'\\' && i + 1 < text.size()) {
            ++i;
            out += text[i] == u'n' ? QChar(u'\n') : text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::optional<QString> TQLaunchRecord::variable(const QString& name) const {
    // With "=" in the prefix, looking for PATH doesn't match an entry such as PATH_EXTRA=1. The
    // first match wins.
    const QString prefix = name + u'=';
    for (const QString& entry : environment) {
        if (entry.startsWith(prefix))
            return entry.mid(prefix.size());
    }
    return std::nullopt;
}

QString TQLaunchRecord::recorderPath() {
    return QStringLiteral(DAWNLY_LAUNCH_RECORDER);
}

QString TQLaunchRecord::windowProgramPath() {
    return QStringLiteral(DAWNLY_WINDOW_PROGRAM);
}

QString TQLaunchRecord::waylandWindowPath() {
    return QStringLiteral(DAWNLY_WAYLAND_WINDOW);
}

QString TQLaunchRecord::shmWindowPath() {
    return QStringLiteral(DAWNLY_SHM_WINDOW);
}

std::optional<TQLaunchRecord> TQLaunchRecord::read(const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;
    TQLaunchRecord record;
    // Splitting comes before unescaping, so a line break escaped within a value doesn't cut it in
    // two.
    const QStringList lines = QString::fromLocal8Bit(input.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // Only the first "=" separates: "env=A=b" has the key "env" and the value "A=b".
        const qsizetype equals = line.indexOf(u'=');
        const QStringView key = QStringView(line).left(equals);
        const QString value = unescaped(QStringView(line).mid(equals + 1));
        // Repeatable keys append in file order, and unknown keys are ignored. Signal masks are
        // hexadecimal: "4002" has bits 1 and 14 set, which are signals 2 and 15.
        if (key == u"pid")
            record.pid = value.toLongLong();
        else if (key == u"sid")
            record.sessionId = value.toLongLong();
        else if (key == u"pgid")
            record.processGroup = value.toLongLong();
        else if (key == u"sigblk")
            record.blockedSignals = value.toULongLong(nullptr, 16);
        else if (key == u"sigign")
            record.ignoredSignals = value.toULongLong(nullptr, 16);
        else if (key == u"stream")
            record.standardStreams.append(value);
        else if (key == u"arg")
            record.arguments.append(value);
        else if (key == u"cwd")
            record.workingDirectory = value;
        else if (key == u"env")
            record.environment.append(value);
        else if (key == u"fd")
            record.openDescriptors.append(value.toInt());
    }
    return record;
}

QList<TQLaunchRecord> TQLaunchRecord::readAll(const QString& folder) {
    QList<TQLaunchRecord> records;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.record")}, QDir::Files);
    for (const QString& name : files) {
        if (const auto record = read(folder + u'/' + name))
            records.append(*record);
    }
    // Files are listed by name, where "1000" sorts before "999", so the records are ordered by the
    // number itself.
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.pid < b.pid; });
    return records;
}
