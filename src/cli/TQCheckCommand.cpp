// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQCheckCommand.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include "cli/TQCommandSession.h"
#include "cli/TQItemDescriptions.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQKeyboardState.h"
#include "core/TQRunningChecks.h"
#include "core/TQServiceProvider.h"
#include "core/TQWorkspace.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "system/TQSessionReadiness.h"

namespace {

// Works out for each login item whether a run at a given moment would open it, what it would wait
// for and why it would be skipped, without opening anything. run asks every item for its refusal
// and turns the answer into a JSON object or a line of text, with details from WaitsReport and
// conditionReason. Either form is collected during the loop and written after it. usageError has
// to accept the moment first, because run uses the parsed value untested.
const QString MomentFormat = QStringLiteral("yyyy-MM-dd HH:mm");

QString sourceText(TQKeyboardState::Source source) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new source. Unavailable leaves the switch and reads "none".
    switch (source) {
    case TQKeyboardState::Source::X11:
        return TQCheckCommand::tr("X11 (XKB)");
    case TQKeyboardState::Source::XWayland:
        return TQCheckCommand::tr("XKB over XWayland");
    case TQKeyboardState::Source::GnomeShell:
        return TQCheckCommand::tr("GNOME Shell, through Dawnly's extension");
    case TQKeyboardState::Source::Window:
        return TQCheckCommand::tr("Dawnly's window, as it last had the keyboard focus");
    case TQKeyboardState::Source::Unavailable:
        break;
    }
    return TQCheckCommand::tr("none");
}

// Why the condition that refused says no, where it can say: a power, network or session rule.
QString conditionReason(const DBLoginItem* item, const TQExecutionRefusal& refusal) {
    if (refusal.reason != TQExecutionRefusal::Condition)
        return {};
    // The refusal carries the condition's name, so the condition is found again by its display
    // name; of two with the same name the first one answers.
    for (const DBStartupCondition* condition : item->startupConditions()) {
        if (condition->displayName() == refusal.conditionName)
            return condition->refusalDescriptionNow();
    }
    return {};
}

// What the run would wait for at the item's turn, and whether it is there now.
class WaitsReport {
public:
    // The JSON form: the delay first, then one object for each need the item waits for, with the
    // limit in seconds. An empty array means the item waits for nothing.
    QJsonArray array(const DBLoginItem* item) {
        QJsonArray result;
        if (item->delaySeconds() > 0)
            result.append(QJsonObject{{QStringLiteral("for"), QStringLiteral("delay")},
                                      {QStringLiteral("seconds"), item->delaySeconds()}});
        for (const auto& [flag, need] : needs()) {
            if (!item->waitsFor(flag))
                continue;
            const TQSessionReadiness::Outcome now = state(need);
            result.append(QJsonObject{{QStringLiteral("for"), TQSessionReadiness::needName(need)},
                                      {QStringLiteral("limit"), item->waitLimitSeconds()},
                                      {QStringLiteral("now"), TQSessionReadiness::resultName(now.result)},
                                      {QStringLiteral("source"), now.source}});
        }
        return result;
    }

    // The text form, in the same order as array(). An item with a delay of 5 that also waits for
    // the tray gives "waits 5 s, " followed by the tray's part; an item without waits gives an
    // empty string, which run leaves out.
    QString text(const DBLoginItem* item) {
        QStringList parts;
        if (item->delaySeconds() > 0)
            parts.append(TQCheckCommand::tr("waits %n s", nullptr, item->delaySeconds()));
        for (const auto& [flag, need] : needs()) {
            if (!item->waitsFor(flag))
                continue;
            const TQSessionReadiness::Outcome now = state(need);
            // needs() lists two needs, so whatever is not the tray is worded as the network;
            // another need there would want its own name here.
            const QString what = need == TQSessionReadiness::Need::Tray ? TQCheckCommand::tr("the tray")
                                                                        : TQCheckCommand::tr("the network");
            const int limit = item->waitLimitSeconds();
            // In these messages tr() itself fills %n from the limit, and arg() then fills the
            // numbered places.
            if (now.result == TQSessionReadiness::Result::Ready)
                parts.append(TQCheckCommand::tr("waits for %1 (at most %n s; there now: %2)", nullptr, limit)
                                 .arg(what, now.source));
            else if (now.result == TQSessionReadiness::Result::NoService)
                parts.append(
                    TQCheckCommand::tr("would not wait for %1: nothing in this session tells").arg(what));
            else
                parts.append(TQCheckCommand::tr("waits for %1 (at most %n s; not there now, watching %2)",
                                                nullptr, limit)
                                 .arg(what, now.source));
        }
        return parts.join(QStringLiteral(", "));
    }

private:
    // Pairs the flag an item carries with the session need to ask about. The list's order is the
    // order in both forms of the report.
    static QList<std::pair<TQItemWait, TQSessionReadiness::Need>> needs() {
        return {{TQItemWaitTray, TQSessionReadiness::Need::Tray},
                {TQItemWaitNetwork, TQSessionReadiness::Need::Network}};
    }
    // Asked once per need: every item waits for the same session.
    TQSessionReadiness::Outcome state(TQSessionReadiness::Need need) {
        auto found = m_states.find(int(need));
        if (found == m_states.end())
            found = m_states.insert(int(need), TQSessionReadiness::stateNow(need));
        return *found;
    }

