#pragma once

#include "core/TQWorkspace.h"

#include <memory>
#include <optional>

#include <QMutex>

class TQDesktopEntry;
class TQRunningApplicationsIndex;

// The Linux desktop's answers to names, icons and kinds of files (desktop entries speak for
// themselves, other files through their MIME type), opening items and the running applications.
class TQDesktopWorkspace : public TQWorkspace {
public:
    // Makes this the workspace of the current service provider and of every provider restored later;
    // the application calls it once at start.
    static void install();
    // The icon a desktop entry names for itself; none when it names none, and its file's type decides.
    static std::optional<QString> iconNameOfEntry(const TQDesktopEntry& entry);

    QString displayNameAtPath(const QString& path) const override;
    QString iconNameForFile(const QString& path) const override;
    QString kindStringForPath(const QString& path) const override;
    ItemKind itemKindAtPath(const QString& path) const override;
    TQLaunchResult openItem(const QString& path, quint32 flags) override;
    QStringList runningApplicationPaths() const override;
    bool isApplicationRunning(const QString& path) const override;
    void beginRunningChecks() override;
    void endRunningChecks() override;

    TQDesktopWorkspace();
    ~TQDesktopWorkspace() override;

private:
    mutable QMutex m_runningChecksMutex;
    int m_runningChecks = 0;
    // Built at the first question of a bracket of running checks, dropped at its end.
    mutable std::shared_ptr<TQRunningApplicationsIndex> m_runningIndex;
};
