// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include "store/TQSQLiteDriver.h"

// The built-in driver answers as the SQLite plugin does: the same values of the same types, the same
// fields, the same errors. Each case runs on a connection of each, set up alike.
class tst_TQSQLiteDriver : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void answersAsThePlugin_data();
    void answersAsThePlugin();
    void tableFieldsAsThePlugin();
    void preparedStatementRunsAgain();
    void openFailureIsAnError();

private:
    // What a statement did on `db`: success, error, and every row's values with their types.
    static QString outcome(const QSqlDatabase& db, const QString& statement, const QVariantList& values);

    // Both databases live for the whole run, so rows a case inserts or updates stay for later
    // cases. A statement that writes must run on both, or every later comparison starts from
    // different data.
    QSqlDatabase m_plugin;
    QSqlDatabase m_builtIn;
};

namespace {

// initTestCase() cuts this at each semicolon, so no literal in it may contain one, and the last
// statement ends without one to avoid an empty piece. The first row fills every column, the second
// leaves all but id and s NULL.
const QString Setup = QStringLiteral(
    "CREATE TABLE t (id INTEGER PRIMARY KEY, s TEXT UNIQUE, d DATETIME, r REAL, b BLOB, n INTEGER, "
    "f BOOLEAN);"
    "INSERT INTO t (s, d, r, b, n, f) VALUES ('a', '2006-10-01T09:00:00', 1.5, x'0001', 7, 1);"
    "INSERT INTO t (s) VALUES ('b')");

// Puts the type name into the text, so equal values of different types still compare as different.
// Bytes are shown in hex: x'0001' becomes "QByteArray:0001".
QString describe(const QVariant& value) {
    return QStringLiteral("%1%2:%3").arg(
        QString::fromLatin1(value.metaType().name()), value.isNull() ? QStringLiteral("(null)") : QString(),
        value.typeId() == QMetaType::QByteArray ? QString::fromLatin1(value.toByteArray().toHex())
                                                : value.toString());
}

} // namespace

void tst_TQSQLiteDriver::initTestCase() {
    m_plugin = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plugin"));
    m_builtIn = TQSQLiteDriver::addDatabase(QStringLiteral("built-in"));
    // An in-memory database belongs to its own connection, so the setup has to run once on each.
    // Options and name are set first because open() is what applies them.
    for (QSqlDatabase* db : {&m_plugin, &m_builtIn}) {
        db->setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=100"));
        db->setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db->open());
        for (const QString& statement : Setup.split(u';')) {
            QSqlQuery query(*db);
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        }
    }
}

void tst_TQSQLiteDriver::cleanupTestCase() {
    m_plugin.close();
    m_builtIn.close();
    // removeDatabase() expects no handle to the connection to remain, so the members are emptied
    // before the names are removed.
    m_plugin = m_builtIn = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("plugin"));
    QSqlDatabase::removeDatabase(QStringLiteral("built-in"));
}

// Flattens everything observable into one string, so a single comparison covers it and a mismatch
// shows the differing text.
QString tst_TQSQLiteDriver::outcome(const QSqlDatabase& db, const QString& statement,
                                    const QVariantList& values) {
    QSqlQuery query(db);
    QStringList lines;
    // A statement can fail here or only in exec(); lastError() is read in one place below for
    // both. Values are bound by position, in list order.
    bool ok = query.prepare(statement);
    if (ok) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    // Recorded before the error return, so the query's state after a failure is compared too.
    lines.append(
        QStringLiteral("ok %1 select %2 active %3").arg(ok).arg(query.isSelect()).arg(query.isActive()));
    if (!ok) {
        const QSqlError error = query.lastError();
        // The three strings go into one arg() call, so a percent sign followed by a digit inside a
        // message is not taken for a placeholder.
        lines.append(QStringLiteral("error %1 %2 [%3] [%4]")
                         .arg(error.type())
                         .arg(error.nativeErrorCode(), error.driverText(), error.databaseText()));
        return lines.join(u'\n');
    }
    // Taken before the first next(), so the field types compared are those reported before any row
    // is visited. Without a result set the record is empty and the loops below add nothing.
    const QSqlRecord fields = query.record();
    QStringList names;
    for (int i = 0; i < fields.count(); ++i)
        names.append(fields.fieldName(i) + u':' + QString::fromLatin1(fields.field(i).metaType().name()));
    lines.append(QStringLiteral("fields ") + names.join(u' '));
    // next() returns false at the end of the rows and also on a read error; the error text
    // recorded after the loop tells the two apart.
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < fields.count(); ++i)
            row.append(describe(query.value(i)) + (query.isNull(i) ? QStringLiteral(" null") : QString()));
        lines.append(QStringLiteral("row ") + row.join(u' '));
    }
    lines.append(QStringLiteral("after %1 error [%2]").arg(query.at()).arg(query.lastError().text()));
    if (!query.isSelect())
        lines.append(QStringLiteral("changed %1 id %2")
                         .arg(query.numRowsAffected())
                         .arg(describe(query.lastInsertId())));
    return lines.join(u'\n');
}

