// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TQPersistentStoreCoordinator.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>
#include <QUuid>

#include "store/TQManagedObjectModel.h"
#include "store/TQSQLiteDriver.h"
#include "store/TQSqlStatement.h"
#include "store/TQStoreError.h"
#include "store/TQStoreSchema.h"

// Creates, checks and opens the one store of a coordinator, and numbers new objects. addStore is
// the way in: a missing file is built under a temporary name and moved into place, then openFile
// checks it, notes which file it is and keeps the checked connection for takeCheckedConnection. A
// store in memory is instead held by a keeper connection. databaseName depends on the store type,
// path and read-only flag, so addStore settles these before it opens anything through
// openConnection or openFile.
TQ_DEFINE_LOGGER(TQPersistentStoreCoordinator)

namespace {

constexpr int BusyTimeoutMs = TQPersistentStoreCoordinator::BusyTimeoutMs;

// Closes and removes a connection when it goes out of scope; declare it before any handle to the
// connection, so the handles are gone first.
class ScopedConnection {
public:
    explicit ScopedConnection(QString name)
        : m_name(std::move(name)) {}
    ~ScopedConnection() {
        // An empty name means that release() handed the connection on, so there is nothing to
        // close.
        if (m_name.isEmpty())
            return;
        {
            // The inner block ends this handle before removeDatabase runs; Qt requires that no
            // handle to a connection is left when it is removed. Passing false fetches the
            // connection without opening it.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }

    // Leaves the connection open, for its new owner; its name.
    QString release() { return std::exchange(m_name, QString()); }

private:
    QString m_name;
};

QString errnoText(int status) {
    return QString::fromLocal8Bit(std::strerror(status));
}

TQError osError(const QString& description, int status) {
    TQError error = TQStoreError::error(TQStoreError::OpenFailed, description, errnoText(status));
    error.setOSStatus(status);
    return error;
}

// 0, or the errno of a failed open or sync.
int syncPath(const QString& path) {
    // Opening for reading is enough for fsync and is the only way to open a folder, which
    // createFile also syncs through here.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // The errno is taken before close, which could overwrite it.
    const int status = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return status;
}

// Sets a connection's pragmas and reads each back: a setting that did not take (a pragma is silently
// ignored in some states) would leave a store less safe than it claims.
bool applyPragmas(QSqlDatabase& db, QSqlError* sqlError, QString* failed) {
    // Values are written the way SQLite reports them back, since the check below compares text:
    // synchronous has to be "2" here, not "FULL".
    const QList<std::pair<QString, QString>> pragmas{
        {QStringLiteral("foreign_keys"), QStringLiteral("1")},
        {QStringLiteral("trusted_schema"), QStringLiteral("0")},
        {QStringLiteral("synchronous"), QStringLiteral("2")},
        {QStringLiteral("busy_timeout"), QString::number(TQPersistentStoreCoordinator::BusyTimeoutMs)}};
    QStringList tables;
    for (const auto& [name, value] : pragmas) {
        if (!TQSqlStatement::exec(db, QStringLiteral("PRAGMA %1=%2").arg(name, value), sqlError)) {
            *failed = name;
            return false;
        }
        tables.append(QStringLiteral("pragma_") + name);
    }
    // Each setting read back, all in one statement: a connection is opened before every login run.
    QSqlQuery query(db);
    const bool read = query.exec(QStringLiteral("SELECT * FROM ") + tables.join(u',')) && query.next();
    if (!read && query.lastError().isValid())
        *sqlError = query.lastError();
    // When the read itself failed, the first setting is named as the failed one. A valid sqlError
    // lets the caller tell an SQL error from a value that read back wrong.
    for (qsizetype i = 0; i < pragmas.size(); ++i) {
        if (!read || query.value(int(i)).toString() != pragmas.at(i).second) {
            *failed = pragmas.at(i).first;
            return false;
        }
    }
    return true;
}

// SQLite may leave its log, shared-memory or journal file beside the database. Those that do not
// exist are passed over, as the results of the removals are ignored.
void removeDatabaseFiles(const QString& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

// The identifier is drawn anew for each coordinator, not read from the store. It keeps connection
// names, which Qt shares across the whole process, and the names of stores in memory from
// clashing.
TQPersistentStoreCoordinator::TQPersistentStoreCoordinator(std::shared_ptr<const TQManagedObjectModel> model)
    : m_model(std::move(model))
    , m_identifier(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    Q_ASSERT_X(m_model, "TQPersistentStoreCoordinator", "Invalid parameter not satisfying: model != nil");
}

TQPersistentStoreCoordinator::~TQPersistentStoreCoordinator() {
    // The scoped object lives only as long as the if statement, so the connection is closed and
    // removed right here.
    if (!m_checkedConnection.isEmpty())
        ScopedConnection checked(m_checkedConnection);
    if (!m_keeperConnection.isEmpty())
        ScopedConnection keeper(m_keeperConnection);
}

// Gives the connection away once, and only on the thread that opened it, because Qt ties an SQL
// connection to its thread. An empty name means there is none to take; otherwise the caller must
// close and remove it.
QString TQPersistentStoreCoordinator::takeCheckedConnection() {
    const std::lock_guard lock(m_checkedMutex);
    if (m_checkedConnection.isEmpty() || m_checkedThread != QThread::currentThread())
        return {};
    return std::exchange(m_checkedConnection, QString());
}

QString TQPersistentStoreCoordinator::databaseName() const {
    // The shared cache lets several connections reach the same memory database by its name;
    // without it each would get an empty one of its own.
    if (m_storeType == InMemoryStoreType)
        return QStringLiteral("file:dawnly-%1?mode=memory&cache=shared").arg(m_identifier);
    const QString file = QUrl::fromLocalFile(m_storePath).toString(QUrl::FullyEncoded);
    // In a folder that cannot be written the shared-memory file of the write-ahead log cannot be made;
    // without a log to read, the file alone is the whole store, and nobody can change it there.
    if (m_readOnly)
        return file + (QFileInfo::exists(m_storePath + QStringLiteral("-wal"))
                           ? QStringLiteral("?mode=ro")
                           : QStringLiteral("?mode=ro&immutable=1"));
    // mode=rw: a connection never creates a file that has gone away meanwhile.
    return file + QStringLiteral("?mode=rw");
}

bool TQPersistentStoreCoordinator::addStore(const QString& storeType, const QString& path, TQError* error) {
    Q_ASSERT_X(!m_hasStore, "TQPersistentStoreCoordinator::addStore", "the coordinator already has a store");
    if (storeType == InMemoryStoreType) {
        m_storeType = storeType;
        // SQLite discards a shared memory database when its last connection closes, so this one
        // stays open until the destructor. The name is stored before opening so that the
        // destructor also removes a connection that failed to open.
        m_keeperConnection = m_identifier + QStringLiteral("-keeper");
        if (!openConnection(m_keeperConnection, error))
            return false;
        QSqlDatabase db = QSqlDatabase::database(m_keeperConnection, false);
        if (!TQStoreSchema(*m_model, m_storePath).create(db, error))
            return false;
        m_hasStore = true;
        return true;
    }
    if (storeType != SQLiteStoreType || path.isEmpty()) {
        TQStoreError::set(error,
                          TQStoreError::error(TQStoreError::OpenFailed,
                                              QStringLiteral("Unsupported store type %1.").arg(storeType)));
        return false;
    }
    m_storeType = storeType;
    // An absolute path keeps later connections on the same file if the working directory changes.
    m_storePath = QFileInfo(path).absoluteFilePath();
    const QFileInfo info(m_storePath);
    // exists() follows links, so a link to a missing target counts as absent. The link test keeps
    // createFile away from it, and openFile then refuses it as not a file.
    if (!info.exists() && !info.isSymLink() && !createFile(m_storePath, error))
        return false;
    // The folder is tested rather than the file, because the write-ahead log needs files beside
    // the store. AT_EACCESS asks for the effective user, whose rights count when files are opened.
    // This must come before openFile, which builds the database name from the flag.
    m_readOnly =
        ::faccessat(AT_FDCWD, QFile::encodeName(info.absolutePath()).constData(), W_OK, AT_EACCESS) != 0;
    if (m_readOnly)
        TQ_LOG_INFO(QStringLiteral("The folder of the store %1 cannot be written; reading it only.")
                        .arg(m_storePath));
    if (!openFile(m_storePath, error))
        return false;
    m_hasStore = true;
    TQ_LOG_DEBUG(QStringLiteral("Opened store %1 (version %2)").arg(m_storePath).arg(m_model->version()));
    return true;
}

// Builds the whole store under another name and renames it last, so a half-made store is never
// seen at the path. The order is build, close, sync the file, rename, sync the folder. Failures up
// to the rename remove the temporary files.
bool TQPersistentStoreCoordinator::createFile(const QString& path, TQError* error) {
    TQ_LOG_DEBUG(QStringLiteral("Creating store file %1...").arg(path));
    // For notes.db this gives notes.db.new- and 12 hex digits. It stays in the same folder because
    // a rename cannot cross file systems.
    const QString temporaryPath =
        path + QStringLiteral(".new-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QByteArray temporaryName = QFile::encodeName(temporaryPath);
    // Making the empty file first sets its permissions to the owner alone, and SQLite gives its
    // log files the same ones. O_EXCL refuses a name already in use. SQLite takes an empty file
    // for a new database, so mode=rw is enough below.
    const int fd = ::open(temporaryName.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        TQStoreError::set(error,
                          osError(QStringLiteral("Couldn't create the store file %1.").arg(path), errno));
        return false;
    }
    ::close(fd);

    bool built = false;
    {
        const QString name = m_identifier + QStringLiteral("-create");
        ScopedConnection scope(name);
        QSqlDatabase db = TQSQLiteDriver::addDatabase(name);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        db.setDatabaseName(QUrl::fromLocalFile(temporaryPath).toString(QUrl::FullyEncoded) +
                           QStringLiteral("?mode=rw"));
        QSqlError sqlError;
        if (!db.open()) {
            TQStoreError::set(error, TQStoreError::error(TQStoreError::OpenFailed,
                                                         QStringLiteral("Couldn't open a new store."),
                                                         db.lastError()));
        } else {
            const std::optional<QVariant> mode =
                TQSqlStatement::firstValue(db, QStringLiteral("PRAGMA journal_mode=WAL"), &sqlError);
            if (!mode || mode->toString().toLower() != QLatin1String("wal")) {
                TQStoreError::set(error,
                                  TQStoreError::error(TQStoreError::OpenFailed,
                                                      QStringLiteral("Couldn't switch a new store to WAL."),
                                                      sqlError));
            } else {
                QString failed;
                if (!applyPragmas(db, &sqlError, &failed))
                    TQStoreError::set(
                        error, TQStoreError::error(
                                   TQStoreError::OpenFailed,
                                   QStringLiteral("Couldn't set %1 on a new store.").arg(failed), sqlError));
                else
                    built = TQStoreSchema(*m_model, path).create(db, error);
            }
            // Closing the last connection moves the log's content into the database file. The
            // rename below carries that one file only, so it must hold everything by then.
            db.close();
        }
    }
    if (!built) {
        removeDatabaseFiles(temporaryPath);
        return false;
    }
    // The data must reach the disk before the rename does, or a power cut could leave the final
    // name on an incomplete file.
    if (const int status = syncPath(temporaryPath); status != 0) {
        removeDatabaseFiles(temporaryPath);
        TQStoreError::set(error,
                          osError(QStringLiteral("Couldn't write the new store %1.").arg(path), status));
        return false;
    }
    // Never replaces a file that another process put there meanwhile.
    if (::renameat2(AT_FDCWD, temporaryName.constData(), AT_FDCWD, QFile::encodeName(path).constData(),
                    RENAME_NOREPLACE) != 0) {
        // Saved first, since removing the files may change errno.
        const int status = errno;
        removeDatabaseFiles(temporaryPath);
        // Another process made the store first. That counts as success: addStore goes on to open
        // and check that file like one that was there from the start.
        if (status == EEXIST)
            return true;
        TQStoreError::set(error,
                          osError(QStringLiteral("Couldn't create the store file %1.").arg(path), status));
        return false;
    }
    // Without the folder synced, the new file may be gone after a power cut.
    if (const int status = syncPath(QFileInfo(path).absolutePath()); status != 0) {
        TQStoreError::set(error,
                          osError(QStringLiteral("Couldn't write the new store %1.").arg(path), status));
        return false;
    }
    return true;
}

// Opens and checks the store on one connection. Until release() is reached, each early return
// closes and removes it through the scope.
bool TQPersistentStoreCoordinator::openFile(const QString& path, TQError* error) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        TQStoreError::set(error,
                          TQStoreError::error(TQStoreError::NotAStore,
                                              QStringLiteral("The store %1 is not a file.").arg(path)));
        return false;
    }
    const QString name = m_identifier + QStringLiteral("-check");
    ScopedConnection scope(name);
    // The unchecked form is needed here: openConnection would reject a store that is not yet in
    // WAL mode, which checkStore is about to switch.
    if (!openConnectionUnchecked(name, error))
        return false;
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!checkStore(db, error))
        return false;
    struct stat fileInfo {};
    if (::stat(QFile::encodeName(path).constData(), &fileInfo) != 0) {
        TQStoreError::set(error, osError(QStringLiteral("Couldn't open the store %1.").arg(path), errno));
        return false;
    }
    // Device and inode identify the opened file itself, whatever its path; isStoreFileInPlace
    // compares against them.
    m_fileDevice = fileInfo.st_dev;
    m_fileInode = fileInfo.st_ino;
    // Checked and set up as every connection is: the first context on this thread takes it instead of
    // opening another one.
    const std::lock_guard lock(m_checkedMutex);
    m_checkedConnection = scope.release();
    m_checkedThread = QThread::currentThread();
    return true;
}

// Looks the path up again, because an open connection keeps working on a file that was deleted or
// replaced, and what it writes would be lost with that file. Stores in memory and read-only ones
// pass without a look.
bool TQPersistentStoreCoordinator::isStoreFileInPlace(TQError* error) const {
    if (m_storeType != SQLiteStoreType || m_readOnly)
        return true;
    struct stat fileInfo {};
    if (::stat(QFile::encodeName(m_storePath).constData(), &fileInfo) != 0) {
        const int status = errno;
        TQError failure = TQStoreError::error(
            TQStoreError::StoreFileChanged, QStringLiteral("The store %1 is gone.").arg(m_storePath),
            QStringLiteral("It was removed or moved after it was opened (%1).").arg(errnoText(status)));
        failure.setOSStatus(status);
        TQStoreError::set(error, failure);
        return false;
    }
    if (fileInfo.st_dev != m_fileDevice || fileInfo.st_ino != m_fileInode) {
        TQStoreError::set(
            error, TQStoreError::error(TQStoreError::StoreFileChanged,
                                       QStringLiteral("The store %1 was replaced.").arg(m_storePath),
                                       QStringLiteral("Another file took its place after it was opened; "
                                                      "it is left as it is.")));
        return false;
    }
    return true;
}

bool TQPersistentStoreCoordinator::checkStore(QSqlDatabase& db, TQError* error) {
    const TQStoreSchema schema(*m_model, m_storePath);
    if (!schema.check(db, error))
        return false;
    const QString path = m_storePath;
    QSqlError sqlError;
    const std::optional<QVariant> mode =
        TQSqlStatement::firstValue(db, QStringLiteral("PRAGMA journal_mode"), &sqlError);
    // A store found in another mode, such as "delete", is switched here, since openConnection
    // insists on WAL. A read-only one is left alone because the switch writes to the file.
    if (mode && mode->toString().toLower() != QLatin1String("wal") && !m_readOnly) {
        const std::optional<QVariant> changed =
            TQSqlStatement::firstValue(db, QStringLiteral("PRAGMA journal_mode=WAL"), &sqlError);
        if (!changed || changed->toString().toLower() != QLatin1String("wal")) {
            TQStoreError::set(
                error, TQStoreError::error(TQStoreError::OpenFailed,
                                           QStringLiteral("Couldn't switch the store %1 to WAL.").arg(path),
                                           sqlError));
            return false;
        }
    }
    // The check read every page into this connection's cache; the pages the store's users need come back
    // on their first read, the rest need not stay for the life of the process.
    TQSqlStatement::exec(db, QStringLiteral("PRAGMA shrink_memory"));
    const std::optional<qint64> maxKey = schema.maxKey(db, error);
    if (!maxKey)
        return false;
    // newObjectKey counts on from here: with 41 as the highest stored key, the next object gets
    // 42. It has to be set before any object is inserted, or keys would collide with stored ones.
    m_lastKey = *maxKey;
    return true;
}

// A failure leaves the connection registered under its name. Whoever chose the name has to remove
// it, as openFile does with its scope and the destructor does for the keeper.
bool TQPersistentStoreCoordinator::openConnectionUnchecked(const QString& name, TQError* error) const {
    QSqlDatabase db = TQSQLiteDriver::addDatabase(name);
    // Without the URI option, the name with its file: prefix and mode parameter would be taken for
    // a plain file name.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    db.setDatabaseName(databaseName());
    if (!db.open()) {
        TQStoreError::set(error,
                          TQStoreError::error(TQStoreError::OpenFailed,
                                              QStringLiteral("Couldn't open the store %1.").arg(m_storePath),
                                              db.lastError()));
        return false;
    }
    QSqlError sqlError;
    QString failed;
    // A file that cannot be read at all fails the checks that follow, which say what it is; here only a
    // setting that was read back wrong fails.
    if (!applyPragmas(db, &sqlError, &failed) && !sqlError.isValid()) {
        TQStoreError::set(
            error,
            TQStoreError::error(TQStoreError::OpenFailed,
                                QStringLiteral("Couldn't set %1 on the store %2.").arg(failed, m_storePath),
                                sqlError));
        db.close();
        return false;
    }
    return true;
}

// Adds the WAL requirement to the plain opening. A store in memory is let through as well, because
// SQLite cannot keep one in WAL mode.
bool TQPersistentStoreCoordinator::openConnection(const QString& name, TQError* error) const {
    if (!openConnectionUnchecked(name, error))
        return false;
    // Read as one immutable file, a store in a read-only folder has no log to be in.
    if (m_storeType != SQLiteStoreType || m_readOnly)
        return true;
    QSqlDatabase db = QSqlDatabase::database(name, false);
    QSqlError sqlError;
    const std::optional<QVariant> mode =
        TQSqlStatement::firstValue(db, QStringLiteral("PRAGMA journal_mode"), &sqlError);
    if (!mode || mode->toString().toLower() != QLatin1String("wal")) {
        TQStoreError::set(
            error, TQStoreError::error(TQStoreError::OpenFailed,
                                       QStringLiteral("The store %1 is not in WAL mode.").arg(m_storePath),
                                       sqlError));
        return false;
    }
    return true;
}

qint64 TQPersistentStoreCoordinator::newObjectKey() {
    // A key is used up even if its object is never saved, so gaps in the stored keys are normal.
    return ++m_lastKey;
}
