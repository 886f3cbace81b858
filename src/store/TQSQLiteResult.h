// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlRecord>
#include <QSqlResult>

struct sqlite3_stmt;
class TQSQLiteDriver;

// One statement of a TQSQLiteDriver connection, read forward only: the store reads each result once, in
// order, so no row is kept after the next one is read.
class TQSQLiteResult : public QSqlResult {
public:
    explicit TQSQLiteResult(const TQSQLiteDriver* driver);
    ~TQSQLiteResult() override;

    QVariant handle() const override;

protected:
    QVariant data(int field) override;
    bool isNull(int field) override;
    bool reset(const QString& query) override;
    bool prepare(const QString& query) override;
    bool exec() override;
    bool fetch(int index) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    bool fetchNext() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    QVariant lastInsertId() const override;
    void detachFromResultSet() override;

private:
    const TQSQLiteDriver* sqliteDriver() const;
    void finalize();
    bool bindValues();
    // Takes the next row from the statement; false at the end or on an error (then set as the last error).
    bool step();

    sqlite3_stmt* m_statement = nullptr;
    // The first row, read by exec() to tell an error before any row is asked for.
    bool m_firstRowPending = false;
    // The statement has no more rows (or failed): it is not stepped again until the next exec().
    bool m_done = false;
    QSqlRecord m_record;
};
