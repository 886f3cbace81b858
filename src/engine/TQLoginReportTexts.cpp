// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQLoginReportTexts.h"

#include <QLocale>
#include <QStringList>

namespace {

// Turns the JSON of recorded runs into short translated phrases. decisionText() is the base:
// itemText() adds what was seen of a started program, and changeText() sets two such phrases, or
// two from sessionEntryText(), side by side. No state is kept between calls. Stored keys and codes
// are compared untranslated through text(), while tr() is for what is shown; a missing key reads
// as an empty string, zero or false and so ends in a more general phrase.
QString text(const char* name) {
    return QString::fromLatin1(name);
}

} // namespace

QString TQLoginReportTexts::itemCount(int count) {
    return count == 1 ? tr("1 item") : tr("%1 items").arg(count);
}

QString TQLoginReportTexts::duration(double milliseconds) {
    const QLocale locale;
    // The limits are tested before rounding: 9.96 is still below 10 and shows as "10.0 ms", while
    // 12.4 shows as "12 ms". The decimal sign follows the default locale.
    if (milliseconds < 10)
        return tr("%1 ms").arg(locale.toString(milliseconds, 'f', 1));
    if (milliseconds < 1000)
        return tr("%1 ms").arg(locale.toString(milliseconds, 'f', 0));
    return tr("%1 s").arg(locale.toString(milliseconds / 1000, 'f', 1));
}

QString TQLoginReportTexts::refusalText(TQExecutionRefusal::Reason reason, const QString& conditionName,
                                        bool missing) {
    // `missing` changes the text of this one reason only: a disabled item whose file is gone still
    // reads "disabled".
    if (reason == TQExecutionRefusal::UnknownType && missing)
        return tr("file missing");
    // There is no default, so that a compiler can warn when a reason is added and not handled
    // here. Refused leaves the switch for the last return, which would also serve a value outside
    // the enumeration.
    switch (reason) {
    case TQExecutionRefusal::None:
        return {};
    case TQExecutionRefusal::Disabled:
        return tr("disabled");
    case TQExecutionRefusal::Condition:
        return tr("condition \"%1\" does not allow it").arg(conditionName);
    case TQExecutionRefusal::AlreadyRunning:
        return tr("already running");
    case TQExecutionRefusal::UnknownType:
        return tr("unknown type");
    case TQExecutionRefusal::Refused:
        break;
    }
    return tr("refused");
}

QString TQLoginReportTexts::decisionText(const QJsonObject& item) {
    const QString decision = item.value(text("decision")).toString();
    if (decision == text("started"))
        return item.value(text("hidden")).toBool() ? tr("started hidden") : tr("started");
    if (decision == text("failed")) {
        QString error = item.value(text("error")).toString();
        if (item.contains(text("errorDetail")))
            error += QLatin1Char(' ') + item.value(text("errorDetail")).toString();
        return tr("failed: %1").arg(error);
    }
    // The process number is optional: the recorder leaves it out when the process had ended before
    // it was looked up.
    if (decision == text("already-running"))
        return item.contains(text("pid"))
                   ? tr("already running (process %1)").arg(item.value(text("pid")).toInteger())
                   : tr("already running");
    // Any other decision is told as skipped. The stored code is turned back into a reason by
    // comparing it with TQExecutionRefusal::code() of each candidate, so the codes of these
    // reasons are not spelled a second time here; one that matches no candidate stays Refused and
    // reads "skipped: refused".
    const QString code = item.value(text("reason")).toString();
    const bool missing = code == text("missing");
    TQExecutionRefusal::Reason reason = TQExecutionRefusal::Refused;
    for (const auto candidate : {TQExecutionRefusal::Disabled, TQExecutionRefusal::Condition,
                                 TQExecutionRefusal::AlreadyRunning, TQExecutionRefusal::UnknownType}) {
        if (code ==
            TQExecutionRefusal::code(candidate, missing && candidate == TQExecutionRefusal::UnknownType))
            reason = candidate;
    }
    return tr("skipped: %1").arg(refusalText(reason, item.value(text("condition")).toString(), missing));
}

