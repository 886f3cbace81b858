// SPDX-License-Identifier: GPL-3.0-or-later
// The check command in this process, where the running-check index it asks can be looked at.

#include <csignal>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "cli/TQCommandLine.h"
#include "core/TQConveniences.h"
#include "support/TQTestFiles.h"
#include "system/TQDesktopWorkspace.h"

class tst_TQCheckCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void checkLooksAtEachProcessOnce_data();
    void checkLooksAtEachProcessOnce();

private:
    // The exit status; `out` gets what the command wrote.
    static int dawnly(const QStringList& arguments, QString* out = nullptr);

    QString m_folder;
    QList<qint64> m_started;
};

void tst_TQCheckCommand::initTestCase() {
    TQDesktopWorkspace::install();
    m_folder = TQTestFiles::root() + QStringLiteral("/check");
    QVERIFY(QDir().mkpath(m_folder));
}

void tst_TQCheckCommand::cleanupTestCase() {
    for (const qint64 pid : std::as_const(m_started))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

int tst_TQCheckCommand::dawnly(const QStringList& arguments, QString* out) {
    QString output;
    QString errors;
    QTextStream outStream(&output);
    QTextStream errStream(&errors);
    const int status =
        TQCommandLine().exec(QStringList{QStringLiteral("dawnly")} + arguments, outStream, errStream);
    outStream.flush();
    if (out)
        *out = output;
    if (status != 0)
        qWarning().noquote() << errors;
    return status;
}

void tst_TQCheckCommand::checkLooksAtEachProcessOnce_data() {
    QTest::addColumn<int>("items");
    QTest::newRow("one item") << 1;
    QTest::newRow("many items") << 60;
}

void tst_TQCheckCommand::checkLooksAtEachProcessOnce() {
    QFETCH(int, items);
    // A copy of sleep of its own that runs, so that the check must find it; the others run nowhere.
    // Names of this row's own: an item is known by its name too.
    const QString row = QString::number(items);
    const QString folder = m_folder + u'/' + row;
    QVERIFY(QDir().mkpath(folder));
    const QString running = folder + QStringLiteral("/running-") + row;
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), running));
    QVERIFY(QFile::setPermissions(running, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    qint64 pid = 0;
    QVERIFY(QProcess::startDetached(running, {QStringLiteral("600")}, QString(), &pid));
    m_started.append(pid);
    QStringList paths{running};
    for (int i = 1; i < items; ++i) {
        paths.append(folder + QStringLiteral("/idle-%1-%2").arg(row).arg(i));
        QVERIFY(QFile::link(QStringLiteral("/bin/sleep"), paths.last()));
    }
    QCOMPARE(dawnly(QStringList{QStringLiteral("add")} + paths), 0);

    QString out;
    QCOMPARE(dawnly({QStringLiteral("check"), QStringLiteral("--json")}, &out), 0);
    const QJsonArray checked = QJsonDocument::fromJson(out.toUtf8()).object().value(u"items").toArray();
    int found = 0;
    for (const QJsonValue& value : checked) {
        const QJsonObject item = value.toObject();
        if (!paths.contains(item.value(u"path").toString()))
            continue;
        ++found;
        const bool isRunning = item.value(u"path").toString() == running;
        QCOMPARE(item.value(u"reason").toString() == QLatin1String("already-running"), isRunning);
    }
    QCOMPARE(found, items);

    const auto workspace = std::dynamic_pointer_cast<TQDesktopWorkspace>(tq::workspace());
    QVERIFY(workspace);
    const TQRunningApplicationsIndex::Statistics statistics = workspace->runningChecksStatistics();
    // This process and the sleeper at least; each of them, and every other, read once for all items.
    QVERIFY2(statistics.processesLookedAt >= 2, qPrintable(QString::number(statistics.processesLookedAt)));
    QCOMPARE(statistics.fullScans, 1);
    QCOMPARE(statistics.mostLooksAtOneProcess, 1);
    QCOMPARE(statistics.looks, statistics.processesLookedAt);
}

QTEST_GUILESS_MAIN(tst_TQCheckCommand)
#include "tst_TQCheckCommand.moc"
