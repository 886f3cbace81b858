// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include <QSqlDatabase>
#include <QString>

#include "core/TQError.h"
#include "core/TQLogger.h"

class TQManagedObjectModel;

// One store, an SQLite file or a database in memory, shared by every context of the process.
//
// Adding a file store checks it before anything is written: a file that is not a store of this model
// (random bytes, an empty file, another database), a damaged one or one from a newer schema version is
// refused and left as it was. A new file is built under a temporary name and appears complete or not at all.
class QThread;

class TQPersistentStoreCoordinator {
    TQ_DECLARE_LOGGER

public:
    static inline const QString SQLiteStoreType = QStringLiteral("SQLite");
    static inline const QString InMemoryStoreType = QStringLiteral("InMemory");
    // How long a connection waits for another one's lock.
    static constexpr int BusyTimeoutMs = 5000;

    explicit TQPersistentStoreCoordinator(std::shared_ptr<const TQManagedObjectModel> model);
    ~TQPersistentStoreCoordinator();
    TQPersistentStoreCoordinator(const TQPersistentStoreCoordinator&) = delete;
    TQPersistentStoreCoordinator& operator=(const TQPersistentStoreCoordinator&) = delete;

    // One store per coordinator; a file store needs a path whose folder exists.
    bool addStore(const QString& storeType, const QString& path, TQError* error = nullptr);
    bool hasStore() const { return m_hasStore; }

    std::shared_ptr<const TQManagedObjectModel> model() const { return m_model; }
    QString storeType() const { return m_storeType; }
    QString storePath() const { return m_storePath; }
    // The store's folder cannot be written: the store is opened for reading only.
    bool isReadOnly() const { return m_readOnly; }
    // Unique to this coordinator; part of every object identifier it hands out.
    QString storeIdentifier() const { return m_identifier; }

    // Opens a connection under `name` for the calling thread, with the store's settings applied.
    bool openConnection(const QString& name, TQError* error = nullptr) const;
    // The name of the connection that checked the file as it was opened, for the first caller on the
    // thread that opened it (its first context), which then owns it; empty for any other caller.
    QString takeCheckedConnection();
    // Whether the store's path still leads to the file that was opened. A connection keeps writing to the
    // file it opened: after the file was removed the writes would vanish, and after it was replaced they
    // would land in the new file's journal and overwrite its pages. Always true for a store in memory.
    bool isStoreFileInPlace(TQError* error = nullptr) const;

private:
    bool openConnectionUnchecked(const QString& name, TQError* error) const;

public:
    // A key for a new object, unique within the store.
    qint64 newObjectKey();

private:
    bool createFile(const QString& path, TQError* error);
    bool openFile(const QString& path, TQError* error);
    bool checkStore(QSqlDatabase& db, TQError* error);
    QString databaseName() const;

    std::shared_ptr<const TQManagedObjectModel> m_model;
    QString m_identifier;
    QString m_storeType;
    QString m_storePath;
    bool m_hasStore = false;
    bool m_readOnly = false;
    // Keeps a database in memory alive while the coordinator lives.
    QString m_keeperConnection;
    // The open connection that checked the file, until a context takes it; its thread.
    QString m_checkedConnection;
    const QThread* m_checkedThread = nullptr;
    std::mutex m_checkedMutex;
    std::atomic<qint64> m_lastKey{0};
    // The device and inode of the file that was opened.
    quint64 m_fileDevice = 0;
    quint64 m_fileInode = 0;
};
