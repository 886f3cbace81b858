/*
 * Sorts the autostart entries into kinds and either shows them or applies the user's decision
 * about new ones. run performs one reading pass whose reports a collector keeps, joins them by
 * reference with the entries read from the list, and builds the Entry values that the other
 * functions share. print writes these out, while decide chooses among them and hands the choice to
 * TQControllerFunctions in one call. The kind strings serve both as the JSON "class" and as the
 * values the code compares, so a change to one affects both.
 */
#include "cli/TQSystemCommand.h"

#include "cli/TQCommandErrorPresenter.h"
#include "cli/TQCommandSession.h"
#include "cli/TQItemSelector.h"
#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQItemsReadingOperation.h"
#include "engine/TQItemsReadingOperationDelegate.h"
#include "engine/TQOperationQueue.h"
#include "system/TQSystemItemsProvider.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

namespace {

// Used where the options are added and where they are tested, so that the spellings cannot drift
// apart.
const QString Import = QStringLiteral("import");
const QString Ignore = QStringLiteral("ignore");
const QString All = QStringLiteral("all");

// The decisions of one reading pass, kept instead of carried out.
class ReadingCollector : public TQItemsReadingOperationDelegate {
public:
    bool respondsToReadingOperationFinished() const override { return true; }
    void readingOperationFinished(TQItemsReadingOperation*, const QList<TQReadingReport>& reports,
                                  const std::optional<QList<TQError>>& errors) override {
        // Copied, because run reads them after the operation and its queue are gone.
        m_reports = reports;
        // No error list and an empty one are treated alike, so that run can simply loop over the
        // result.
        m_errors = errors.value_or(QList<TQError>());
    }

