// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonArray>
#include <QJsonObject>

// What changed from one recorded run to the next: items that appeared or went, decisions and reasons,
// errors, starts that became much slower, and ends; the session's own entries likewise.
class TQLoginRunComparison {
public:
    // A start counts as much slower when it took this much longer and at least twice as long.
    static constexpr double SlowerMilliseconds = 100;

    // Each change is an object: "subject" ("item" or "session"), "change" ("added", "removed",
    // "decision", "error", "slower", "end"), the item's "position" and "name" or the entry's "file", and
    // the two sides as "before" and "after" (for an "end", each with its run's "followed").
    static QJsonArray changes(const QJsonObject& before, const QJsonObject& after);

private:
    static void compareItems(const QJsonObject& before, const QJsonObject& after, QJsonArray& changes);
    static void compareSession(const QJsonObject& before, const QJsonObject& after, QJsonArray& changes);
};
