// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What opening an item reported: success, or the operating system's status and its text.
struct TQLaunchResult {
    bool ok = false;
    int status = 0;
    QString message;
};

// What an item's program is started with beyond its own command: arguments after it, "NAME=value"
// variables over the session's, and the folder it starts in (empty: its entry's own, else Dawnly's).
struct TQLaunchOptions {
    QStringList arguments;
    QStringList environment;
    QString workingFolder;

    bool isEmpty() const { return arguments.isEmpty() && environment.isEmpty() && workingFolder.isEmpty(); }
};

// The desktop services the model and engine need: names, icons and kinds of files, opening items, the
// running applications and revealing a file. This base answers from the file system alone; the system
// layer installs the desktop's implementation.
class TQWorkspace {
public:
    enum class ItemKind { Unknown, Application, Document };
    // KeptCurrent: items may open between the questions, and each answer takes them in. AtOneMoment:
    // nothing opens meanwhile, and every answer may come from one look at the processes.
    enum class RunningChecks { KeptCurrent, AtOneMoment };
    // How openItem opens an item; the flags combine.
    enum LaunchFlag : quint32 {
        LaunchDefaults = 0x00000001,
        // Its windows are minimised as they appear.
        LaunchAndHide = 0x00100000,
    };

    virtual ~TQWorkspace() = default;

    virtual QString displayNameAtPath(const QString& path) const;
    // A theme icon name or an icon file path.
    virtual QString iconNameForFile(const QString& path) const;
    virtual QString kindStringForPath(const QString& path) const;
    virtual ItemKind itemKindAtPath(const QString& path) const;
    // Opens an application or document; `flags` combine LaunchFlag values.
    virtual TQLaunchResult openItem(const QString& path, quint32 flags, const TQLaunchOptions& options = {});
    // The "bundle paths" of the user's running applications.
    virtual QStringList runningApplicationPaths() const;
    // Whether `path` is exactly the "bundle path" of one of the user's running applications.
    virtual bool isApplicationRunning(const QString& path) const;
    // A run that asks about many items brackets its questions with these: in between, the answers may
    // come from what the workspace keeps up to date rather than from a look at every process each time.
    // Pairs may nest and come from any thread; while one KeptCurrent bracket is open, answers are kept
    // current.
    virtual void beginRunningChecks(RunningChecks kind = RunningChecks::KeptCurrent);
    virtual void endRunningChecks(RunningChecks kind = RunningChecks::KeptCurrent);
    // A run is about to start: what its first running check and its first launch need may be made ready
    // now, without delaying the caller.
    virtual void prepareForRun();
    // A check of every item at one moment is about to start: the look at the processes that answers its
    // running checks may be taken now, without delaying the caller.
    virtual void prepareForCheck();
    virtual bool revealPath(const QString& path);
};
