// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQSystemCommand.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

#include "cli/TQCommandErrorPresenter.h"
#include "cli/TQCommandSession.h"
#include "cli/TQItemSelector.h"
#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "core/TQTerminalText.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQItemsReadingOperation.h"
#include "engine/TQItemsReadingOperationDelegate.h"
#include "engine/TQOperationQueue.h"
#include "engine/TQStartedTwice.h"
#include "engine/TQStrandedImports.h"
#include "engine/TQSystemItemConverter.h"
#include "engine/TQSystemWideTexts.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "system/TQAutostartFolder.h"
#include "system/TQLoginStarters.h"
#include "system/TQReAddedEntries.h"
#include "system/TQSandboxedApplications.h"
#include "system/TQSystemItemsProvider.h"
#include "system/TQSystemWideEntries.h"

namespace {

// Runs one reading pass over the autostart list, sorts the entries into groups and then either
// prints them, as text or JSON, or carries out the user's decisions about them. Data flows from
// ReadingCollector through entriesOfList(), which turns reports into Entry values, to print() or
// decide(). The kind strings given there steer the rest: sort order, shown text, and whether an
// entry may be imported or ignored. Helpers that can fail write the error through the session
// themselves and pass the exit code back in `status`, so their callers only return it.
const QString Import = QStringLiteral("import");
const QString Ignore = QStringLiteral("ignore");
const QString All = QStringLiteral("all");

// The decisions of one reading pass, kept instead of carried out.
class ReadingCollector : public TQItemsReadingOperationDelegate {
public:
    // Only stores what the pass found; run() reads both lists once its queue is empty. An absent
    // error list becomes an empty one, so run() can loop over it without a test.
    void readingOperationFinished(TQItemsReadingOperation*, const QList<TQReadingReport>& reports,
                                  const std::optional<QList<TQError>>& errors) override {
        m_reports = reports;
        m_errors = errors.value_or(QList<TQError>());
    }

    // These stay empty if the operation ends without calling back, and run() then works with no
    // reports.
    QList<TQReadingReport> m_reports;
    QList<TQError> m_errors;
};

// The kinds are compared as plain text and also given out as the JSON "class", so they are not
// translated; kindText() makes the words for the terminal. They have to stand above Kinds, which
// copies them when the file's constants are set up from top to bottom.
const QString Invalid = QStringLiteral("invalid");
const QString New = QStringLiteral("new");
const QString StartedByDawnly = QStringLiteral("started-by-dawnly");

// The groups in the order they are shown.
const QStringList Kinds{QStringLiteral("dawnly"), QStringLiteral("ignored"), StartedByDawnly, New, Invalid};

// Gives the last part of a path: "/home/me/.config/autostart/a.desktop" becomes "a.desktop". The
// re-added counts and the autostart folder's names are compared with this form.
QString entryFile(const QString& path) {
    return QFileInfo(path).fileName();
}

// One row of the user's list. The texts are worked out once in the constructor, so that matching,
// sorting and printing all use the same ones.
struct Entry {
    // The file name comes from the reference when there is one and from the full path otherwise.
    // The reference is held as encoded bytes, hence decodeName().
    Entry(const TQSystemItem& systemItem, QString entryKind, QString why = {})
        : item(systemItem)
        , name(systemItem.niceDisplayName())
        , file(entryFile(systemItem.reference().isEmpty() ? systemItem.fullPath()
                                                          : QFile::decodeName(systemItem.reference())))
        , path(systemItem.fullPath())
        , kind(std::move(entryKind))
        , reason(std::move(why)) {}