QString TQLoginReportTexts::itemText(const QJsonObject& item, double followed) {
    QStringList parts{decisionText(item)};
    // Only a started item has a program to tell of, so for the others the decision is the whole
    // text.
    if (item.value(text("decision")).toString() != text("started"))
        return parts.constFirst();
    if (item.contains(text("pid")))
        parts << tr("process %1").arg(item.value(text("pid")).toInteger());
    // At most one window phrase is given. A minimised window comes first; a window that appeared
    // although the item was to be hidden is told as not minimised; "no window" needs the absence
    // of both times.
    const QJsonObject window = item.value(text("window")).toObject();
    if (window.contains(text("hiddenAt")))
        parts << tr("window minimised at %1").arg(duration(window.value(text("hiddenAt")).toDouble()));
    else if (window.contains(text("at")) && item.value(text("hidden")).toBool())
        parts << tr("window at %1, not minimised").arg(duration(window.value(text("at")).toDouble()));
    else if (window.contains(text("at")))
        parts << tr("first window at %1").arg(duration(window.value(text("at")).toDouble()));
    else if (item.value(text("noWindow")).toBool())
        parts << tr("no window");
    // Stands outside the window choice above, as a program that could not be hidden may have shown
    // a window or none.
    if (item.contains(text("notHidden")))
        parts << tr("could not be hidden: %1").arg(item.value(text("notHidden")).toString());
    // The firmest knowledge wins: a recorded end, then a follow period that was outlived, then a
    // follow that was cut short. A process without any of these has no time of its own, and the
    // run's `followed` is given instead.
    const QJsonObject exit = item.value(text("exit")).toObject();
    if (exit.contains(text("status")))
        parts << tr("ended with status %1 at %2")
                     .arg(exit.value(text("status")).toInt())
                     .arg(duration(exit.value(text("at")).toDouble()));
    else if (exit.contains(text("signal")))
        parts << tr("ended by signal %1 at %2")
                     .arg(exit.value(text("signal")).toInt())
                     .arg(duration(exit.value(text("at")).toDouble()));
    else if (item.value(text("stillRunning")).toBool())
        parts << tr("still running %1 after its start")
                     .arg(duration(item.value(text("runningFor")).toDouble()));
    else if (item.contains(text("runningFor")))
        parts << tr("running when last seen, %1 after its start (Dawnly ended first)")
                     .arg(duration(item.value(text("runningFor")).toDouble()));
    else if (item.contains(text("pid")))
        parts << tr("running at %1").arg(duration(followed));
    return parts.join(QStringLiteral(", "));
}

QString TQLoginReportTexts::sessionEntryText(const QJsonObject& entry) {
    // An empty reason means that the session starts the entry. A reason that the list below does
    // not know shows its detail alone, without the code.
    const QString reason = entry.value(text("reason")).toString();
    const QString detail = entry.value(text("detail")).toString();
    QString result;
    if (reason.isEmpty())
        result = tr("the session starts it");
    else if (reason == text("hidden"))
        result = entry.value(text("takenOver")).toBool() ? tr("skipped: Dawnly starts it instead")
                                                         : tr("skipped: hidden");
    else if (reason == text("only-show-in"))
        result = tr("skipped: only for %1").arg(detail);
    else if (reason == text("not-show-in"))
        result = tr("skipped: not for %1").arg(detail);
    else if (reason == text("try-exec"))
        result = tr("skipped: its program %1 is not installed").arg(detail);
    else if (reason == text("gnome-disabled"))
        result = tr("skipped: disabled for GNOME");
    else
        result = tr("skipped: %1").arg(detail);
    // Added last, so it follows whichever phrase was chosen.
    if (entry.value(text("dawnly")).toBool())
        result += tr(" (Dawnly itself)");
    return result;
}

QString TQLoginReportTexts::originText(const QString& origin) {
    if (origin == text("login"))
        return tr("at login");
    // Any other origin, the recorder's "command" among them, reads as the command line's.
    if (origin == text("execute-now"))
        return tr("Execute Items Now");
    return tr("dawnly run");
}

QString TQLoginReportTexts::changeText(const QJsonObject& change, const QString& name) {
    // The side that does not exist is an empty object: `before` for "added", `after` for
    // "removed". Each branch therefore reads only the sides its kind has. Name and phrases go into
    // one arg() call, so that a "%1" inside a name stays text; chained calls would fill it in.
    const QString kind = change.value(text("change")).toString();
    const QJsonObject before = change.value(text("before")).toObject();
    const QJsonObject after = change.value(text("after")).toObject();
    if (change.value(text("subject")).toString() == text("session")) {
        if (kind == text("added"))
            return tr("session entry %1: new, %2").arg(name, sessionEntryText(after));
        if (kind == text("removed"))
            return tr("session entry %1: gone (was: %2)").arg(name, sessionEntryText(before));
        return tr("session entry %1: %2 (was: %3)")
            .arg(name, sessionEntryText(after), sessionEntryText(before));
    }
    if (kind == text("added"))
        return tr("%1: new item, %2").arg(name, decisionText(after));
    if (kind == text("removed"))
        return tr("%1: no longer in the run (was: %2)").arg(name, decisionText(before));
    // The time is from the item's turn to the launcher's return: with "at" 120 and "launched" 420
    // after, and 100 and 150 before, it reads "its start took 300 ms (was 50 ms)".
    if (kind == text("slower"))
        return tr("%1: its start took %2 (was %3)")
            .arg(name,
                 duration(after.value(text("launched")).toDouble() - after.value(text("at")).toDouble()),
                 duration(before.value(text("launched")).toDouble() - before.value(text("at")).toDouble()));
    // compareItems() puts the run's "followed" into both sides of this kind, so the change can be
    // told without the runs it came from.
    if (kind == text("end"))
        return tr("%1: %2 (was: %3)")
            .arg(name, itemText(after, after.value(text("followed")).toDouble()),
                 itemText(before, before.value(text("followed")).toDouble()));
    // Both "decision" and "error" arrive here: the phrase for a failed item contains its error, so
    // it shows either difference.
    return tr("%1: %2 (was: %3)").arg(name, decisionText(after), decisionText(before));
}
