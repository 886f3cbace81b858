// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQLogCommand.h"

#include <QDateTime>
#include <QLocale>

#include "cli/TQCommandSession.h"
#include "core/TQTerminalText.h"
#include "engine/TQLoginReport.h"
#include "engine/TQLoginReportTexts.h"
#include "engine/TQLoginRunComparison.h"

namespace {

// Prints the recorded login runs, or what changed between the last two, as text or JSON. run()
// turns the options into a number of runs to read, then passes them to printDiff(), prints them as
// JSON, or has runText() build one block of text for each. It converts the --runs value without
// checking it again, so usageError() must have accepted the options first. Absent fields in a
// record read as empty text, zero or an empty array, and names and file names go through
// TQTerminalText::visible() before they are shown.
const QString Runs = QStringLiteral("runs");
const QString Diff = QStringLiteral("diff");

QString key(const char* name) {
    return QString::fromLatin1(name);
}

// A value that is not a string reads as empty text.
QString visible(const QJsonValue& value) {
    return TQTerminalText::visible(value.toString());
}

// The stored time is converted to the local zone: 06:30 UTC shows as 08:30 where clocks are two
// hours ahead. The fixed pattern keeps the order of the parts the same in each locale.
QString moment(const QJsonObject& run) {
    return QLocale().toString(
        QDateTime::fromString(run.value(key("started")).toString(), Qt::ISODateWithMs).toLocalTime(),
        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Measures the text after visible(), because that is the form printed and its length may differ
// from the stored one. An empty array gives 0.
int widthOf(const QJsonArray& array, const char* field) {
    int width = 0;
    for (const QJsonValue& value : array)
        width = std::max(width, int(visible(value.toObject().value(key(field))).size()));
    return width;
}

} // namespace

QString TQLogCommand::summary() const {
    return tr("Shows what the last login run did: each item started, skipped and why, or failed, when, and "
              "what its program did; and the session's own autostart entries. --diff shows what changed "
              "from the run before.");
}

void TQLogCommand::addOptions(QCommandLineParser& parser) const {
    parser.addOption({Runs, tr("Shows the last N runs (at most %1).").arg(TQLoginReport::MaxRuns), tr("N")});
    parser.addOption({Diff, tr("Shows what changed from the run before the last one.")});
}

QString TQLogCommand::usageError(const QCommandLineParser& parser) const {
    // An error found by the base class is reported before the checks of this command.
    if (QString error = TQCommand::usageError(parser); !error.isEmpty())
        return error;
    if (parser.isSet(Runs)) {
        bool ok = false;
        // `ok` turns false for text such as "abc" and for numbers beyond the range of int; "0"
        // parses but fails the lower bound.
        const int count = parser.value(Runs).toInt(&ok);
        if (!ok || count < 1)
            return tr("--runs takes a number of runs from 1 to %1, not \"%2\".")
                .arg(TQLoginReport::MaxRuns)
                .arg(parser.value(Runs));
    }
    return mutuallyExclusive(parser, {Runs, Diff});
}

int TQLogCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    // Only the runs shown are read: a damaged older one does not stand in their way.
    const int count = parser.isSet(Diff) ? 2 : parser.isSet(Runs) ? parser.value(Runs).toInt() : 1;
    TQError error;
    // `count` is 2 for --diff, because a comparison needs a pair, the given number for --runs, and
    // 1 with neither.
    const std::optional<QJsonArray> runs = TQLoginReport(TQLoginReport::defaultPath()).runs(&error, count);
    if (!runs)
        return session.fail(Failure, error);
    // Comes before the JSON branch because printDiff() has a JSON form of its own, an object
    // instead of the array of runs.
    if (parser.isSet(Diff))
        return printDiff(session, *runs);
    const QJsonArray& last = *runs;
    if (session.isJson()) {
        session.printJson(last);
        return Success;
    }
    if (last.isEmpty())
        session.out() << tr("No run has been recorded yet.") << Qt::endl;
    // A blank line goes between runs, with none before the first.
    for (qsizetype i = 0; i < last.size(); ++i)
        session.out() << (i > 0 ? QStringLiteral("\n") : QString()) << runText(last.at(i).toObject());
    return Success;
}

int TQLogCommand::printDiff(TQCommandSession& session, const QJsonArray& runs) {
    // Too few runs is a success, not a failure. The JSON then holds an empty `changes` and no
    // `before` or `after`.
    if (runs.size() < 2) {
        if (session.isJson())
            session.printJson(QJsonObject{{key("changes"), QJsonArray()}});
        else
            session.out() << tr("Fewer than two runs are recorded; there is nothing to compare.") << Qt::endl;
        return Success;
    }
    // The newest run is last in the array; with two runs, index 0 is `before` and index 1 is
    // `after`.
    const QJsonObject before = runs.at(runs.size() - 2).toObject();
    const QJsonObject after = runs.last().toObject();
    const QJsonArray changes = TQLoginRunComparison::changes(before, after);
    // JSON names the two runs by their ids only and passes the changes on as they are.
    if (session.isJson()) {
        session.printJson(QJsonObject{{key("before"), before.value(key("id"))},
                                      {key("after"), after.value(key("id"))},
                                      {key("changes"), changes}});
        return Success;
    }
    session.out() << tr("Changes from the run of %1 to the run of %2:").arg(moment(before), moment(after))
                  << Qt::endl;
    if (changes.isEmpty())
        session.out() << tr("  nothing changed") << Qt::endl;
    for (const QJsonValue& value : changes) {
        const QJsonObject change = value.toObject();
        // A change to a session entry is labelled by its file, any other by position and name:
        // position 4 and "Mail" give "  4  Mail". The name is inserted last, so a percent sign in
        // it is not taken for a placeholder.
        const QString name = change.value(key("subject")).toString() == key("session")
                                 ? change.value(key("file")).toString()
                                 : QStringLiteral("%1  %2")
                                       .arg(change.value(key("position")).toInt(), 3)
                                       .arg(change.value(key("name")).toString());
        // The label still holds raw text from the record, so the whole finished sentence goes
        // through visible().
        session.out() << QStringLiteral("  ")
                      << TQTerminalText::visible(TQLoginReportTexts::changeText(change, name)) << Qt::endl;
    }
    return Success;
}

QString TQLogCommand::runText(const QJsonObject& run) {
    using Texts = TQLoginReportTexts;
    const QJsonArray items = run.value(key("items")).toArray();
    // Used in the heading and also handed to itemText() for each item.
    const double followed = run.value(key("followed")).toDouble();
    QString text =
        tr("Run of %1 (%2): %3 in %4, programs followed for %5\n")
            .arg(moment(run), Texts::originText(run.value(key("origin")).toString()),
                 Texts::itemCount(int(items.size())), Texts::duration(run.value(key("duration")).toDouble()),
                 Texts::duration(followed));
    if (items.isEmpty())
        text += tr("  No items.\n");
    const int width = widthOf(items, "name");
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        // A negative width pads on the right: with "Mail" and "Terminal" the width is 8, so "Mail"
        // gets four spaces after it. Positions and times are aligned to the right, in 3 and 8
        // columns.
        text += QStringLiteral("%1  %2  %3  %4\n")
                    .arg(item.value(key("position")).toInt(), 3)
                    .arg(visible(item.value(key("name"))), -width)
                    .arg(Texts::duration(item.value(key("at")).toDouble()), 8)
                    .arg(TQTerminalText::visible(Texts::itemText(item, followed)));
    }
    // Without session entries the heading is left out too, whereas a run without items says so.
    const QJsonArray session = run.value(key("session")).toArray();
    if (!session.isEmpty())
        text += tr("The session's own autostart entries:\n");
    // Files get a width of their own, independent of the item names above.
    const int fileWidth = widthOf(session, "file");
    for (const QJsonValue& value : session) {
        const QJsonObject entry = value.toObject();
        text += QStringLiteral("  %1  %2\n")
                    .arg(visible(entry.value(key("file"))), -fileWidth)
                    .arg(TQTerminalText::visible(Texts::sessionEntryText(entry)));
    }
    // The text ends with a line break, so the single one run() puts before the next block makes a
    // blank line.
    return text;
}