// Rows run in this order on the same two databases, so "every column" sees only the setup rows,
// while a select placed after "insert" would see one more.
void tst_TQSQLiteDriver::answersAsThePlugin_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("every column") << QStringLiteral("SELECT * FROM t ORDER BY id") << QVariantList();
    // Expressions have no declared column type, so the type must come from the value itself.
    // 3000000000 is above 2147483647 and does not fit a signed 32-bit integer.
    QTest::newRow("expressions") << QStringLiteral("SELECT NULL, 1, 1.5, 'x', x'00ff', 3000000000, -1")
                                 << QVariantList();
    QTest::newRow("no row") << QStringLiteral("SELECT s FROM t WHERE 0") << QVariantList();
    QTest::newRow("pragma") << QStringLiteral("PRAGMA user_version") << QVariantList();
    // The first and last values are both null, but only the last carries a type. The byte array is
    // given its length because it starts with a zero byte, and the time has 2 milliseconds to show
    // whether they survive.
    QTest::newRow("bound values")
        << QStringLiteral("SELECT ? AS a, ? AS b, ? AS c, ? AS d, ? AS e, ? AS f, ? AS g, ? AS h, ? AS i, "
                          "? AS j")
        << QVariantList{QVariant(),
                        true,
                        7u,
                        qlonglong(-5),
                        qulonglong(5),
                        2.5,
                        QStringLiteral("ü"),
                        QByteArray("\0a", 2),
                        QDateTime(QDate(2006, 10, 1), QTime(9, 0, 1, 2)),
                        QVariant(QMetaType::fromType<QString>())};
    QTest::newRow("bound key") << QStringLiteral("SELECT s FROM t WHERE id = ?")
                               << QVariantList{qlonglong(2)};
    QTest::newRow("insert") << QStringLiteral("INSERT INTO t (s) VALUES (?)")
                            << QVariantList{QStringLiteral("c")};
    QTest::newRow("update") << QStringLiteral("UPDATE t SET n = n + 1 WHERE n IS NOT NULL") << QVariantList();
    // Fails on the UNIQUE column s, since the setup already stored 'a'.
    QTest::newRow("unique broken") << QStringLiteral("INSERT INTO t (s) VALUES ('a')") << QVariantList();
    QTest::newRow("syntax error") << QStringLiteral("SELEC 1") << QVariantList();
    QTest::newRow("no such table") << QStringLiteral("SELECT * FROM nothing") << QVariantList();
    // Two placeholders and one value: the text itself is valid, so the mismatch shows up only
    // after preparing.
    QTest::newRow("too few values") << QStringLiteral("SELECT ?, ?") << QVariantList{1};
    QTest::newRow("two statements") << QStringLiteral("SELECT 1; SELECT 2") << QVariantList();
    QTest::newRow("trailing blanks") << QStringLiteral("SELECT 1;  \n") << QVariantList();
    // abs() of the smallest 64-bit integer has no positive result, and SQLite reports an overflow.
    // CASE evaluates it only for id 2, so row 1 is read before the error comes.
    QTest::newRow("error while reading")
        << QStringLiteral("SELECT CASE WHEN id = 2 THEN abs(-9223372036854775807 - 1) "
                          "ELSE id END FROM t ORDER BY id")
        << QVariantList();
}

void tst_TQSQLiteDriver::answersAsThePlugin() {
    QFETCH(QString, statement);
    QFETCH(QVariantList, values);
    const QString expected = outcome(m_plugin, statement, values);
    QCOMPARE(outcome(m_builtIn, statement, values), expected);
}

void tst_TQSQLiteDriver::tableFieldsAsThePlugin() {
    // The second table does not exist, which compares the answer for an unknown name as well.
    for (const QString& table : {QStringLiteral("t"), QStringLiteral("nothing")}) {
        const QSqlRecord expected = m_plugin.record(table);
        const QSqlRecord fields = m_builtIn.record(table);
        // Checked first because a failed QCOMPARE leaves the function, so the loop never indexes
        // records of different lengths.
        QCOMPARE(fields.count(), expected.count());
        for (int i = 0; i < expected.count(); ++i) {
            QCOMPARE(fields.fieldName(i), expected.fieldName(i));
            QCOMPARE(fields.field(i).metaType(), expected.field(i).metaType());
        }
    }
    QCOMPARE(m_builtIn.tables(), m_plugin.tables());
}

// A statement prepared once is run again with new values, as the store runs its relationship reads, also
// after a run that was left half-read.
void tst_TQSQLiteDriver::preparedStatementRunsAgain() {
    QSqlQuery query(m_builtIn);
    QVERIFY(query.prepare(QStringLiteral("SELECT s FROM t WHERE id >= ? ORDER BY id")));
    // Going back to 1 after 2 shows that neither the old binding nor the old position is kept: the
    // first rows are 'a', 'b', 'a'. From 1 at least two rows match and only one is read, so
    // finish() meets a half-read result.
    for (const qlonglong from : {1, 2, 1}) {
        query.bindValue(0, from);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), from == 1 ? QStringLiteral("a") : QStringLiteral("b"));
        // finish() gives up the result but keeps the statement prepared, so the next round binds
        // and executes without preparing again.
        query.finish();
        QVERIFY(!query.next());
    }
}

void tst_TQSQLiteDriver::openFailureIsAnError() {
    QSqlDatabase db = TQSQLiteDriver::addDatabase(QStringLiteral("missing"));
    // The folder does not exist, and read-only mode would not create a file either, so open() has
    // to fail.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.setDatabaseName(QStringLiteral("/nonexistent/folder/store.data"));
    QVERIFY(!db.open());
    QVERIFY(db.isOpenError());
    QCOMPARE(db.lastError().type(), QSqlError::ConnectionError);
    QCOMPARE(db.lastError().nativeErrorCode(), QStringLiteral("14"));
    // The local handle must let go of the connection before its name is removed.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("missing"));
}

QTEST_GUILESS_MAIN(tst_TQSQLiteDriver)
#include "tst_TQSQLiteDriver.moc"
