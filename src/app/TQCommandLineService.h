// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QPointer>
#include <QStringList>

class TQAppDelegate;

// Runs the command line's changing commands inside the running application, which holds the store: the
// same command code works on the application's store, as one undo step its windows show at once, and
// its output and exit status go back to the command. One command at a time, in the order they come.
class TQCommandLineService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.dawnly.Dawnly.CommandLine")

public:
    explicit TQCommandLineService(QObject* parent = nullptr);

    void setDelegate(TQAppDelegate* delegate);

    struct Result {
        int status = 0;
        QString out;
        QString err;
    };
    // `arguments` without the program name; relative paths among them are read from `workingDirectory`.
    Result run(const QStringList& arguments, const QString& workingDirectory);

public Q_SLOTS:
    Q_SCRIPTABLE int Run(const QStringList& arguments, const QString& workingDirectory, QString& output,
                         QString& errorOutput);

private:
    void runNext();

    QPointer<TQAppDelegate> m_delegate;
    QList<QDBusMessage> m_pending;
    bool m_running = false;
};
