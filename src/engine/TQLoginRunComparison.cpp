// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQLoginRunComparison.h"

#include <QHash>
#include <QStringList>

namespace {

// Pairs the items and the session entries of two runs and appends a change object where a pair
// differs or one side has no partner. An item gets at most one change: decision, error, slow start
// and end are tested in that order, and the first difference found wins. Both comparisons hold the
// earlier run in a hash and take each match out of it, so that what is left at the end was
// removed. Item changes come before session changes.
QString field(const char* name) {
    return QString::fromLatin1(name);
}

QHash<QString, QJsonObject> byKey(const QJsonArray& array, const QString& name) {
    QHash<QString, QJsonObject> result;
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        // insert() replaces, so of two objects with the same key the later one counts.
        result.insert(object.value(name).toString(), object);
    }
    return result;
}

QJsonObject change(const QString& subject, const QString& kind, const QJsonObject& before,
                   const QJsonObject& after) {
    // An empty object stands for a side that does not exist. With both present the later run gives
    // the name and position, so a moved or renamed item is shown as it is now.
    const QJsonObject& named = after.isEmpty() ? before : after;
    QJsonObject result{{field("subject"), subject}, {field("change"), kind}};
    if (subject == field("item")) {
        result.insert(field("position"), named.value(field("position")));
        result.insert(field("name"), named.value(field("name")));
    } else {
        result.insert(field("file"), named.value(field("file")));
    }
    if (!before.isEmpty())
        result.insert(field("before"), before);
    if (!after.isEmpty())
        result.insert(field("after"), after);
    return result;
}

bool sameDecision(const QJsonObject& a, const QJsonObject& b) {
    // A key missing on both sides compares as equal, one missing on a single side as different. A
    // skip that only changed to another condition therefore counts as a new decision.
    for (const char* name : {"decision", "reason", "condition"}) {
        if (a.value(field(name)) != b.value(field(name)))
            return false;
    }
    return true;
}

// How long the start took: from the item's turn to the launcher's return.
double startDuration(const QJsonObject& item) {
    // A missing "launched" would read as 0 and give a meaningless length, so compareItems() asks
    // for the key on both sides first.
    return item.value(field("launched")).toDouble() - item.value(field("at")).toDouble();
}

// When a program that did not end was last seen running: its own follow, or the run's for older runs.
double lastSeenRunning(const QJsonObject& item, double followed) {
    // "runningFor" counts from the program's launch but `followed` from the run's start. Adding
    // the launch puts both on the run's clock: launched at 200 and running for 5000 gives 5200.
    if (item.contains(field("runningFor")))
        return item.value(field("launched")).toDouble() + item.value(field("runningFor")).toDouble();
    return followed;
}

// The end as far as the run followed it: an exit, or "still running" at the follow's end.
bool endsDiffer(const QJsonObject& before, double beforeFollowed, const QJsonObject& after,
                double afterFollowed) {
    // An item without a process had no program whose end could be seen, so there is nothing to
    // compare.
    if (!before.contains(field("pid")) || !after.contains(field("pid")))
        return false;
    const QJsonObject beforeExit = before.value(field("exit")).toObject();
    const QJsonObject afterExit = after.value(field("exit")).toObject();
    // With two ends only status and signal count, not the times. A status on one side and a signal
    // on the other also differ, as each lacks the other's key.
    if (!beforeExit.isEmpty() && !afterExit.isEmpty())
        return beforeExit.value(field("status")) != afterExit.value(field("status")) ||
               beforeExit.value(field("signal")) != afterExit.value(field("signal"));
    // One failed, the other was still running when the follow ended, after the failure; a program that
    // ends well is no news.
    const auto failed = [](const QJsonObject& exit) {
        // A missing status reads as 0, so an end by signal has to be asked for separately.
        return exit.contains(field("signal")) || exit.value(field("status")).toInt() != 0;
    };
    // For a failure at 3000 the other run must have seen its program alive after 3000: last seen
    // at 5000 is a change, last seen at 2000 proves nothing.
    if (!afterExit.isEmpty())
        return failed(afterExit) &&
               lastSeenRunning(before, beforeFollowed) > afterExit.value(field("at")).toDouble();
    if (!beforeExit.isEmpty())
        return failed(beforeExit) &&
               lastSeenRunning(after, afterFollowed) > beforeExit.value(field("at")).toDouble();
    return false;
}

