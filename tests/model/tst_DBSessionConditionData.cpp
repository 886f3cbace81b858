// SPDX-License-Identifier: GPL-3.0-or-later
// A session rule decides from the session's own environment at the moment it is asked, and says why it
// refuses.
#include <QTest>

#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "core/TQSessionState.h"
#include "model/DBSessionConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"

// Runs a session rule against made-up desktop environments and compares both its verdict and its
// stated reason. Each table row packs four environment variables into one string. The test unpacks
// them into the process environment, asks a new condition twice, and puts the old values back
// before comparing. The order matters because the environment belongs to the whole process and the
// rule reads it when asked.
class tst_DBSessionConditionData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void decidesFromTheSessionsEnvironment_data();
    void decidesFromTheSessionsEnvironment();

private:
    std::unique_ptr<TQDatabaseProvider> m_provider;
};

// Runs before each row, so a row starts with reset options and an empty store.
void tst_DBSessionConditionData::init() {
    tq::serviceProvider()->setDebuggingOptions(DebuggingOptions(QVariantMap()));
    m_provider = TQDatabaseProvider::inMemoryProvider();
}

void tst_DBSessionConditionData::decidesFromTheSessionsEnvironment_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("desktop");
    // XDG_SESSION_TYPE|WAYLAND_DISPLAY|DISPLAY|XDG_CURRENT_DESKTOP; empty is unset.
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QString>("reason");
    // Plain ints, because a value streamed into a row must have exactly the type of its column.
    const int x11 = TQSessionKindX11;
    const int wayland = TQSessionKindWayland;
    const int any = TQSessionKindAny;
    QTest::newRow("x11 in x11") << x11 << "" << QStringLiteral("x11||:0|XFCE") << "";
    QTest::newRow("x11 in wayland") << x11 << "" << QStringLiteral("wayland|wayland-0|:0|KDE")
                                    << "this session is wayland";
    // Both displays are set and no session type is named; the Wayland display decides, so this is
    // not taken for X11.
    QTest::newRow("wayland by its display alone")
        << wayland << "" << QStringLiteral("|wayland-1|:1|sway") << "";
    QTest::newRow("x11 by its display alone") << x11 << "" << QStringLiteral("||:0|") << "";
    QTest::newRow("nothing tells") << wayland << "" << QStringLiteral("|||")
                                   << "nothing tells the kind of this session";
    QTest::newRow("a tty session") << x11 << "" << QStringLiteral("tty|||") << "this session is tty";
    // The desktop variable may list several names separated by colons. "gnome" matches the second
    // part of "ubuntu:GNOME", and letter case is ignored.
    QTest::newRow("desktop among several, any case")
        << wayland << "gnome" << QStringLiteral("wayland|wayland-0||ubuntu:GNOME") << "";
    QTest::newRow("another desktop") << any << "KDE" << QStringLiteral("x11||:0|XFCE")
                                     << "the desktop is XFCE";
    QTest::newRow("no desktop named")
        << any << "KDE" << QStringLiteral("x11||:0|") << "the session names no desktop";
    // Kind and desktop are both wrong here, and only the kind is reported, which fixes the order
    // of the checks.
    QTest::newRow("the kind refuses first")
        << wayland << "XFCE" << QStringLiteral("x11||:0|KDE") << "this session is x11";
}

void tst_DBSessionConditionData::decidesFromTheSessionsEnvironment() {
    QFETCH(int, kind);
    QFETCH(QString, desktop);
    QFETCH(QString, variables);
    QFETCH(QString, reason);
    // Splitting keeps empty parts, so even "|||" gives four entries and the index below stays in
    // range.
    const QStringList environment = variables.split(QLatin1Char('|'));
    const char* names[] = {"XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY", "XDG_CURRENT_DESKTOP"};
    QList<QByteArray> saved;
    for (int i = 0; i < 4; ++i) {
        // An unset variable is saved as an empty array. The restoring loop relies on this and
        // unsets whatever was saved empty.
        saved.append(qgetenv(names[i]));
        if (environment.at(i).isEmpty())
            qunsetenv(names[i]);
        else
            qputenv(names[i], environment.at(i).toUtf8());
    }
    auto* condition = qobject_cast<DBStartupCondition*>(
        m_provider->createObjectForEntityName(DBStartupCondition::entityName()));
    QVERIFY(condition);
    condition->setConditionTypeValue(TQConditionTypeSession);
    QVERIFY(condition->session());
    condition->session()->setSessionTypeValue(kind);
    condition->session()->setDesktopName(desktop);
    // Both questions are asked while the row's environment is in place; after the restoring loop
    // they would describe the real session.
    const QString refusal = condition->refusalDescriptionNow();
    const bool allowed = condition->isAllowedForDate(QDateTime::currentDateTime());
    // Restored before the comparisons, because a failing one returns from the function and would
    // leave the row's values behind for the next row.
    for (int i = 0; i < 4; ++i) {
        if (saved.at(i).isEmpty())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved.at(i));
    }
    QCOMPARE(refusal, reason);
    // An empty reason means permission: the rule must refuse exactly when it has something to say.
    QCOMPARE(allowed, reason.isEmpty());
}

QTEST_GUILESS_MAIN(tst_DBSessionConditionData)
#include "tst_DBSessionConditionData.moc"