    QList<TQReadingReport> m_reports;
    QList<TQError> m_errors;
};

// `kind` is "dawnly", "ignored", "started-by-dawnly", "new" or "invalid"; `reason` is filled for
// "invalid" alone.
struct Entry {
    TQSystemItem item;
    QString kind;
    // Why an invalid entry is no application entry.
    QString reason;
};

// Not a result of kindOfAction: run sets it in place of "new" when the entry turns out to have a
// problem.
const QString Invalid = QStringLiteral("invalid");

QString invalidText(const Entry& entry) {
    return TQSystemCommand::tr("not a valid application entry: %1").arg(entry.reason);
}

// The translated form for text output; JSON carries the kind itself. An unknown kind reads as
// "new", so each added kind needs a branch here.
QString kindText(const QString& kind) {
    if (kind == QLatin1String("dawnly"))
        return TQSystemCommand::tr("Dawnly itself");
    if (kind == QLatin1String("ignored"))
        return TQSystemCommand::tr("ignored");
    if (kind == QLatin1String("started-by-dawnly"))
        return TQSystemCommand::tr("started by Dawnly");
    if (kind == Invalid)
        return TQSystemCommand::tr("invalid");
    return TQSystemCommand::tr("new");
}

// An empty string marks an action that gives an entry no kind, and run passes over such reports.
// TQReadingActionAddToSystemList is one of them; it counts only towards whether Dawnly is
// registered.
QString kindOfAction(TQReadingAction action) {
    switch (action) {
    case TQReadingActionIgnored:
        return QStringLiteral("ignored");
    case TQReadingActionRemoveFromSystemList:
        return QStringLiteral("started-by-dawnly");
    case TQReadingActionRequiresAttention:
        return QStringLiteral("new");
    default:
        return {};
    }
}

// The reference is taken as an encoded file path: one ending in "/autostart/mail.desktop" gives
// "mail.desktop".
QString entryFile(const TQSystemItem& item) {
    return QFileInfo(QFile::decodeName(item.reference())).fileName();
}

// Any of these can be typed after --import or --ignore; two entries that share one are refused as
// ambiguous by TQItemSelector::find.
QStringList namesOfEntry(const TQSystemItem& item) {
    return {item.displayName(), item.niceDisplayName(), entryFile(item), item.fullPath()};
}

void print(TQCommandSession& session, const QList<Entry>& entries, bool registered) {
    if (session.isJson()) {
        QJsonArray array;
        for (const Entry& entry : entries) {
            QJsonObject object{{QStringLiteral("name"), entry.item.niceDisplayName()},
                               {QStringLiteral("file"), entryFile(entry.item)},
                               {QStringLiteral("path"), entry.item.fullPath()},
                               {QStringLiteral("class"), entry.kind}};
            if (entry.kind == Invalid)
                object.insert(QStringLiteral("reason"), entry.reason);
            array.append(object);
        }
        // JSON states the registration in either case, whereas the text form mentions it only when
        // it is missing.
        session.printJson(QJsonObject{{QStringLiteral("dawnlyRegistered"), registered},
                                      {QStringLiteral("entries"), array}});
        return;
    }
    if (!registered)
        session.out() << TQSystemCommand::tr("Dawnly itself is not in the autostart list.") << Qt::endl;
    if (entries.isEmpty())
        session.out() << TQSystemCommand::tr("No entries.") << Qt::endl;
    // The widest name sets the column, but at most 40 is used below: a longest name of 55 gives a
    // column of 40. Longer names are not cut, since the width of arg only pads.
    qsizetype width = 0;
    for (const Entry& entry : entries)
        width = std::max(width, entry.item.niceDisplayName().size());
    for (const Entry& entry : entries) {
        // Negative widths align to the left; 17 is the length of "started by Dawnly", the longest
        // untranslated kind.
        QString line =
            QStringLiteral("%1  %2  %3")
                .arg(kindText(entry.kind), -17)
                .arg(entry.item.niceDisplayName(), -static_cast<int>(std::min<qsizetype>(width, 40)))
                .arg(entryFile(entry.item));
        if (entry.kind == Invalid)
            line += QStringLiteral("  ") + invalidText(entry);
        session.out() << line << Qt::endl;
    }
}

// The named new entries; none after an error was written.
std::optional<QList<TQSystemItem>> namedNewEntries(TQCommandSession& session, const QStringList& names,
                                                   const QList<Entry>& entries, bool ignore, int* status) {
    // Runs parallel to `entries`, so the index found below is valid for both.
    QList<QStringList> namesOfEach;
    for (const Entry& entry : entries)
        namesOfEach.append(namesOfEntry(entry.item));
    QList<TQSystemItem> chosen;
    for (const QString& name : names) {
        QString problem;
        const std::optional<qsizetype> index =
            TQItemSelector::find(namesOfEach, name, TQItemSelector::Kind::Entry, &problem);
        if (!index) {
            *status = session.fail(TQCommand::UsageError, problem);
            return std::nullopt;
        }
        const Entry& entry = entries.at(*index);
        // Tested before the check for "new", which would otherwise turn away invalid entries under
        // --ignore as well. An import of one ends in Failure rather than UsageError, because the
        // name itself did fit an entry.
        if (entry.kind == Invalid && !ignore) {
            *status = session.fail(
                TQCommand::Failure,
                TQSystemCommand::tr("\"%1\" cannot be imported: %2.").arg(name, invalidText(entry)));
            return std::nullopt;
        }
        if (entry.kind == Invalid) {
            if (!chosen.contains(entry.item))
                chosen.append(entry.item.ignorableItem());
            continue;
        }
        // Dawnly itself, ignored entries and those it already starts leave nothing to decide, so
        // naming one is a usage error even with --ignore.
        if (entry.kind != QLatin1String("new")) {
            *status = session.fail(
                TQCommand::UsageError,
                TQSystemCommand::tr("\"%1\" is not a new entry: %2.").arg(name, kindText(entry.kind)));
            return std::nullopt;
        }
        if (!chosen.contains(entry.item))
            chosen.append(entry.item);
    }
    return chosen;
}

// With --all, the invalid entries that are left alone.
void reportSkipped(TQCommandSession& session, const QList<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (entry.kind == Invalid)
            session.report(
                QStringLiteral("skipped"),
                TQSystemCommand::tr("skipped: %1 (%2)").arg(entryFile(entry.item), invalidText(entry)),
                QJsonObject{{QStringLiteral("name"), entry.item.niceDisplayName()},
                            {QStringLiteral("file"), entryFile(entry.item)},
                            {QStringLiteral("reason"), entry.reason}});
    }
}

// One name that cannot be used ends the command before anything is applied, as the whole choice is
// made first.
int decide(TQCommandSession& session, const QCommandLineParser& parser, const QList<Entry>& entries) {
    QList<TQSystemItem> chosen;
    const bool ignore = parser.isSet(Ignore);
    int status = TQCommand::Success;
    // --all imports: usageError does not let it be combined with --ignore, so `ignore` is false on
    // this path.
    if (parser.isSet(All)) {
        for (const Entry& entry : entries) {
            if (entry.kind == QLatin1String("new"))
                chosen.append(entry.item);
        }
        // Comes before the import, so the invalid entries are reported even when there is nothing
        // new or the import fails.
        reportSkipped(session, entries);
    } else if (const std::optional<QList<TQSystemItem>> named =
                   namedNewEntries(session, parser.positionalArguments(), entries, ignore, &status)) {
        chosen = *named;
    } else {
        return status;
    }
    // Reached with --all when no entry is new; named entries either add to the choice or end in an
    // error above. Having nothing to do counts as success.
    if (chosen.isEmpty()) {
        if (!session.isJson())
            session.out() << TQSystemCommand::tr("No new entries.") << Qt::endl;
        return TQCommand::Success;
    }
    TQControllerFunctions* functions = TQControllerFunctions::sharedTQControllerFunctions();
    TQError error;
    const bool done = ignore
                          ? functions->createIgnoredItemsByImportingSystemItemsFromArray(chosen, &error)
                          : functions->createApplicationItemsByImportingSystemItemsFromArray(chosen, &error);
    if (!done)
        return session.fail(TQCommand::Failure, TQSystemCommand::tr("The decisions were not applied."),
                            error);
    // Runs only after the call has succeeded, so no entry is reported as decided when the
    // decisions were not applied.
    for (const TQSystemItem& item : chosen)
        session.report(ignore ? QStringLiteral("ignored") : QStringLiteral("imported"),
                       (ignore ? TQSystemCommand::tr("ignored: %1") : TQSystemCommand::tr("imported: %1"))
                           .arg(item.niceDisplayName()),
                       item.niceDisplayName());
    return TQCommand::Success;
}

} // namespace

