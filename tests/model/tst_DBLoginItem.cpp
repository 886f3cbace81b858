// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTest>

#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "store/TQKeyValueObserver.h"
#include "support/TQTestFiles.h"

// Checks the values a login item works out from its stored name and path, such as type, shown
// name, URL and missing state. Items come from newItem() and live in one in-memory provider shared
// by the test functions, so nothing may rely on the store being empty. The table-driven test puts
// real files on disk before it creates the item, because the results depend on what is at the
// path. The others check which keys are announced when a source changes, and how unset integers
// read.
class tst_DBLoginItem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void derivedValues_data();
    void derivedValues();
    void derivedKeysFollowTheirSources();
    void absentIntegersReadZero();

private:
    DBLoginItem* newItem(const QString& name, const QString& path);
    std::unique_ptr<TQDatabaseProvider> m_provider = TQDatabaseProvider::inMemoryProvider();
};

DBLoginItem* tst_DBLoginItem::newItem(const QString& name, const QString& path) {
    return qobject_cast<DBLoginItem*>(m_provider->createObjectForEntityName(
        DBLoginItem::entityName(),
        {{QStringLiteral("displayName"), name}, {QStringLiteral("fullPath"), path}}));
}

void tst_DBLoginItem::derivedValues_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("niceName");
    // The suffix is dropped from the shown name only for an item recognised as an application.
    // "Tool.app" becomes "Tool", while the missing "Gone.app" has an unknown type and keeps its
    // full name.
    QTest::newRow("application") << QStringLiteral("Tool.app") << true << true
                                 << int(TQLoginItemTypeApplication) << QStringLiteral("Tool");
    QTest::newRow("document") << QStringLiteral("notes.txt") << false << true << int(TQLoginItemTypeUnknown)
                              << QStringLiteral("notes.txt");
    QTest::newRow("missing") << QStringLiteral("Gone.app") << true << false << int(TQLoginItemTypeUnknown)
                             << QStringLiteral("Gone.app");
}

void tst_DBLoginItem::derivedValues() {
    QFETCH(QString, name);
    QFETCH(bool, executable);
    QFETCH(bool, exists);
    QFETCH(int, type);
    QFETCH(QString, niceName);
    const QString path = TQTestFiles::root() + QLatin1Char('/') + name;
    // Clears a file left at this path, so that the "missing" row really finds nothing.
    QFile::remove(path);
    if (exists) {
        QVERIFY(TQTestFiles::writeFile(path, "#!/bin/sh\n"));
        if (executable)
            QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner));
    }
    DBLoginItem* item = newItem(name, path);
    // The enum is turned into an int because the table column holds an int.
    QCOMPARE(int(item->itemType()), type);
    QCOMPARE(item->niceDisplayName(), niceName);
    QCOMPARE(item->isMissing(), !exists);
    QCOMPARE(item->fullPathURL(), QUrl::fromLocalFile(path));
    // Asking twice must give equal images.
    QCOMPARE(item->iconImage(), item->iconImage());
    QVERIFY(!item->iconImage().isEmpty());
}

void tst_DBLoginItem::derivedKeysFollowTheirSources() {
    DBLoginItem* item = newItem(QStringLiteral("a.app"), QStringLiteral("/nonexistent/a.app"));
    QStringList told;
    QObject::connect(item, &TQManagedObject::didChangeValueForKey, this,
                     [&](const QString& key) { told.append(key); });
    // Neither path exists, so the derived type has no reason to differ. The announcement therefore
    // follows from the source key being set, not from a changed result.
    item->setFullPath(QStringLiteral("/nonexistent/b.app"));
    for (const char* key : {"fullPath", "itemType", "fullPathURL", "localizedDescription"})
        QVERIFY2(told.contains(QLatin1String(key)), key);
    // Emptied so that the next checks see only what the name change announces.
    told.clear();
    item->setDisplayName(QStringLiteral("b.app"));
    QVERIFY(told.contains(QStringLiteral("niceDisplayName")));
    // The type depends on the path and not on the display name, so renaming must not announce it.
    QVERIFY(!told.contains(QStringLiteral("itemType")));
    // A null path gives an empty URL and no description at all, rather than an empty description.
    item->setFullPath(QString());
    QVERIFY(item->fullPathURL().isEmpty());
    QVERIFY(!item->localizedDescription());
}

void tst_DBLoginItem::absentIntegersReadZero() {
    DBLoginItem* item = newItem(QStringLiteral("x"), QStringLiteral("/x"));
    // The optional getter tells "unset" from 0, while the Value getter reads both as 0. Setting 4
    // through the Value setter fills the optional.
    QVERIFY(!item->sortIndex());
    QCOMPARE(item->sortIndexValue(), 0);
    item->setSortIndexValue(4);
    QCOMPARE(item->sortIndex(), std::optional<qint32>(4));
    item->setStartupMode(std::nullopt);
    QCOMPARE(item->startupModeValue(), 0);
}

QTEST_GUILESS_MAIN(tst_DBLoginItem)
#include "tst_DBLoginItem.moc"
