// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQServiceProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/TQFileManager.h"
#include "core/TQNotificationCenter.h"
#include "core/TQPropertyList.h"
#include "core/TQWorkspace.h"

// Holds the application's name, its shared services and the debugging options behind one mutex.
// Construction and invalidate() fill in the defaults through restoreDefaultServices(), and the
// setters replace single entries afterwards. The debugging options are read from a property list
// on first access and then kept if valid. The mutex is not recursive, so code holding it must not
// call the accessors; the workspace factory and the loading of options run with it released.
TQ_DEFINE_LOGGER(TQServiceProvider)

namespace {

TQServiceProvider::WorkspaceFactory& workspaceFactory() {
    static TQServiceProvider::WorkspaceFactory factory;
    return factory;
}

QString bundleName() {
    const QString name = QCoreApplication::applicationName();
    if (!name.isEmpty())
        return name;
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

} // namespace

TQServiceProvider::TQServiceProvider() {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    restoreDefaultServices();
}

TQServiceProvider::~TQServiceProvider() = default;

void TQServiceProvider::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    restoreDefaultServices();
}

// Takes effect at the next restoreDefaultServices(); a provider built earlier keeps its workspace
// until then.
void TQServiceProvider::setDefaultWorkspaceFactory(WorkspaceFactory factory) {
    workspaceFactory() = std::move(factory);
}

void TQServiceProvider::restoreDefaultServices() {
    TQ_LOG_DEBUG(QStringLiteral("Restoring default services..."));
    // Made before locking, because a factory that calls back into this provider would otherwise
    // deadlock.
    auto workspace = workspaceFactory() ? workspaceFactory()() : std::make_shared<TQWorkspace>();
    QMutexLocker locker(&m_mutex);
    // "My App" becomes "MyApp", which also names the support folder. setApplicationName() stores
    // its name unchanged.
    m_applicationName = bundleName().remove(QLatin1Char(' '));
    m_notificationCenter = TQNotificationCenter::defaultCenter();
    m_fileManager = std::make_shared<TQFileManager>();
    m_workspace = std::move(workspace);
    m_debuggingOptions.reset();
}

QString TQServiceProvider::applicationName() const {
    QMutexLocker locker(&m_mutex);
    return m_applicationName;
}

void TQServiceProvider::setApplicationName(const QString& name) {
    QMutexLocker locker(&m_mutex);
    m_applicationName = name;
}

// Locks through applicationName(), so it must not be called with m_mutex held.
QString TQServiceProvider::applicationSupportFolder() const {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return base + QLatin1Char('/') + applicationName();
}

DebuggingOptions TQServiceProvider::debuggingOptions() const {
    QMutexLocker locker(&m_mutex);
    if (m_debuggingOptions)
        return *m_debuggingOptions;
    // loadDebuggingOptions() takes the mutex itself through applicationName() and fileManager(),
    // so it has to be free here. Two first readers may each load the file.
    locker.unlock();
    const DebuggingOptions loaded = loadDebuggingOptions();
    locker.relock();
    // Unreadable options are not kept, so a repaired file takes effect at the next access.
    if (loaded.isValid())
        m_debuggingOptions = loaded;
    return loaded;
}

void TQServiceProvider::setDebuggingOptions(std::optional<DebuggingOptions> options) {
    QMutexLocker locker(&m_mutex);
    m_debuggingOptions = std::move(options);
}

// A missing file gives options built from an empty map, while one that cannot be read gives the
// invalid options. The file manager only decides whether the file exists; the reading opens the
// path directly.
DebuggingOptions TQServiceProvider::loadDebuggingOptions() const {
    const QString path = applicationSupportFolder() + QLatin1Char('/') + DebuggingOptionsFileName;
    if (!fileManager()->fileExistsAtPath(path))
        return DebuggingOptions(QVariantMap());
    QString error;
    const std::optional<QVariantMap> options = TQPropertyList::dictionaryFromFile(path, &error);
    if (!options) {
        TQ_LOG_WARN(QStringLiteral("Could not read debugging options from %1 (%2), preventing every guarded "
                                   "operation...")
                        .arg(path, error));
        return DebuggingOptions::invalid();
    }
    return DebuggingOptions(*options);
}

TQNotificationCenter* TQServiceProvider::notificationCenter() const {
    QMutexLocker locker(&m_mutex);
    return m_notificationCenter;
}

// The pointer is not owned, so the centre must outlive its use through this provider.
void TQServiceProvider::setNotificationCenter(TQNotificationCenter* center) {
    QMutexLocker locker(&m_mutex);
    m_notificationCenter = center;
}

// The caller gets its own share, so the object stays alive even if the service is replaced
// meanwhile.
std::shared_ptr<TQFileManager> TQServiceProvider::fileManager() const {
    QMutexLocker locker(&m_mutex);
    return m_fileManager;
}

void TQServiceProvider::setFileManager(std::shared_ptr<TQFileManager> fileManager) {
    QMutexLocker locker(&m_mutex);
    m_fileManager = std::move(fileManager);
}

std::shared_ptr<TQWorkspace> TQServiceProvider::workspace() const {
    QMutexLocker locker(&m_mutex);
    return m_workspace;
}

void TQServiceProvider::setWorkspace(std::shared_ptr<TQWorkspace> workspace) {
    QMutexLocker locker(&m_mutex);
    m_workspace = std::move(workspace);
}
