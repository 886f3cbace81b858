#include "cli/TQLogCommand.h"

#include "cli/TQCommandSession.h"
#include "cli/TQItemDescriptions.h"
#include "core/TQTerminalText.h"
#include "engine/TQLoginReport.h"
#include "engine/TQLoginRunComparison.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLocale>

namespace {

const QString Runs = QStringLiteral("runs");
const QString Diff = QStringLiteral("diff");

QString key(const char* name) {
    return QString::fromLatin1(name);
}

QString visible(const QJsonValue& value) {
    return TQTerminalText::visible(value.toString());
}

// Milliseconds as a reader reads them: "0.4 ms", "120 ms", "1.3 s".
QString duration(double milliseconds) {
    const QLocale locale;
    if (milliseconds < 10)
        return TQLogCommand::tr("%1 ms").arg(locale.toString(milliseconds, 'f', 1));
    if (milliseconds < 1000)
        return TQLogCommand::tr("%1 ms").arg(locale.toString(milliseconds, 'f', 0));
    return TQLogCommand::tr("%1 s").arg(locale.toString(milliseconds / 1000, 'f', 1));
}

TQExecutionRefusal refusalOf(const QJsonObject& item, bool* missing) {
    const QString code = item.value(key("reason")).toString();
    *missing = code == key("missing");
    for (const auto reason : {TQExecutionRefusal::Disabled, TQExecutionRefusal::Condition,
                              TQExecutionRefusal::AlreadyRunning, TQExecutionRefusal::UnknownType}) {
        if (code == TQExecutionRefusal::code(reason) ||
            (*missing && reason == TQExecutionRefusal::UnknownType))
            return {reason, item.value(key("condition")).toString()};
    }
    return {TQExecutionRefusal::Refused, {}};
}

QString decisionText(const QJsonObject& item) {
    const QString decision = item.value(key("decision")).toString();
    if (decision == key("started"))
        return item.value(key("hidden")).toBool() ? TQLogCommand::tr("started hidden")
                                                  : TQLogCommand::tr("started");
    if (decision == key("failed"))
        return TQLogCommand::tr("failed: %1")
            .arg(visible(item.value(key("error"))) +
                 (item.contains(key("errorDetail"))
                      ? QStringLiteral(" ") + visible(item.value(key("errorDetail")))
                      : QString()));
    if (decision == key("already-running"))
        return item.contains(key("pid"))
                   ? TQLogCommand::tr("already running (process %1)").arg(item.value(key("pid")).toInteger())
                   : TQLogCommand::tr("already running");
    bool missing = false;
    const TQExecutionRefusal refusal = refusalOf(item, &missing);
    return TQLogCommand::tr("skipped: %1").arg(TQItemDescriptions::refusalText(refusal, missing));
}

} // namespace

QString TQLogCommand::summary() const {
    return tr("Shows what the last login run did: each item started, skipped and why, or failed, when, "
              "and what its program did; and the session's own autostart entries. --diff shows what "
              "changed from the run before.");
}

void TQLogCommand::addOptions(QCommandLineParser& parser) const {
    parser.addOption({Runs, tr("Shows the last N runs (at most %1).").arg(TQLoginReport::MaxRuns), tr("N")});
    parser.addOption({Diff, tr("Shows what changed from the run before the last one.")});
}

QString TQLogCommand::usageError(const QCommandLineParser& parser) const {
    if (QString error = TQCommand::usageError(parser); !error.isEmpty())
        return error;
    if (parser.isSet(Runs)) {
        bool ok = false;
        const int count = parser.value(Runs).toInt(&ok);
        if (!ok || count < 1)
            return tr("--runs takes a number of runs from 1 to %1, not \"%2\".")
                .arg(TQLoginReport::MaxRuns)
                .arg(parser.value(Runs));
    }
    if (QString error = mutuallyExclusive(parser, {Runs, Diff}); !error.isEmpty())
        return error;
    return {};
}

int TQLogCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    TQError error;
    const std::optional<QJsonArray> runs = TQLoginReport(TQLoginReport::defaultPath()).runs(&error);
    if (!runs)
        return session.fail(Failure, error);
    if (parser.isSet(Diff))
        return printDiff(session, *runs);
    const int count = parser.isSet(Runs) ? parser.value(Runs).toInt() : 1;
    const QJsonArray last =
        QJsonArray::fromVariantList(runs->toVariantList().mid(std::max<qsizetype>(0, runs->size() - count)));
    if (session.isJson()) {
        session.printJson(last);
        return Success;
    }
    if (last.isEmpty()) {
        session.out() << tr("No run has been recorded yet.") << Qt::endl;
        return Success;
    }
    for (qsizetype i = 0; i < last.size(); ++i) {
        if (i > 0)
            session.out() << Qt::endl;
        session.out() << runText(last.at(i).toObject());
    }
    return Success;
}

int TQLogCommand::printDiff(TQCommandSession& session, const QJsonArray& runs) {
    if (runs.size() < 2) {
        if (session.isJson())
            session.printJson(QJsonObject{{key("changes"), QJsonArray()}});
        else
            session.out() << tr("Fewer than two runs are recorded; there is nothing to compare.") << Qt::endl;
        return Success;
    }
    const QJsonObject before = runs.at(runs.size() - 2).toObject();
    const QJsonObject after = runs.last().toObject();
    const QJsonArray changes = TQLoginRunComparison::changes(before, after);
    if (session.isJson()) {
        session.printJson(QJsonObject{{key("before"), before.value(key("id"))},
                                      {key("after"), after.value(key("id"))},
                                      {key("changes"), changes}});
        return Success;
    }
    const auto moment = [](const QJsonObject& run) {
        return QLocale().toString(
            QDateTime::fromString(run.value(key("started")).toString(), Qt::ISODateWithMs).toLocalTime(),
            QLocale::ShortFormat);
    };
    session.out() << tr("Changes from the run of %1 to the run of %2:").arg(moment(before), moment(after))
                  << Qt::endl;
    if (changes.isEmpty())
        session.out() << tr("  nothing changed") << Qt::endl;
    for (const QJsonValue& change : changes)
        session.out() << QStringLiteral("  ") << changeText(change.toObject()) << Qt::endl;
    return Success;
}

QString TQLogCommand::itemText(const QJsonObject& item, double followed) {
    QStringList parts{decisionText(item)};
    if (item.value(key("decision")).toString() == key("started")) {
        if (item.contains(key("pid")))
            parts << tr("process %1").arg(item.value(key("pid")).toInteger());
        const QJsonObject window = item.value(key("window")).toObject();
        if (window.contains(key("hiddenAt")))
            parts << tr("window minimised at %1").arg(duration(window.value(key("hiddenAt")).toDouble()));
        else if (window.contains(key("at")))
            parts << tr("window at %1, not minimised").arg(duration(window.value(key("at")).toDouble()));
        else if (item.value(key("noWindow")).toBool())
            parts << tr("no window");
        const QJsonObject exit = item.value(key("exit")).toObject();
        if (exit.contains(key("status")))
            parts << tr("ended with status %1 at %2")
                         .arg(exit.value(key("status")).toInt())
                         .arg(duration(exit.value(key("at")).toDouble()));
        else if (exit.contains(key("signal")))
            parts << tr("ended by signal %1 at %2")
                         .arg(exit.value(key("signal")).toInt())
                         .arg(duration(exit.value(key("at")).toDouble()));
        else if (item.contains(key("pid")))
            parts << tr("running at %1").arg(duration(followed));
    }
    return parts.join(QStringLiteral(", "));
}

QString TQLogCommand::sessionEntryText(const QJsonObject& entry) {
    QString text;
    const QString reason = entry.value(key("reason")).toString();
    const QString detail = visible(entry.value(key("detail")));
    if (reason.isEmpty())
        text = tr("the session starts it");
    else if (reason == key("hidden"))
        text = entry.value(key("takenOver")).toBool() ? tr("skipped: Dawnly starts it instead")
                                                      : tr("skipped: hidden");
    else if (reason == key("only-show-in"))
        text = tr("skipped: only for %1").arg(detail);
    else if (reason == key("not-show-in"))
        text = tr("skipped: not for %1").arg(detail);
    else if (reason == key("try-exec"))
        text = tr("skipped: its program %1 is not installed").arg(detail);
    else if (reason == key("gnome-disabled"))
        text = tr("skipped: disabled for GNOME");
    else
        text = tr("skipped: %1").arg(detail);
    if (entry.value(key("dawnly")).toBool())
        text += tr(" (Dawnly itself)");
    return text;
}

