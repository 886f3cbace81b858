// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

struct sqlite3;

// The store's connection to an SQLite file, built into Dawnly: it answers as the SQLite driver that ships
// as a Qt plugin does for what the store asks (statements with positional placeholders, read forward), and
// spares every process the search for the plugin and its loading before the store can open.
class TQSQLiteDriver : public QSqlDriver {
    Q_OBJECT

public:
    explicit TQSQLiteDriver(QObject* parent = nullptr);
    ~TQSQLiteDriver() override;

    // A new connection `name` through this driver, as QSqlDatabase::addDatabase would add one.
    static QSqlDatabase addDatabase(const QString& name);

    bool hasFeature(DriverFeature feature) const override;
    // `options` as the plugin takes them: QSQLITE_OPEN_URI, QSQLITE_OPEN_READONLY, QSQLITE_BUSY_TIMEOUT=ms.
    bool open(const QString& database, const QString& user, const QString& password, const QString& host,
              int port, const QString& options) override;
    void close() override;
    QSqlResult* createResult() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString& tableName) const override;
    QString escapeIdentifier(const QString& identifier, IdentifierType type) const override;
    QVariant handle() const override;

    sqlite3* connection() const { return m_connection; }
    // The field type of a column declared as `declared`.
    static QMetaType declaredType(const QString& declared);
    // The error of the connection's last call, as the plugin words it.
    QSqlError makeError(const QString& description, QSqlError::ErrorType type, int code) const;

private:
    bool execute(const QString& statement, const QString& description, QSqlError::ErrorType type);

    sqlite3* m_connection = nullptr;
};
