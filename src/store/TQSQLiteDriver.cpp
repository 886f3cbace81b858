// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQSQLiteDriver.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "store/TQSQLiteResult.h"

namespace {

// Implements a Qt SQL driver directly on SQLite's C interface. Once addDatabase has registered a
// driver under a name, opening that connection leads to open(), and queries then run through the
// results createResult makes. The methods share m_connection, which is null while the driver is
// closed. Failures pass through makeError, and their descriptions are looked up in the translation
// context of Qt's own SQLite driver.
QString driverText(const char* text) {
    return QCoreApplication::translate("QSQLiteDriver", text);
}

} // namespace

// Compares the whole declared type, ignoring case, except that numeric needs only the prefix.
// NUMERIC(10,2) gives double, while VARCHAR(20), BIGINT and an empty declaration all fall through
// to QString.
QMetaType TQSQLiteDriver::declaredType(const QString& declared) {
    const QString name = declared.toLower();
    if (name == QLatin1String("integer") || name == QLatin1String("int"))
        return QMetaType::fromType<int>();
    if (name == QLatin1String("double") || name == QLatin1String("float") || name == QLatin1String("real") ||
        name.startsWith(QLatin1String("numeric")))
        return QMetaType::fromType<double>();
    if (name == QLatin1String("blob"))
        return QMetaType::fromType<QByteArray>();
    if (name == QLatin1String("boolean") || name == QLatin1String("bool"))
        return QMetaType::fromType<bool>();
    return QMetaType::fromType<QString>();
}

TQSQLiteDriver::TQSQLiteDriver(QObject* parent)
    : QSqlDriver(parent) {}

TQSQLiteDriver::~TQSQLiteDriver() {
    close();
}

QSqlDatabase TQSQLiteDriver::addDatabase(const QString& name) {
    // The driver passes to Qt's connection list, which deletes it; callers must not. The
    // connection is not open yet.
    return QSqlDatabase::addDatabase(new TQSQLiteDriver, name);
}

// Features not listed count as missing, and Qt works around some of them: named placeholders, for
// instance, are rewritten as positional ones.
bool TQSQLiteDriver::hasFeature(DriverFeature feature) const {
    switch (feature) {
    case Transactions:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case PositionalPlaceholders:
    case LastInsertId:
    case FinishQuery:
        return true;
    default:
        return false;
    }
}

