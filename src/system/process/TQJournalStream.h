// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Where a started program's standard streams go: its output to the journal under the item's name, or to
// /dev/null where no journal runs; its input from /dev/null. Logs as the launcher.
class TQJournalStream {
public:
    // A journal stream that records the program's output under `name`, or -1 where no journal runs.
    static int streamFor(const QByteArray& name);
    // The item's name as its programs' output is recorded: its file name, without ".desktop".
    static QByteArray nameOf(const QByteArray& path);
    // /dev/null for reading and writing, open for the life of the process.
    static int nullDevice();
    // Loads the journal's library now (it takes a moment), so that the first launch need not.
    static void prepare();
};
