// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QTest>

// A folder where writes fail as on a full disk until the space is given back. Where the system allows
// mounting, the folder is a small tmpfs that a filler file fills up; elsewhere the writing process lowers
// its own file-size limit (RLIMIT_FSIZE, with SIGXFSZ ignored) below what the next write needs, so that
// writes fail with EFBIG instead of ENOSPC.
//
// The writing runs in a child process (the test program started again), so the limit never reaches the
// test itself and the child's survival shows that the program keeps running.
class TQFullDisk {
public:
    enum class Kind { Tmpfs, FileSizeLimit };
    // What the child does in `folder`; it reports with report() and returns its exit status.
    using ChildWork = int (*)(const QString& folder, Kind kind);

    // The test's side of the folder: a tmpfs mounted on it for Tmpfs, unmounted at the end of the scope.
    class Folder {
    public:
        Folder(QString path, Kind kind, qint64 bytes = 512 * 1024);
        ~Folder();
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
        // False when the system refuses to mount.
        bool isReady() const { return m_ready; }

    private:
        QString m_path;
        bool m_ready = false;
        bool m_mounted = false;
    };

    // The kinds to test, as `_data` rows in a column "kind".
    static void addKindRows();

    // The test program run again as a child doing its work on `folder`: its standard output as
    // "key=value" lines, and its exit status under "exit".
    static QMap<QString, QString> runChild(const QString& folder, Kind kind);
    static void report(const QString& key, const QString& value);

    // The main of a test program with work for a child. Without the right to mount, the program first
    // starts itself again in a user and mount namespace of its own, where it may mount the tmpfs.
    template<class TestObject>
    static int testMain(int argc, char** argv, ChildWork work) {
        enterOwnNamespaces(argv);
        QCoreApplication application(argc, argv);
        if (const std::optional<int> status = runChildWork(work))
            return *status;
        TestObject test;
        return QTest::qExec(&test, argc, argv);
    }

    // In the child: makes the next writes in `folder` fail; `limit` is the file size the process may still
    // reach with a file-size limit (every file it is about to grow is already at least that large).
    TQFullDisk(QString folder, Kind kind);
    bool fill(qint64 limit);
    // Gives the space back.
    bool empty();

private:
    // Replaces the process with itself under unshare(1) when it is not root and that is allowed.
    static void enterOwnNamespaces(char** argv);
    // The work's status when this process is a child, else none.
    static std::optional<int> runChildWork(ChildWork work);

    QString m_folder;
    Kind m_kind;
    QString m_filler;
    quint64 m_savedLimit = 0;
};
