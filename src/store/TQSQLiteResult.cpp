// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQSQLiteResult.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlField>

#include "store/TQSQLiteDriver.h"

namespace {

// Runs one SQLite statement for Qt's SQL classes and hands its rows out in forward order.
// prepare() compiles the text, and exec() binds the values and already takes the first step, so
// fetchNext() hands out that pending row before it goes on through step(). m_firstRowPending and
// m_done carry the position between these calls, and finalize() clears them together with the
// statement. data() and isNull() read straight from the statement's current row, so a value has to
// be taken before the next fetch.
QString resultText(const char* text) {
    return QCoreApplication::translate("QSQLiteResult", text);
}

// The field type of a column without a declared type (an expression), from its value in the first row.
QMetaType valueType(int type) {
    switch (type) {
    case SQLITE_INTEGER:
        return QMetaType::fromType<int>();
    case SQLITE_FLOAT:
        return QMetaType::fromType<double>();
    case SQLITE_BLOB:
        return QMetaType::fromType<QByteArray>();
    case SQLITE_TEXT:
        return QMetaType::fromType<QString>();
    // A NULL in the first row tells nothing about the column, so the field's type stays invalid.
    default:
        return QMetaType();
    }
}

int bindText(sqlite3_stmt* statement, int index, const QString& text) {
    // The length is in bytes, not characters: "abc" passes 6. SQLITE_TRANSIENT makes SQLite copy
    // the text, which may be a temporary that is gone before the statement is stepped.
    return sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * sizeof(QChar)),
                               SQLITE_TRANSIENT);
}