QString identity(const QJsonObject& item) {
    // The path identifies an item, so one that was only renamed is still matched; the name serves
    // where no path was recorded.
    const QString path = item.value(field("path")).toString();
    return path.isEmpty() ? item.value(field("name")).toString() : path;
}

} // namespace

QJsonArray TQLoginRunComparison::changes(const QJsonObject& before, const QJsonObject& after) {
    QJsonArray result;
    compareItems(before, after, result);
    compareSession(before, after, result);
    return result;
}

void TQLoginRunComparison::compareItems(const QJsonObject& before, const QJsonObject& after,
                                        QJsonArray& changes) {
    QHash<QString, QJsonObject> earlier;
    for (const QJsonValue& value : before.value(field("items")).toArray())
        earlier.insert(identity(value.toObject()), value.toObject());
    const double beforeFollowed = before.value(field("followed")).toDouble();
    const double afterFollowed = after.value(field("followed")).toDouble();
    const QString item = field("item");
    for (const QJsonValue& value : after.value(field("items")).toArray()) {
        const QJsonObject now = value.toObject();
        // take() gives an empty object when there is no match, which marks the item as new. A
        // match leaves the hash and cannot be reported as removed below.
        const QJsonObject then = earlier.take(identity(now));
        if (then.isEmpty()) {
            changes.append(change(item, field("added"), {}, now));
        } else if (!sameDecision(then, now)) {
            changes.append(change(item, field("decision"), then, now));
        } else if (then.value(field("error")) != now.value(field("error"))) {
            changes.append(change(item, field("error"), then, now));
        } else if (now.contains(field("launched")) && then.contains(field("launched")) &&
                   startDuration(now) >= 2 * startDuration(then) &&
                   startDuration(now) - startDuration(then) >= SlowerMilliseconds) {
            // Both limits must hold: from 20 to 60 ms is three times as long but only 40 ms more,
            // from 1000 to 1150 ms is 150 ms more but not twice as long. From 80 to 200 ms passes
            // both.
            changes.append(change(item, field("slower"), then, now));
        } else if (endsDiffer(then, beforeFollowed, now, afterFollowed)) {
            // Copies, because the runs are const and their items do not carry the run's
            // "followed", which the text for an end may need.
            QJsonObject thenFollowed = then;
            QJsonObject nowFollowed = now;
            thenFollowed.insert(field("followed"), beforeFollowed);
            nowFollowed.insert(field("followed"), afterFollowed);
            changes.append(change(item, field("end"), thenFollowed, nowFollowed));
        }
    }
    // Walks the array instead of the hash, as a QHash has no dependable order; removed items are
    // thus listed in the order of their run.
    for (const QJsonValue& value : before.value(field("items")).toArray()) {
        if (earlier.contains(identity(value.toObject())))
            changes.append(change(item, field("removed"), value.toObject(), {}));
    }
}

void TQLoginRunComparison::compareSession(const QJsonObject& before, const QJsonObject& after,
                                          QJsonArray& changes) {
    QHash<QString, QJsonObject> earlier = byKey(before.value(field("session")).toArray(), field("file"));
    const QString session = field("session");
    for (const QJsonValue& value : after.value(field("session")).toArray()) {
        const QJsonObject now = value.toObject();
        const QString file = now.value(field("file")).toString();
        if (!earlier.contains(file)) {
            changes.append(change(session, field("added"), {}, now));
            continue;
        }
        const QJsonObject then = earlier.take(file);
        // The same file name under another path is another entry taking effect, so it is reported
        // even when the decision is unchanged.
        if (!sameDecision(then, now) || then.value(field("path")) != now.value(field("path")))
            changes.append(change(session, field("decision"), then, now));
    }
    QStringList removed = earlier.keys();
    // The keys come out of the hash in arbitrary order; sorted, the same two runs always give the
    // same list.
    removed.sort();
    for (const QString& file : removed)
        changes.append(change(session, field("removed"), earlier.value(file), {}));
}