// User, password, host and port mean nothing to a file database and are ignored.
bool TQSQLiteDriver::open(const QString& database, const QString&, const QString&, const QString&, int,
                          const QString& options) {
    if (isOpen())
        close();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int busyTimeout = 5000;
    // "QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=200" opens for reading with a wait of 200 ms.
    // Unknown options are skipped without an error.
    for (const QString& option : options.split(u';', Qt::SkipEmptyParts)) {
        const QString name = option.section(u'=', 0, 0).trimmed();
        if (name == QLatin1String("QSQLITE_OPEN_URI")) {
            flags |= SQLITE_OPEN_URI;
        } else if (name == QLatin1String("QSQLITE_OPEN_READONLY")) {
            // SQLite accepts read-only only without the other two flags. With the create flag
            // gone, a missing file is an error and is not created.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        } else if (name == QLatin1String("QSQLITE_BUSY_TIMEOUT")) {
            bool ok = false;
            const int value = option.section(u'=', 1).trimmed().toInt(&ok);
            // A value that is not a number leaves the default wait in place.
            if (ok)
                busyTimeout = value;
        }
    }
    // Each connection is used by one thread at a time, as every Qt connection is.
    const int status =
        sqlite3_open_v2(database.toUtf8().constData(), &m_connection, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (status != SQLITE_OK) {
        // Comes before the close, because makeError reads the message from the connection. SQLite
        // usually hands out a connection even when opening fails, and it has to be closed as well.
        setLastError(makeError(driverText("Error opening database"), QSqlError::ConnectionError, status));
        setOpenError(true);
        sqlite3_close_v2(m_connection);
        m_connection = nullptr;
        return false;
    }
    sqlite3_busy_timeout(m_connection, busyTimeout);
    // Later errors carry the detailed code: a broken UNIQUE constraint reports 2067 and not the
    // general 19.
    sqlite3_extended_result_codes(m_connection, 1);
    setOpen(true);
    setOpenError(false);
    return true;
}

void TQSQLiteDriver::close() {
    // Makes a second call harmless, such as the destructor's after an explicit close.
    if (!m_connection)
        return;
    // Statements still held by queries keep the connection until they are finalized.
    sqlite3_close_v2(m_connection);
    m_connection = nullptr;
    setOpen(false);
    setOpenError(false);
}

QSqlResult* TQSQLiteDriver::createResult() const {
    return new TQSQLiteResult(this);
}

// Runs a statement that returns no rows. On a closed driver it returns false and leaves the last
// error as it was.
bool TQSQLiteDriver::execute(const QString& statement, const QString& description,
                             QSqlError::ErrorType type) {
    if (!m_connection)
        return false;
    const int status = sqlite3_exec(m_connection, statement.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (status == SQLITE_OK)
        return true;
    setLastError(makeError(description, type, status));
    return false;
}

bool TQSQLiteDriver::beginTransaction() {
    return execute(QStringLiteral("BEGIN"), driverText("Unable to begin transaction"),
                   QSqlError::TransactionError);
}

bool TQSQLiteDriver::commitTransaction() {
    return execute(QStringLiteral("COMMIT"), driverText("Unable to commit transaction"),
                   QSqlError::TransactionError);
}

bool TQSQLiteDriver::rollbackTransaction() {
    return execute(QStringLiteral("ROLLBACK"), driverText("Unable to rollback transaction"),
                   QSqlError::TransactionError);
}

QStringList TQSQLiteDriver::tables(QSql::TableType type) const {
    QStringList kinds;
    if (type & QSql::Tables)
        kinds.append(QStringLiteral("'table'"));
    if (type & QSql::Views)
        kinds.append(QStringLiteral("'view'"));
    QStringList names;
    if (!isOpen() || kinds.isEmpty())
        return names;
    // Built on this driver's own result, so the query needs no connection name.
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    // An underscore in LIKE matches any character, hence the escape: only names starting with
    // "sqlite_" are left out, and a table called sqliteX is still listed.
    if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN (%1) AND name NOT LIKE "
                                  "'sqlite\\_%' ESCAPE '\\' ORDER BY name")
                       .arg(kinds.join(u',')))) {
        while (query.next())
            names.append(query.value(0).toString());
    }
    if (type & QSql::SystemTables)
        names.append(QStringLiteral("sqlite_master"));
    return names;
}

QSqlRecord TQSQLiteDriver::record(const QString& tableName) const {
    QSqlRecord fields;
    if (!isOpen())
        return fields;
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(escapeIdentifier(tableName, TableName))))
        return fields;
    // Columns: cid, name, type, notnull, dflt_value, pk.
    while (query.next()) {
        QSqlField field(query.value(1).toString(), declaredType(query.value(2).toString()), tableName);
        field.setRequired(query.value(3).toInt() != 0);
        // The declared type must be spelled "integer": SQLite assigns keys by itself for INTEGER
        // PRIMARY KEY but not for INT PRIMARY KEY, though declaredType maps both to int.
        field.setAutoValue(query.value(5).toInt() != 0 &&
                           query.value(2).toString().compare(QLatin1String("integer"), Qt::CaseInsensitive) ==
                               0);
        fields.append(field);
    }
    return fields;
}

QString TQSQLiteDriver::escapeIdentifier(const QString& identifier, IdentifierType) const {
    // A name already in quotes is passed through. The size check keeps a lone quote character from
    // counting as quoted.
    if (identifier.size() > 1 && identifier.startsWith(u'"') && identifier.endsWith(u'"'))
        return identifier;
    QString escaped = identifier;
    // Doubles inner quotes, so a"b becomes "a""b". A dot gets no special treatment: main.item
    // becomes the single name "main.item".
    escaped.replace(u'"', QLatin1String("\"\""));
    return u'"' + escaped + u'"';
}

QVariant TQSQLiteDriver::handle() const {
    // Stored as void*, so a reader must ask the variant for that type and not for sqlite3*. The
    // pointer is null while the driver is closed.
    return QVariant::fromValue(static_cast<void*>(m_connection));
}

QSqlError TQSQLiteDriver::makeError(const QString& description, QSqlError::ErrorType type, int code) const {
    // SQLite keeps only the message of the latest call on a connection, so this must run right
    // after the failure. Without a connection the text comes from the code alone.
    const QString text = m_connection ? QString::fromUtf8(sqlite3_errmsg(m_connection))
                                      : QString::fromUtf8(sqlite3_errstr(code));
    return QSqlError(description, text, type, QString::number(code));
}