// Binds as the plugin does: numbers as numbers, bytes as a blob, times in ISO form, the rest as text.
int bindVariant(sqlite3_stmt* statement, int index, const QVariant& value) {
    // Tested before the type, or a null QVariant of type int would be stored as 0 instead of NULL.
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(statement, index, value.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    // An unsigned value above 2147483647 does not fit an int, so UInt takes the 64-bit call.
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::QDateTime:
        return bindText(statement, index, value.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime:
        return bindText(statement, index, value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    // Types not listed above, such as QDate, are stored in the text form that QVariant gives them.
    default:
        return bindText(statement, index, value.toString());
    }
}

} // namespace

TQSQLiteResult::TQSQLiteResult(const TQSQLiteDriver* driver)
    : QSqlResult(driver) {}

TQSQLiteResult::~TQSQLiteResult() {
    finalize();
}

const TQSQLiteDriver* TQSQLiteResult::sqliteDriver() const {
    // The cast holds because the constructor takes nothing but a TQSQLiteDriver.
    return static_cast<const TQSQLiteDriver*>(driver());
}

QVariant TQSQLiteResult::handle() const {
    return QVariant::fromValue(static_cast<void*>(m_statement));
}

// Clearing the pointer lets this run repeatedly, as when a failed prepare() is followed by the
// destructor, without freeing a statement twice.
void TQSQLiteResult::finalize() {
    if (m_statement)
        sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_firstRowPending = false;
    m_done = false;
    m_record.clear();
}

bool TQSQLiteResult::reset(const QString& query) {
    return prepare(query) && exec();
}

bool TQSQLiteResult::prepare(const QString& query) {
    // The old statement has to go first: compiling overwrites m_statement, and the old one would
    // leak.
    finalize();
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    sqlite3* connection = sqliteDriver() ? sqliteDriver()->connection() : nullptr;
    if (!connection)
        return false;
    const void* tail = nullptr;
    // The length is again in bytes. The persistent flag tells SQLite that the statement will be
    // kept and run repeatedly; tail comes back pointing into the query's own text, just behind the
    // first statement.
    const int status = sqlite3_prepare16_v3(connection, query.utf16(), int(query.size() * sizeof(QChar)),
                                            SQLITE_PREPARE_PERSISTENT, &m_statement, &tail);
    if (status != SQLITE_OK) {
        setLastError(sqliteDriver()->makeError(resultText("Unable to execute statement"),
                                               QSqlError::StatementError, status));
        finalize();
        return false;
    }
    // What follows the first statement may only be blanks; the store never runs several at once.
    const qsizetype used = (static_cast<const QChar*>(tail) - reinterpret_cast<const QChar*>(query.utf16()));
    // For "SELECT 1; " nine characters are used and the blank left over trims to nothing. "SELECT
    // 1; SELECT 2" leaves a second statement and is refused.
    if (!QStringView(query).sliced(used).trimmed().isEmpty()) {
        setLastError(QSqlError(resultText("Unable to execute multiple statements at a time"),
                               QString::fromUtf8(sqlite3_errmsg(connection)), QSqlError::StatementError,
                               QString::number(SQLITE_MISUSE)));
        finalize();
        return false;
    }
    return true;
}

bool TQSQLiteResult::bindValues() {
    const QVariantList values = boundValues();
    // exec() has cleared the old bindings, so without this test a placeholder that got no value
    // would silently run as NULL.
    if (values.size() != sqlite3_bind_parameter_count(m_statement)) {
        setLastError(QSqlError(resultText("Parameter count mismatch"), QString(), QSqlError::StatementError));
        return false;
    }
    for (qsizetype i = 0; i < values.size(); ++i) {
        // SQLite numbers its parameters from 1, so the value at index 0 goes to parameter 1.
        const int status = bindVariant(m_statement, int(i + 1), values.at(i));
        if (status != SQLITE_OK) {
            setLastError(sqliteDriver()->makeError(resultText("Unable to bind parameters"),
                                                   QSqlError::StatementError, status));
            return false;
        }
    }
    return true;
}

bool TQSQLiteResult::exec() {
    if (!m_statement)
        return false;
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    m_firstRowPending = false;
    m_done = false;
    m_record.clear();
    // SQLite refuses to bind to a statement that is still in the middle of its rows, so the reset
    // comes first. It keeps the old bindings, which is why they are cleared separately.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    if (!bindValues())
        return false;
    sqlite3* connection = sqliteDriver()->connection();
    // A change to the store takes effect in this step, as no fetch follows it. For a query it
    // reads row 0.
    const int status = sqlite3_step(m_statement);
    if (status != SQLITE_ROW && status != SQLITE_DONE) {
        // The extended code says more than the plain one: 2067 for a broken UNIQUE constraint,
        // where the plain 19 stands for a constraint of any kind.
        setLastError(sqliteDriver()->makeError(resultText("Unable to fetch row"), QSqlError::ConnectionError,
                                               sqlite3_extended_errcode(connection)));
        sqlite3_reset(m_statement);
        m_done = true;
        return false;
    }
    m_firstRowPending = status == SQLITE_ROW;
    m_done = status == SQLITE_DONE;
    const int columns = sqlite3_column_count(m_statement);
    // Built anew on each run, because the type of an expression column depends on the value in
    // that run's first row.
    for (int i = 0; i < columns; ++i) {
        const char* declared = sqlite3_column_decltype(m_statement, i);
        const QString name = QString::fromUtf8(sqlite3_column_name(m_statement, i));
        QSqlField field(name,
                        declared ? TQSQLiteDriver::declaredType(QString::fromUtf8(declared))
                                 : valueType(sqlite3_column_type(m_statement, i)),
                        QString::fromUtf8(sqlite3_column_table_name(m_statement, i)));
        m_record.append(field);
    }
    setSelect(columns > 0);
    setActive(true);
    // As the plugin leaves it: a statement without rows to read is past its last.
    if (columns == 0)
        setAt(QSql::AfterLastRow);
    // Done at once (a change, or no row): the statement lets go of the store now.
    if (m_done)
        sqlite3_reset(m_statement);
    return true;
}

bool TQSQLiteResult::step() {
    // SQLite starts a finished statement over when it is stepped again, which would hand out the
    // rows a second time.
    if (m_done)
        return false;
    const int status = sqlite3_step(m_statement);
    if (status == SQLITE_ROW)
        return true;
    m_done = true;
    if (status != SQLITE_DONE) {
        setLastError(sqliteDriver()->makeError(resultText("Unable to fetch row"), QSqlError::ConnectionError,
                                               sqlite3_extended_errcode(sqliteDriver()->connection())));
    }
    sqlite3_reset(m_statement);
    return false;
}

bool TQSQLiteResult::fetchNext() {
    if (!m_statement || !isActive() || !isSelect())
        return false;
    if (m_firstRowPending) {
        m_firstRowPending = false;
    } else if (!step()) {
        setAt(QSql::AfterLastRow);
        return false;
    }
    // BeforeFirstRow is -1, so the first row gets index 0 and the next ones 1, 2 and so on.
    setAt(at() < 0 ? 0 : at() + 1);
    return true;
}

bool TQSQLiteResult::fetch(int index) {
    // Asking for the current row moves nothing. From row 3, just 3 and 4 can succeed; 5 is
    // refused.
    if (index == at())
        return at() >= 0;
    // Read forward only: a row once left is not read again.
    if (index != (at() < 0 ? 0 : at() + 1))
        return false;
    return fetchNext();
}

bool TQSQLiteResult::fetchFirst() {
    if (at() == 0)
        return true;
    return at() == QSql::BeforeFirstRow && fetchNext();
}

// A forward-only statement cannot hold a row once it has looked past it; the store never asks for the last.
bool TQSQLiteResult::fetchLast() {
    return false;
}

QVariant TQSQLiteResult::data(int field) {
    if (!m_statement || at() < 0 || field < 0 || field >= sqlite3_column_count(m_statement))
        return {};
    // The value follows what is stored in this row, not the column's declared type, so its type
    // can differ from the one in record().
    switch (sqlite3_column_type(m_statement, field)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_statement, field)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, field));
    case SQLITE_BLOB: {
        const void* bytes = sqlite3_column_blob(m_statement, field);
        // The bytes are copied, because SQLite's pointer holds only until the statement moves on.
        return QByteArray(static_cast<const char*>(bytes), sqlite3_column_bytes(m_statement, field));
    }
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default: {
        const void* text = sqlite3_column_text16(m_statement, field);
        // The size comes in bytes and is halved: 6 bytes make 3 characters.
        return QString(static_cast<const QChar*>(text),
                       sqlite3_column_bytes16(m_statement, field) / qsizetype(sizeof(QChar)));
    }
    }
}