    // decide() hands this item on to the import or ignore call; the strings below serve for
    // matching and output.
    TQSystemItem item;
    QString name;
    // Key for looking up the re-added count, and what addEntriesTakenOver() compares to avoid
    // listing a file twice.
    QString file;
    QString path;
    // Has to be one of the strings in Kinds: for another one indexOf() gives -1, which would sort
    // the entry before Dawnly itself.
    QString kind;
    // Why an invalid entry is no application entry.
    QString reason;
};

// Fits entries of kind Invalid, as the others are built without a reason and would leave the text
// open after the colon.
QString invalidText(const Entry& entry) {
    return TQSystemCommand::tr("not a valid application entry: %1").arg(entry.reason);
}

// Turns the fixed kind into translated words for the terminal and for error messages.
QString kindText(const QString& kind) {
    if (kind == QLatin1String("dawnly"))
        return TQSystemCommand::tr("Dawnly itself");
    if (kind == QLatin1String("ignored"))
        return TQSystemCommand::tr("ignored");
    if (kind == StartedByDawnly)
        return TQSystemCommand::tr("started by Dawnly");
    if (kind == Invalid)
        return TQSystemCommand::tr("invalid");
    // New has no test of its own but is what remains, so a further kind needs its own branch above
    // or it would be shown as new.
    return TQSystemCommand::tr("new");
}

// Maps what the reading pass would do with an entry to the group it is shown in. An entry the pass
// would remove from the system list is one Dawnly starts; one that requires attention is new.
QString kindOfAction(TQReadingAction action) {
    switch (action) {
    case TQReadingActionIgnored:
        return QStringLiteral("ignored");
    case TQReadingActionRemoveFromSystemList:
        return StartedByDawnly;
    case TQReadingActionRequiresAttention:
        return New;
    // Empty means the action puts the entry in no group, and entriesOfList() passes over such a
    // report. TQReadingActionAddToSystemList ends up here too; run() looks at it separately to
    // learn whether Dawnly is registered.
    default:
        return {};
    }
}

// Everything a user may type to mean this entry: the shown name, the plain display name, the file
// name or the whole path.
QStringList namesOfEntry(const Entry& entry) {
    return {entry.name, entry.item.displayName(), entry.file, entry.path};
}

using SystemWide = TQSystemWideEntries::Entry;

// The widest of the names, up to 40 columns.
template<typename List>
int nameWidth(const List& entries) {
    // Measured after visible(), because listLine() pads that same text; the raw name could have
    // another length. An empty list gives 0.
    qsizetype width = 0;
    for (const auto& entry : entries)
        width = std::max(width, TQTerminalText::visible(entry.name).size());
    // Names of 12 and 25 characters give 25; with one of 60 the result is 40. The long name is
    // still printed whole, since padding never cuts, and only its own file column moves to the
    // right.
    return static_cast<int>(std::min<qsizetype>(width, 40));
}

// One line of a list: its group, its name in `width` columns, its file.
QString listLine(const QString& group, const QString& name, int width, const QString& file) {
    // A negative width aligns to the left. The first column has 17 places because "started by
    // Dawnly", the longest English group text of the user's list, is exactly that long.
    return QStringLiteral("%1  %2  %3")
        .arg(group, -17)
        .arg(TQTerminalText::visible(name), -width)
        .arg(TQTerminalText::visible(file));
}

// Builds the JSON form of one system-wide or sandbox entry. Optional fields are left out when
// empty, so a reader has to test for the key.
QJsonObject systemWideJson(const SystemWide& entry) {
    // "canTakeOver" rests on the same refusal text that takeOverChoice() asks for, so the list and
    // --import agree on which entries can be taken.
    QJsonObject object{{QStringLiteral("name"), entry.name},
                       {QStringLiteral("file"), entry.fileName},
                       {QStringLiteral("path"), entry.path},
                       {QStringLiteral("class"), TQSystemWideEntries::groupCode(entry.group)},
                       {QStringLiteral("canTakeOver"), TQSystemWideTexts::refusalText(entry).isEmpty()}};
    if (!entry.reason.isEmpty()) {
        // The stored reason goes out beside its worded form, so scripts need not depend on the
        // wording.
        object.insert(QStringLiteral("reason"), entry.reason);
        object.insert(QStringLiteral("reasonText"), TQSystemWideTexts::reasonText(entry));
    }
    if (!entry.detail.isEmpty())
        object.insert(QStringLiteral("detail"), entry.detail);
    if (!entry.userEntry.isEmpty())
        object.insert(QStringLiteral("userEntry"), entry.userEntry);
    if (!entry.target.isEmpty())
        object.insert(QStringLiteral("target"), entry.target);
    return object;
}

// Prints one block with its heading, or nothing at all when the block has no entries.
void printSystemWide(TQCommandSession& session, const QList<SystemWide>& entries, const QString& heading) {
    if (entries.isEmpty())
        return;
    session.out() << Qt::endl << heading << Qt::endl;
    // The width is taken for each block alone, so a long name in one block does not widen the
    // other.
    const int width = nameWidth(entries);
    for (const SystemWide& entry : entries) {
        QString line = listLine(TQSystemWideTexts::groupText(entry.group), entry.name, width, entry.fileName);
        if (const QString reason = TQSystemWideTexts::reasonText(entry); !reason.isEmpty())
            line += QStringLiteral("  ") + TQTerminalText::visible(reason);
        session.out() << line << Qt::endl;
    }
}

using Starters = QList<TQLoginStarters::Starter>;

// The system-wide entries, or those inside sandboxes.
QList<SystemWide> groupOf(const QList<SystemWide>& entries, bool stranded) {
    // Keeps the order of the input. print() calls this once with false and once with true, so an
    // entry lands in exactly one of the two blocks.
    QList<SystemWide> group;
    for (const SystemWide& entry : entries) {
        if (TQSystemWideEntries::isInsideSandbox(entry) == stranded)
            group.append(entry);
    }
    return group;
}

// Writes one object per program with the list of what starts it. Every inner list must hold at
// least one starter, because the program's name is read from the first.
QJsonArray startedTwiceJson(const QList<Starters>& programs) {
    QJsonArray array;
    for (const Starters& starters : programs) {
        QJsonArray each;
        for (const TQLoginStarters::Starter& starter : starters) {
            QJsonObject object{{QStringLiteral("kind"), TQLoginStarters::kindCode(starter.kind)},
                               {QStringLiteral("name"), starter.name}};
            // A starter without a path gets no "path" key instead of an empty one.
            if (!starter.path.isEmpty())
                object.insert(QStringLiteral("path"), starter.path);
            each.append(object);
        }
        array.append(QJsonObject{{QStringLiteral("program"), starters.constFirst().program},
                                 {QStringLiteral("starters"), each}});
    }
    return array;
}

// One line per program, its starters joined with commas after a colon. As in the JSON form, an
// inner list must not be empty.
void printStartedTwice(TQCommandSession& session, const QList<Starters>& programs) {
    if (programs.isEmpty())
        return;
    session.out() << Qt::endl << TQSystemCommand::tr("Started more than once at login:") << Qt::endl;
    for (const Starters& starters : programs) {
        QStringList texts;
        for (const TQLoginStarters::Starter& starter : starters)
            texts.append(TQTerminalText::visible(TQSystemWideTexts::starterText(starter)));
        session.out() << TQTerminalText::visible(starters.constFirst().program) << QStringLiteral(": ")
                      << texts.join(QStringLiteral(", ")) << Qt::endl;
    }
}

void print(TQCommandSession& session, const QList<Entry>& entries, bool registered,
           const QList<SystemWide>& systemWide, const QList<Starters>& startedTwice) {
    // Fetched once for both output forms and keyed by file name. A file that is not in the map
    // reads as 0, so only entries with a positive count get the mark.
    const QMap<QString, int> reAdded = TQReAddedEntries::counts();
    if (session.isJson()) {
        QJsonArray system;
        QJsonArray stranded;
        // The conditional yields one of the two arrays themselves, not a copy, so append() changes
        // the array that was picked.
        for (const SystemWide& entry : systemWide)
            (TQSystemWideEntries::isInsideSandbox(entry) ? stranded : system).append(systemWideJson(entry));
        QJsonArray array;
        for (const Entry& entry : entries) {
            QJsonObject object{{QStringLiteral("name"), entry.name},
                               {QStringLiteral("file"), entry.file},
                               {QStringLiteral("path"), entry.path},
                               {QStringLiteral("class"), entry.kind}};
            if (entry.kind == Invalid)
                object.insert(QStringLiteral("reason"), entry.reason);
            if (const int times = reAdded.value(entry.file); times > 0)
                object.insert(QStringLiteral("reAdded"), times);
            array.append(object);
        }
        // The keys are written even when their arrays are empty, so a script can rely on finding
        // them.
        session.printJson(QJsonObject{{QStringLiteral("dawnlyRegistered"), registered},
                                      {QStringLiteral("entries"), array},
                                      {QStringLiteral("systemWide"), system},
                                      {QStringLiteral("stranded"), stranded},
                                      {QStringLiteral("startedTwice"), startedTwiceJson(startedTwice)}});
        // The JSON object is the whole output of the listing; the lines below would make it
        // unreadable for a parser.
        return;
    }
    // Only the missing registration is told as text; when Dawnly is registered its own row in the
    // list shows it.
    if (!registered)
        session.out() << TQSystemCommand::tr("Dawnly itself is not in the autostart list.") << Qt::endl;
    if (entries.isEmpty())
        session.out() << TQSystemCommand::tr("No entries.") << Qt::endl;
    const int width = nameWidth(entries);
    for (const Entry& entry : entries) {
        QString line = listLine(kindText(entry.kind), entry.name, width, entry.file);
        if (entry.kind == Invalid)
            line += QStringLiteral("  ") + TQTerminalText::visible(invalidText(entry));
        if (const int times = reAdded.value(entry.file); times > 0)
            line += QStringLiteral("  ") + TQSystemWideTexts::reAddedText(times);
        session.out() << line << Qt::endl;
    }
    // System-wide and sandbox entries arrive in one list and are split here, since they need
    // different headings.
    printSystemWide(session, groupOf(systemWide, false), TQSystemCommand::tr("System-wide entries:"));
    printSystemWide(session, groupOf(systemWide, true),
                    TQSystemCommand::tr("Entries inside sandboxes, which no session starts:"));
    printStartedTwice(session, startedTwice);
}

// The system-wide entry `name` names, when no entry of the user's list does.
std::optional<qsizetype> namedSystemWide(const QList<SystemWide>& entries, const QString& name) {
    // Filled in the order of `entries`, so the index that find() returns can be used on `entries`
    // directly.
    QList<QStringList> namesOfEach;
    for (const SystemWide& entry : entries)
        namesOfEach.append({entry.name, entry.fileName, entry.path});
    // Thrown away on purpose: when this search fails as well, namedNewEntries() reports the
    // problem from its search in the user's own list.
    QString problem;
    return TQItemSelector::find(namesOfEach, name, TQItemSelector::Kind::Entry, &problem);
}

// The system-wide entry to take over; none after an error was written.
std::optional<TQSystemItem> takeOverChoice(TQCommandSession& session, const SystemWide& entry,
                                           const QString& name, bool ignore, int* status) {
    // Tested before the refusal, so --ignore on a system-wide entry is a usage error whether or
    // not the entry could be taken over.
    if (ignore) {
        *status = session.fail(TQCommand::UsageError,
                               TQSystemCommand::tr("\"%1\" is a system-wide entry: Dawnly does not ask about "
                                                   "those, so there is nothing to ignore.")
                                   .arg(name));
        return std::nullopt;
    }
    // A non-empty text is the reason against taking over and goes into the message as it is.
    if (const QString refusal = TQSystemWideTexts::refusalText(entry); !refusal.isEmpty()) {
        *status = session.fail(TQCommand::Failure,
                               TQSystemCommand::tr("\"%1\" cannot be taken over: %2.").arg(name, refusal));
        return std::nullopt;
    }
    // No session starts an entry inside a sandbox, so there is nothing to take it from.
    if (entry.group == TQSystemWideEntries::Group::Stranded)
        return TQSystemItem(nullptr, entry.target.isEmpty() ? entry.path : entry.target, entry.name);
    return TQSystemItemsProvider::systemWideItem(session.itemsProvider(), entry.path, entry.name);
}

// The named new entries; none after an error was written.
std::optional<QList<TQSystemItem>> namedNewEntries(TQCommandSession& session, const QStringList& names,
                                                   const QList<Entry>& entries,
                                                   const QList<SystemWide>& systemWide, bool ignore,
                                                   int* status) {
    // Has one element per entry in the same order, which is what makes entries.at(*index) below
    // correct.
    QList<QStringList> namesOfEach;
    for (const Entry& entry : entries)
        namesOfEach.append(namesOfEntry(entry));
    // Filled completely or not returned at all: the first name that cannot be used ends the
    // method, so decide() never applies half of a request.
    QList<TQSystemItem> chosen;
    for (const QString& name : names) {
        QString problem;
        const std::optional<qsizetype> index =
            TQItemSelector::find(namesOfEach, name, TQItemSelector::Kind::Entry, &problem);
        // System-wide entries are searched only when the user's list gave no match. A name that is
        // in both therefore means the user's own entry.
        if (const std::optional<qsizetype> system =
                index ? std::nullopt : namedSystemWide(systemWide, name)) {
            const std::optional<TQSystemItem> item =
                takeOverChoice(session, systemWide.at(*system), name, ignore, status);
            // takeOverChoice() has already written the error and set the status, so nothing is
            // reported a second time.
            if (!item)
                return std::nullopt;
            // The same entry can be named twice, say once by name and once by path; it is to be
            // taken over only once.
            if (!chosen.contains(*item))
                chosen.append(*item);
            continue;
        }
        // Neither list knows the name, and `problem` still holds the explanation from the first
        // search.
        if (!index) {
            *status = session.fail(TQCommand::UsageError, problem);
            return std::nullopt;
        }
        const Entry& entry = entries.at(*index);
        // Invalid entries are dealt with before the test for New below; otherwise ignoring one
        // would be refused as "not a new entry".
        if (entry.kind == Invalid && !ignore) {
            *status = session.fail(
                TQCommand::Failure,
                TQSystemCommand::tr("\"%1\" cannot be imported: %2.").arg(name, invalidText(entry)));
            return std::nullopt;
        }
        // Reached only with --ignore, as an import has returned above. An entry that cannot be
        // imported can still be ignored, and goes in as the form ignorableItem() gives.
        if (entry.kind == Invalid) {
            if (!chosen.contains(entry.item))
                chosen.append(entry.item.ignorableItem());
            continue;
        }
        // What is left here is Dawnly itself, an ignored entry or one Dawnly starts. They are
        // already decided, and the message names the group.
        if (entry.kind != New) {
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
    // Reports each invalid entry with its file and reason, so that --all does not pass over it
    // silently.
    for (const Entry& entry : entries) {
        if (entry.kind == Invalid)
            session.report(QStringLiteral("skipped"),
                           TQSystemCommand::tr("skipped: %1 (%2)").arg(entry.file, invalidText(entry)),
                           QJsonObject{{QStringLiteral("name"), entry.name},
                                       {QStringLiteral("file"), entry.file},
                                       {QStringLiteral("reason"), entry.reason}});
    }
}

// The entries of the autostart list, each in the group the reading pass put it in.
QList<Entry> entriesOfList(const QList<TQSystemItem>& list, const QList<TQReadingReport>& reports) {
    // Follows the order of the list and joins items and reports by reference. An item whose
    // reports all lead to no group is left out.
    QList<Entry> entries;
    for (const TQSystemItem& item : list) {
        // Dawnly's own entry is recognised by the item alone, without looking at the reports.
        if (item.isDawnly()) {
            entries.append(Entry(item, QStringLiteral("dawnly")));
            continue;
        }
        for (const TQReadingReport& report : reports) {
            const QString kind = kindOfAction(static_cast<TQReadingAction>(report.action));
            if (report.item.reference() != item.reference() || kind.isEmpty())
                continue;
            // Only entries waiting for a decision are checked for validity. An ignored entry stays
            // "ignored" even if its file is broken, while a new one with a problem becomes Invalid
            // and carries the reason.
            const std::optional<QString> problem = report.action == TQReadingActionRequiresAttention
                                                       ? TQSystemItemsProvider::problemOfEntry(report.item)
                                                       : std::nullopt;
            entries.append(problem ? Entry(report.item, Invalid, *problem) : Entry(report.item, kind));
        }
    }
    return entries;
}

// The entries Dawnly took over are hidden from the session, so no longer in its list: they are the other
// entries of the autostart folder that stand for one of Dawnly's items.
void addEntriesTakenOver(QList<Entry>& entries, const QList<SystemWide>& systemWide) {
    // Without the group there are no items an entry could stand for, and the list stays as it is.
    const std::shared_ptr<TQLoginItemsController> group = tq::modelController()->applicationGroupController();
    if (!group)
        return;
    const TQAutostartFolder folder(TQAutostartFolder::defaultPath());
    // A folder that gives no list of names is treated like an empty one.
    for (const QByteArray& name : folder.entryNames().value_or(QList<QByteArray>())) {
        // The decoded name is for comparing with Entry::file; entryPath() below still gets the
        // undecoded bytes.
        const QString file = QFile::decodeName(name);
        // Already listed files are left out so that none gets two rows. The list grows during the
        // loop, and the iterators are fetched anew for each name.
        if (std::any_of(entries.cbegin(), entries.cend(), [&file](const Entry& e) { return e.file == file; }))
            continue;
        // Dawnly's override of a system-wide entry is listed with that entry.
        if (std::any_of(systemWide.cbegin(), systemWide.cend(), [&file](const SystemWide& e) {
                return e.fileName == file && e.group == TQSystemWideEntries::Group::TakenOver;
            }))
            continue;
        const TQSystemItem entry(nullptr, QFile::decodeName(folder.entryPath(name)));
        const TQSystemItemValues values = TQSystemItemConverter::values(entry);
        // A file that matches no item of the group is left out without a message.
        if (group->itemRepresentingSystemItem(&values))
            entries.append(Entry(entry, StartedByDawnly));
    }
}

// Picks the items, applies them in one call and reports each one. Returns the exit code for run().
int decide(TQCommandSession& session, const QCommandLineParser& parser, const QList<Entry>& entries,
           const QList<SystemWide>& systemWide) {
    QList<TQSystemItem> chosen;
    // False stands for importing, by --import as well as by --all; usageError() makes sure no two
    // of the options come together.
    const bool ignore = parser.isSet(Ignore);
    int status = TQCommand::Success;
    if (parser.isSet(All)) {
        for (const Entry& entry : entries) {
            // Only new entries of the user's list are taken. System-wide and sandbox entries have
            // to be named.
            if (entry.kind == New)
                chosen.append(entry.item);
        }
        // Told before the import, so the skipped entries are reported even when no new entry is
        // left or the import fails.
        reportSkipped(session, entries);
    } else if (const std::optional<QList<TQSystemItem>> named = namedNewEntries(
                   session, parser.positionalArguments(), entries, systemWide, ignore, &status)) {
        chosen = *named;
    } else {
        // namedNewEntries() has written the error and set this code.
        return status;
    }
    // Comes up with --all when nothing is new. That counts as success, and the sentence is kept
    // out of JSON output.
    if (chosen.isEmpty()) {
        if (!session.isJson())
            session.out() << TQSystemCommand::tr("No new entries.") << Qt::endl;
        return TQCommand::Success;
    }
    TQControllerFunctions* functions = TQControllerFunctions::sharedTQControllerFunctions();
    TQError error;
    // All chosen items go in together, so there is one result and one error for the whole
    // decision.
    const bool done = ignore
                          ? functions->createIgnoredItemsByImportingSystemItemsFromArray(chosen, &error)
                          : functions->createApplicationItemsByImportingSystemItemsFromArray(chosen, &error);
    if (!done)
        return session.fail(TQCommand::Failure, TQSystemCommand::tr("The decisions were not applied."),
                            error);
    // Runs only after the call succeeded, so no entry is reported as imported or ignored when the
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
        "starts, and new entries waiting for a decision; then the system-wide entries of "
        "$XDG_CONFIG_DIRS/autostart with what the session does with each, the entries left inside Flatpak "
        "and Snap sandboxes, which no session starts, and every program started more than once at login "
        "(two entries, an entry and a systemd user unit, an entry and an item) or written back by its "
        "program after Dawnly hid it. --import or --ignore decide for the named new entries; --import NAME "
        "of a system-wide entry takes it over (a hidden user entry of the same name keeps the session from "
        "starting it; releasing the item hands it back), of an entry inside a sandbox makes it an item; "
        "--all imports every valid new entry. Invalid entries and the desktop's own parts are shown with "
        "the reason and never imported.");
}

// None of the options takes a value: the names are positional arguments, and usageError() ties the
// two together.
void TQSystemCommand::addOptions(QCommandLineParser& parser) const {
    parser.addOption(
        {Import, tr("Moves the named new entries, or takes the named system-wide entries over, into Dawnly's "
                    "list.")});
    parser.addOption(
        {Ignore, tr("Leaves the named new entries to the session and stops asking about them.")});
    parser.addOption(
        {All, tr("Moves every valid new entry into Dawnly's list and reports the invalid ones.")});
}

// Also decides in run() between decide() and the listing, so a new option that changes something
// has to be added here.
bool TQSystemCommand::changesStore(const QCommandLineParser& parser) const {
    return parser.isSet(Import) || parser.isSet(Ignore) || parser.isSet(All);
}

// An empty text means the command line is accepted. The clash of options is tested first, so the
// later tests can count on one option at most. "--all a" then fails as taking no names, "--import"
// alone as lacking them, and "a" alone as needing an option.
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
    // Tested before the pass begins, so that nothing is read when reading is switched off.
    if (!tq::serviceProvider()->debuggingOptions().canReadSystemItems())
        return session.fail(Failure, tr("The debugging options prevent reading the autostart list."));
    // Declared outside the block because the operation keeps its address; it has to outlive both
    // the operation and the queue.
    ReadingCollector collector;
    {
        TQOperationQueue queue;
        std::shared_ptr<TQItemsReadingOperation> operation = handler->newReadingOperation(false);
        operation->setDelegate(&collector);
        queue.addOperation(operation);
        // Waits until the queue is empty while events are still delivered. processEvents() returns
        // at once when none are pending, so the short sleep keeps the loop from occupying a
        // processor core.
        while (queue.operationCount() > 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(1);
        }
    }
    // Reading errors go to the error stream and do not end the command; it goes on with the
    // reports that did arrive.
    for (const TQError& error : std::as_const(collector.m_errors))
        session.err() << QStringLiteral("dawnly system: ") << TQCommandErrorPresenter::text(error)
                      << Qt::endl;
    // Stays true unless some report wants Dawnly added to the list, so one such report is enough
    // to make it false.
    bool registered = true;
    for (const TQReadingReport& report : std::as_const(collector.m_reports))
        registered = registered && report.action != TQReadingActionAddToSystemList;
    QList<Entry> entries =
        entriesOfList(session.itemsProvider()->systemItemsByReadingFromList(), collector.m_reports);
    // Entries already imported are marked here, before the list is copied into systemWide below; a
    // mark set later would not reach the output or the decisions.
    QList<SystemWide> stranded = TQSandboxedApplications::strandedEntries();
    TQStrandedImports::markImported(stranded);
    const QList<SystemWide> systemWide = TQSystemWideEntries::read() + stranded;
    // The additions and the sorting below serve only the listing, so a decision works on the
    // entries as the pass classified them.
    if (changesStore(parser))
        return decide(session, parser, entries, systemWide);
    addEntriesTakenOver(entries, systemWide);
    // Orders by position in Kinds; being stable, it keeps the order of the autostart list within a
    // group. New, dawnly, ignored becomes dawnly, ignored, new.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return Kinds.indexOf(a.kind) < Kinds.indexOf(b.kind);
    });
    print(session, entries, registered, systemWide, TQStartedTwice::programs());
    return Success;
}
