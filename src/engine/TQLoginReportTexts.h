// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

#include "model/TQExecutionRefusal.h"

// How a recorded run reads, for the command line and the windows alike: the decisions, what was seen of
// the programs, the session's own entries and the changes between two runs. Texts from outside (names,
// errors, paths) are given as they are; the terminal escapes them.
class TQLoginReportTexts {
    Q_DECLARE_TR_FUNCTIONS(TQLoginReportTexts)

public:
    // Milliseconds as a reader reads them: "0.4 ms", "120 ms", "1.3 s".
    static QString duration(double milliseconds);
    // "1 item", "8 items".
    static QString itemCount(int count);
    // Why an item was not started; `conditionName` as it is to be shown, `missing`: its file is gone.
    static QString refusalText(TQExecutionRefusal::Reason reason, const QString& conditionName,
                               bool missing = false);
    // "started", "skipped: disabled", "failed: …", "already running (process 12)".
    static QString decisionText(const QJsonObject& item);
    // The decision and what was seen of the program, e.g. "started, process 12, ended with status 3 at 1.0
    // s"; `followed` is how long the run's programs were followed, for a run that did not tell it per item.
    static QString itemText(const QJsonObject& item, double followed);
    static QString sessionEntryText(const QJsonObject& entry);
    // How the run was started: "at login", "Execute Items Now", "dawnly run".
    static QString originText(const QString& origin);
    // One change of TQLoginRunComparison, with `name` standing for the item or entry.
    static QString changeText(const QJsonObject& change, const QString& name);
};