    // Filled on first use and kept as long as the report, which run creates once, so no two items
    // of one check show different states of the same need.
    QHash<int, TQSessionReadiness::Outcome> m_states;
};

} // namespace

QString TQCheckCommand::summary() const {
    return tr("Shows what a login run would open now, or at another moment, what it would wait for, and why "
              "it would not open an item; opens nothing. Modifier keys, power, network and session are read "
              "now.");
}

void TQCheckCommand::addOptions(QCommandLineParser& parser) const {
    parser.addOption(
        {QStringLiteral("at"), tr("The local moment to check, as \"YYYY-MM-DD HH:MM\"."), tr("moment")});
}

// Extra spaces around or between the parts are accepted, as simplified() reduces them first. An
// impossible date such as 2026-02-30 is invalid and gives nullopt.
std::optional<QDateTime> TQCheckCommand::parseMoment(const QString& text) {
    const QDateTime moment = QDateTime::fromString(text.simplified(), MomentFormat);
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

QString TQCheckCommand::usageError(const QCommandLineParser& parser) const {
    if (QString error = TQCommand::usageError(parser); !error.isEmpty())
        return error;
    if (parser.isSet(QStringLiteral("at")) && !parseMoment(parser.value(QStringLiteral("at"))))
        return tr("\"%1\" is not a moment; write it as \"YYYY-MM-DD HH:MM\", e.g. \"2026-12-15 08:30\".")
            .arg(parser.value(QStringLiteral("at")));
    return {};
}

// The look at the processes that answers the running checks is taken while the store opens.
void TQCheckCommand::prepare(const QCommandLineParser&) {
    // The check's services are the model's, which replace the process's first ones once it exists.
    TQServiceProvider* services = tq::modelController()->serviceProvider();
    // The services may have no workspace; then there is nothing to prepare.
    if (services->workspace())
        services->workspace()->prepareForCheck();
}

int TQCheckCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    // usageError refuses a moment that does not parse, which is why the optional is dereferenced
    // here without a test.
    const QDateTime moment = parser.isSet(QStringLiteral("at"))
                                 ? *parseMoment(parser.value(QStringLiteral("at")))
                                 : QDateTime::currentDateTime();
    const std::shared_ptr<TQLoginItemsController> group = tq::modelController()->applicationGroupController();
    // A missing group and an unreadable list both end as nullopt and fail the command. An empty
    // list is no failure: it prints "No items." or an empty JSON array.
    const std::optional<QList<DBLoginItem*>> items = group ? group->items() : std::nullopt;
    if (!items)
        return session.fail(Failure, tr("Could not read the items from the store."));
    // Every verdict asks the item's conditions: one query for all of them, not one an item.
    DBLoginItem::prefetchStartupConditions(*items);
    const bool runAllowed = tq::serviceProvider()->debuggingOptions().canExecuteApplicationItems();
    const bool enabled = tq::userDefaults().enableDawnly();
    QJsonArray array;
    // In JSON mode no text is written to the output here or in the loop, so that it would not mix
    // with the object printed at the end.
    if (!session.isJson()) {
        if (!enabled)
            session.out() << TQItemDescriptions::disabledNote() << Qt::endl;
        session.out() << tr("At %1:").arg(moment.toString(MomentFormat)) << Qt::endl;
        if (!runAllowed)
            session.out() << tr("The debugging options prevent the login run; it would open nothing.")
                          << Qt::endl;
        if (items->isEmpty())
            session.out() << tr("No items.") << Qt::endl;
    }
    const std::shared_ptr<TQKeyboardState> keyboard = TQKeyboardState::current();
    const TQKeyboardState::Source source = keyboard->source();
    const bool keysReadable = keyboard->canRead();
    // The line is composed before the items are checked but printed after them, once it is known
    // whether it matters. An XWayland source that cannot be read gets its own wording, since there
    // the focus explains it.
    QString keysLine;
    if (keysReadable)
        keysLine = tr("Modifier keys: read from %1.").arg(sourceText(source));
    else if (source == TQKeyboardState::Source::XWayland)
        keysLine = tr("Modifier keys: could not be read in this session (%1 sees them only while an XWayland "
                      "window has the focus); key conditions read them as not held.")
                       .arg(sourceText(source));
    else
        keysLine = tr("Modifier keys: could not be read in this session (source: %1); key conditions read "
                      "them as not held.")
                       .arg(sourceText(source));
    // A running count, noted before the loop: if it has moved afterwards, at least one key
    // condition was asked.
    const quint64 questionsBefore = DBHotkeyConditionData::keyQuestionCount();
    // Nothing opens while the items are checked: one look at the processes answers for all of them.
    const TQRunningChecks runningChecks(TQWorkspace::RunningChecks::AtOneMoment);
    // Each item's name is read right after its verdict, while its entry is still at hand; the lines are
    // laid out once every name's width is known.
    QStringList names;
    QStringList verdicts;
    WaitsReport waits;
    for (qsizetype i = 0; i < items->size(); ++i) {
        DBLoginItem* item = items->at(i);
        // The same comparison for a single item: 3 before the verdict and 4 after it means this
        // item's verdict met a key that could not be read. Nothing else that asks for keys may
        // come between the two readings.
        const quint64 unreadBefore = DBHotkeyConditionData::unreadKeyCount();
        const TQExecutionRefusal refusal = item->executionRefusalAtDate(moment);
        const bool keyUnread = DBHotkeyConditionData::unreadKeyCount() != unreadBefore;
        // When the debugging options prevent the run, this is false even for an item without a
        // refusal; `runAllowed` in the final object tells that case from a skipped item. The text
        // form says it once, above the list, and leaves the verdicts as they are.
        const bool opens = runAllowed && !refusal;
        // Only an item of no known kind is told apart by its file being gone.
        const bool missing = refusal.reason == TQExecutionRefusal::UnknownType && item->isMissing();
        if (session.isJson()) {
            // Items are numbered from 1 in both forms, while the index starts at 0.
            QJsonObject object = TQItemDescriptions::itemObject(item, static_cast<int>(i + 1));
            if (keyUnread)
                object.insert(QStringLiteral("keyUnread"), true);
            object.insert(QStringLiteral("opens"), opens);
            object.insert(QStringLiteral("reason"), TQItemDescriptions::refusalCode(refusal.reason, missing));
            if (refusal.reason == TQExecutionRefusal::Condition)
                object.insert(QStringLiteral("condition"), refusal.conditionName);
            if (const QString why = conditionReason(item, refusal); !why.isEmpty())
                object.insert(QStringLiteral("conditionReason"), why);
            // Waits are worked out just for items that are not refused, so the session is not
            // asked about a need that only skipped items have.
            if (!refusal)
                object.insert(QStringLiteral("waitsNow"), waits.array(item));
            if (!refusal && TQItemDescriptions::isWorkingFolderMissing(item))
                object.insert(QStringLiteral("workingFolderMissing"), true);
            array.append(object);
            // JSON items stop here, so `names` and `verdicts` stay empty and the layout loop below
            // prints nothing for them.
            continue;
        }
        const QString why = conditionReason(item, refusal);
        const QString refusalText = refusal ? TQItemDescriptions::refusalText(refusal, missing) : QString();
        const QString waitsText = refusal ? QString() : waits.text(item);
        // The verdict grows from the left, each step wrapping the text so far: "open" becomes
        // "open, waits 5 s", then takes the launch text, and may end in "(would fail: the working
        // folder is missing)". A refused item keeps its "skip:" text through these steps, with the
        // condition's own reason after it where there is one.
        QString verdict =
            refusal ? tr("skip: %1").arg(why.isEmpty() ? refusalText : tr("%1: %2").arg(refusalText, why))
            : item->startupModeValue() == TQStartupModeHide ? tr("open hidden")
                                                            : tr("open");
        if (!waitsText.isEmpty())
            verdict = tr("%1, %2").arg(verdict, waitsText);
        if (const QString launch = TQItemDescriptions::launchText(item); !refusal && !launch.isEmpty())
            verdict = tr("%1, %2").arg(verdict, launch);
        if (!refusal && TQItemDescriptions::isWorkingFolderMissing(item))
            verdict = tr("%1 (would fail: the working folder is missing)").arg(verdict);
        names << TQItemDescriptions::visibleName(item);
        verdicts << (keyUnread ? tr("%1 (the key could not be read)").arg(verdict) : verdict);
    }
    // The keys' line only where a key condition asked for them.
    if (!session.isJson() && DBHotkeyConditionData::keyQuestionCount() != questionsBefore)
        session.out() << keysLine << Qt::endl;
    const int width = TQItemDescriptions::nameWidth(names);
    // The number is right-aligned in 3 places, and the negative width aligns the name to the left.
    // With a width of 8, Mail as the second item is padded by 4 spaces, so that the verdicts start
    // in one column.
    for (qsizetype i = 0; i < names.size(); ++i)
        session.out() << QStringLiteral("%1  %2  %3")
                             .arg(static_cast<int>(i + 1), 3)
                             .arg(names.at(i), -width)
                             .arg(verdicts.at(i))
                      << '\n';
    // The lines above end in a plain newline, which does not flush the stream.
    session.out().flush();
    // The keyboard's state is part of every JSON report, unlike the text line, which depends on a
    // key condition having been asked.
    if (session.isJson())
        session.printJson(
            QJsonObject{{QStringLiteral("at"), moment.toString(Qt::ISODate)},
                        {QStringLiteral("dawnlyEnabled"), enabled},
                        {QStringLiteral("runAllowed"), runAllowed},
                        {QStringLiteral("keyboard"),
                         QJsonObject{{QStringLiteral("source"), TQKeyboardState::sourceName(source)},
                                     {QStringLiteral("readable"), keysReadable}}},
                        {QStringLiteral("items"), array}});
    // The status says that the check was made, not what it found: it is the same when every item
    // would be skipped.
    return Success;
}