QString TQSystemCommand::summary() const {
    return tr(
        "Shows the autostart list as Dawnly sees it: Dawnly itself, ignored entries, entries Dawnly "
        "starts, and new entries waiting for a decision. --import or --ignore decide for the named new "
        "entries, --all imports every valid new entry; invalid entries are shown with the reason and never "
        "imported.");
}

void TQSystemCommand::addOptions(QCommandLineParser& parser) const {
    parser.addOption({Import, tr("Moves the named new entries into Dawnly's list.")});
    parser.addOption(
        {Ignore, tr("Leaves the named new entries to the session and stops asking about them.")});
    parser.addOption(
        {All, tr("Moves every valid new entry into Dawnly's list and reports the invalid ones.")});
}

// run and usageError rely on this as well, to tell a decision from a plain listing.
bool TQSystemCommand::changesStore(const QCommandLineParser& parser) const {
    return parser.isSet(Import) || parser.isSet(Ignore) || parser.isSet(All);
}

// Conflicting options are reported first. After that "--all mail", "--import" without a name and
// "mail" without an option are each refused, so decide can count on names whenever --all is not
// set.
QString TQSystemCommand::usageError(const QCommandLineParser& parser) const {
    if (QString error = mutuallyExclusive(parser, {Import, Ignore, All}); !error.isEmpty())
        return error;
    const bool names = !parser.positionalArguments().isEmpty();
    if (parser.isSet(All) && names)
        return tr("--all takes no names.");
    if ((parser.isSet(Import) || parser.isSet(Ignore)) && !names)
        return tr("Name the entries to decide for.");
    if (!changesStore(parser) && names)
        return tr("Names need --import or --ignore.");
    return {};
}

int TQSystemCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    TQApplicationItemsHandler* handler = session.itemsHandler();
    if (!tq::serviceProvider()->debuggingOptions().canReadSystemItems())
        return session.fail(Failure, tr("The debugging options prevent reading the autostart list."));
    // Declared outside the block because the operation holds a plain pointer to it, and because
    // its lists are read after the block.
    ReadingCollector collector;
    {
        TQOperationQueue queue;
        std::shared_ptr<TQItemsReadingOperation> operation = handler->newReadingOperation(false);
        operation->setDelegate(&collector);
        queue.addOperation(operation);
        // Events of this thread are still handled while the pass runs, for up to 20 ms a round,
        // and the short sleep keeps the loop from spinning. The reports are complete once the
        // queue is empty.
        while (queue.operationCount() > 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(1);
        }
    }
    // Errors of the pass do not end the command. They go to the error stream, so JSON on the
    // normal output stays readable.
    for (const TQError& error : std::as_const(collector.m_errors))
        session.err() << QStringLiteral("dawnly system: ") << TQCommandErrorPresenter::text(error)
                      << Qt::endl;
    bool registered = true;
    QList<Entry> entries;
    // The list's own order becomes the order shown. Dawnly's entry is added without a report,
    // while any other entry appears only if a report with the same reference gives it a kind.
    for (const TQSystemItem& item : session.itemsProvider()->systemItemsByReadingFromList()) {
        if (item.isDawnly()) {
            entries.append({item, QStringLiteral("dawnly"), QString()});
            continue;
        }
        for (const TQReadingReport& report : std::as_const(collector.m_reports)) {
            if (report.item.reference() != item.reference() ||
                kindOfAction(static_cast<TQReadingAction>(report.action)).isEmpty())
                continue;
            // Only entries waiting for a decision are examined; an ignored entry or one Dawnly
            // starts keeps its kind without this test.
            const std::optional<QString> problem = report.action == TQReadingActionRequiresAttention
                                                       ? TQSystemItemsProvider::problemOfEntry(report.item)
                                                       : std::nullopt;
            if (problem)
                entries.append({report.item, Invalid, *problem});
            else
                entries.append(
                    {report.item, kindOfAction(static_cast<TQReadingAction>(report.action)), QString()});
        }
    }
    // One report asking to add to the system list is enough to make this false; with no reports it
    // stays true.
    for (const TQReadingReport& report : std::as_const(collector.m_reports))
        registered = registered && report.action != TQReadingActionAddToSystemList;
    // A decision prints its own results, so the listing is left out.
    if (changesStore(parser))
        return decide(session, parser, entries);
    print(session, entries, registered);
    return Success;
}