bool TQSQLiteResult::isNull(int field) {
    return !m_statement || at() < 0 || sqlite3_column_type(m_statement, field) == SQLITE_NULL;
}

int TQSQLiteResult::size() {
    // SQLite does not know the number of rows ahead, and -1 is Qt's answer for an unknown size.
    return -1;
}

int TQSQLiteResult::numRowsAffected() {
    sqlite3* connection = sqliteDriver() ? sqliteDriver()->connection() : nullptr;
    // This counts the connection's latest insert, update or delete, so it has to be read before
    // another one runs.
    return connection ? sqlite3_changes(connection) : -1;
}

QSqlRecord TQSQLiteResult::record() const {
    return isActive() && isSelect() ? m_record : QSqlRecord();
}

QVariant TQSQLiteResult::lastInsertId() const {
    sqlite3* connection = sqliteDriver() ? sqliteDriver()->connection() : nullptr;
    if (!connection || !isActive())
        return {};
    const qint64 id = sqlite3_last_insert_rowid(connection);
    // A row id of 0 means that the connection has inserted nothing yet, and gives a null value.
    return id ? QVariant(qlonglong(id)) : QVariant();
}

void TQSQLiteResult::detachFromResultSet() {
    if (m_statement)
        sqlite3_reset(m_statement);
    m_firstRowPending = false;
    // Marked as done, so a later fetch does not start the query over; the compiled statement stays
    // ready for exec().
    m_done = true;
}