QString TQLogCommand::runText(const QJsonObject& run) {
    const QDateTime started =
        QDateTime::fromString(run.value(key("started")).toString(), Qt::ISODateWithMs).toLocalTime();
    const QString origin = run.value(key("origin")).toString();
    const QString how = origin == key("login")         ? tr("at login")
                        : origin == key("execute-now") ? tr("Execute Items Now")
                                                       : tr("dawnly run");
    const QJsonArray items = run.value(key("items")).toArray();
    const double followed = run.value(key("followed")).toDouble();
    QString text =
        tr("Run of %1 (%2): %n item(s) in %3, programs followed for %4\n", nullptr, int(items.size()))
            .arg(QLocale().toString(started, QStringLiteral("yyyy-MM-dd HH:mm:ss")), how,
                 duration(run.value(key("duration")).toDouble()), duration(followed));
    int width = 0;
    for (const QJsonValue& item : items)
        width = std::max(width, int(visible(item.toObject().value(key("name"))).size()));
    if (items.isEmpty())
        text += tr("  No items.\n");
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        text += QStringLiteral("%1  %2  %3  %4\n")
                    .arg(item.value(key("position")).toInt(), 3)
                    .arg(visible(item.value(key("name"))), -width)
                    .arg(duration(item.value(key("at")).toDouble()), 8)
                    .arg(itemText(item, followed));
    }
    const QJsonArray session = run.value(key("session")).toArray();
    if (!session.isEmpty())
        text += tr("The session's own autostart entries:\n");
    int fileWidth = 0;
    for (const QJsonValue& entry : session)
        fileWidth = std::max(fileWidth, int(visible(entry.toObject().value(key("file"))).size()));
    for (const QJsonValue& value : session) {
        const QJsonObject entry = value.toObject();
        text += QStringLiteral("  %1  %2\n")
                    .arg(visible(entry.value(key("file"))), -fileWidth)
                    .arg(sessionEntryText(entry));
    }
    return text;
}

QString TQLogCommand::changeText(const QJsonObject& change) {
    const QString kind = change.value(key("change")).toString();
    const QJsonObject before = change.value(key("before")).toObject();
    const QJsonObject after = change.value(key("after")).toObject();
    if (change.value(key("subject")).toString() == key("session")) {
        const QString file = visible(change.value(key("file")));
        if (kind == key("added"))
            return tr("session entry %1: new, %2").arg(file, sessionEntryText(after));
        if (kind == key("removed"))
            return tr("session entry %1: gone (was: %2)").arg(file, sessionEntryText(before));
        return tr("session entry %1: %2 (was: %3)")
            .arg(file, sessionEntryText(after), sessionEntryText(before));
    }
    const QString name = QStringLiteral("%1  %2")
                             .arg(change.value(key("position")).toInt(), 3)
                             .arg(visible(change.value(key("name"))));
    if (kind == key("added"))
        return tr("%1: new item, %2").arg(name, decisionText(after));
    if (kind == key("removed"))
        return tr("%1: no longer in the run (was: %2)").arg(name, decisionText(before));
    if (kind == key("slower"))
        return tr("%1: its start took %2 (was %3)")
            .arg(name, duration(after.value(key("launched")).toDouble() - after.value(key("at")).toDouble()),
                 duration(before.value(key("launched")).toDouble() - before.value(key("at")).toDouble()));
    if (kind == key("end"))
        return tr("%1: %2 (was: %3)")
            .arg(name, itemText(after, after.value(key("followed")).toDouble()),
                 itemText(before, before.value(key("followed")).toDouble()));
    return tr("%1: %2 (was: %3)").arg(name, decisionText(after), decisionText(before));
}
