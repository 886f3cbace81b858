// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QMutex>
#include <QString>

#include "core/DebuggingOptions.h"
#include "core/TQLogger.h"

class TQFileManager;
class TQNotificationCenter;
class TQWorkspace;

// The application's name and support folder, the platform services every object uses, and the
// debugging options.
class TQServiceProvider {
    TQ_DECLARE_LOGGER

public:
    using WorkspaceFactory = std::function<std::shared_ptr<TQWorkspace>()>;

    static inline const QString DebuggingOptionsFileName = QStringLiteral("DebuggingOptionsRelease.plist");

    TQServiceProvider();
    virtual ~TQServiceProvider();

    void invalidate();
    void restoreDefaultServices();

    // The desktop's workspace, installed by the system layer; restoreDefaultServices uses it.
    static void setDefaultWorkspaceFactory(WorkspaceFactory factory);

    QString applicationName() const;
    void setApplicationName(const QString& name);
    QString applicationSupportFolder() const;

    DebuggingOptions debuggingOptions() const;
    // Options to use instead of the file's; none makes the next read load the file again.
    void setDebuggingOptions(std::optional<DebuggingOptions> options);

    TQNotificationCenter* notificationCenter() const;
    void setNotificationCenter(TQNotificationCenter* center);
    std::shared_ptr<TQFileManager> fileManager() const;
    void setFileManager(std::shared_ptr<TQFileManager> fileManager);
    std::shared_ptr<TQWorkspace> workspace() const;
    void setWorkspace(std::shared_ptr<TQWorkspace> workspace);

private:
    DebuggingOptions loadDebuggingOptions() const;

    mutable QMutex m_mutex;
    mutable std::optional<DebuggingOptions> m_debuggingOptions;
    QString m_applicationName;
    TQNotificationCenter* m_notificationCenter = nullptr;
    std::shared_ptr<TQFileManager> m_fileManager;
    std::shared_ptr<TQWorkspace> m_workspace;
};
