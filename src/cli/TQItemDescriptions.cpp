// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQItemDescriptions.h"

#include <algorithm>

#include <QFileInfo>
#include <QJsonArray>

#include "core/TQTerminalText.h"
#include "engine/TQLoginReportTexts.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginItem.h"
#include "model/DBNetworkConditionData.h"
#include "model/DBPowerConditionData.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBSessionConditionData.h"
#include "model/DBStartupCondition.h"
#include "system/desktopentry/TQDesktopEntry.h"

namespace {

// Describes items and conditions in two parallel forms: fixed words and raw values for JSON, and
// translated text for people, with names and paths passed through TQTerminalText::visible.
// itemLine and itemDetails assemble the smaller texts for mode, conditions, waits and launch
// settings, while itemObject and conditionObject build the JSON side. Results are computed from
// the model objects passed in, and nothing is kept between calls. Conditions and schedules come
// from unordered sets, so this helper puts them in order of their sort index before they are
// shown.
template<typename T>
QList<T*> sortedBySortIndex(const QSet<T*>& set) {
    QList<T*> list(set.cbegin(), set.cend());
    std::sort(list.begin(), list.end(), [](T* a, T* b) { return a->sortIndexValue() < b->sortIndexValue(); });
    return list;
}

QString timeText(const QDateTime& time) {
    // An invalid time still takes five characters, so a schedule with no start reads like
    // "--:---12:30" and not as a gap.
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QStringLiteral("--:--");
}

} // namespace

// The fixed word for JSON, never translated, so that scripts can rely on it. A value that is
// neither hidden nor disabled counts as shown, and modeText must agree with that.
QString TQItemDescriptions::modeName(qint32 mode) {
    switch (mode) {
    case TQStartupModeHide:
        return QStringLiteral("hidden");
    case TQStartupModeDisabled:
        return QStringLiteral("disabled");
    default:
        return QStringLiteral("shown");
    }
}

// The translated counterpart of modeName, for lines people read; a new mode needs a case in both.
QString TQItemDescriptions::modeText(qint32 mode) {
    switch (mode) {
    case TQStartupModeHide:
        return tr("hidden");
    case TQStartupModeDisabled:
        return tr("disabled");
    default:
        return tr("shown");
    }
}

QString TQItemDescriptions::kindName(TQLoginItemType type) {
    switch (type) {
    case TQLoginItemTypeApplication:
        return QStringLiteral("application");
    case TQLoginItemTypeDocument:
        return QStringLiteral("document");
    // Unknown leaves the switch and shares the return below with values outside the enum. Without
    // a default, a compiler can point out a kind that was added but not handled here.
    case TQLoginItemTypeUnknown:
        break;
    }
    return QStringLiteral("unknown");
}

// The translated counterpart of kindName, with the same cases.
QString TQItemDescriptions::kindText(TQLoginItemType type) {
    switch (type) {
    case TQLoginItemTypeApplication:
        return tr("application");
    case TQLoginItemTypeDocument:
        return tr("document");
    case TQLoginItemTypeUnknown:
        break;
    }
    return tr("unknown");
}

QList<DBStartupCondition*> TQItemDescriptions::conditionsOfItem(const DBLoginItem* item) {
    return sortedBySortIndex(item->startupConditions());
}

// The names are returned as stored, which suits JSON; itemLine makes them visible for the terminal
// itself.
QStringList TQItemDescriptions::conditionNames(const DBLoginItem* item) {
    QStringList names;
    for (const DBStartupCondition* condition : conditionsOfItem(item))
        names.append(condition->displayName());
    return names;
}

// The item for JSON. Strings go in unaltered, unlike in itemLine, because JSON escapes what needs
// it. The position is passed in, as the caller knows the list, and it counts from 1.
QJsonObject TQItemDescriptions::itemObject(DBLoginItem* item, int position) {
    return {{QStringLiteral("position"), position},
            {QStringLiteral("name"), item->niceDisplayName()},
            {QStringLiteral("path"), item->fullPath()},
            {QStringLiteral("kind"), kindName(item->itemType())},
            {QStringLiteral("mode"), modeName(item->startupModeValue())},
            {QStringLiteral("conditions"), QJsonArray::fromStringList(conditionNames(item))},
            {QStringLiteral("missing"), item->isMissing()},
            {QStringLiteral("delay"), item->delaySeconds()},
            {QStringLiteral("waits"), QJsonArray::fromStringList(waitNames(item))},
            {QStringLiteral("waitLimit"), item->waitLimitSeconds()},
            {QStringLiteral("arguments"), QJsonArray::fromStringList(item->extraArguments())},
            {QStringLiteral("environment"), environmentObject(item)},
            {QStringLiteral("workingFolder"), item->workingFolder()}};
}

QJsonObject TQItemDescriptions::environmentObject(const DBLoginItem* item) {
    QJsonObject variables;
    for (const QString& variable : item->extraEnvironment()) {
        // Dereferenced without a test, so each stored variable must be a valid NAME=value;
        // DBLoginItem::environmentPair gives nothing for other text.
        const auto [name, value] = *DBLoginItem::environmentPair(variable);
        // insert replaces an existing key, so if a name occurs twice the later value is the one
        // shown.
        variables.insert(name, value);
    }
    return variables;
}

// What the item is started with, as one text: arguments, then each variable, then the folder.
// Parts that are not set are left out, and with none set the result is empty, which itemLine takes
// as nothing to add.
QString TQItemDescriptions::launchText(const DBLoginItem* item) {
    QStringList parts;
    // The arguments are joined back into one quoted line, so an argument with a space in it can be
    // told from two arguments.
    if (const QStringList arguments = item->extraArguments(); !arguments.isEmpty())
        parts.append(tr("with: %1").arg(TQTerminalText::visible(TQDesktopEntry::execLine(arguments))));
    for (const QString& variable : item->extraEnvironment())
        parts.append(tr("env: %1").arg(TQTerminalText::visible(variable)));
    if (!item->workingFolder().isEmpty())
        parts.append(tr("in: %1").arg(TQTerminalText::visible(item->workingFolder())));
    return parts.join(QStringLiteral(", "));
}

bool TQItemDescriptions::isWorkingFolderMissing(const DBLoginItem* item) {
    // An item with no folder set is not missing one. isDir is false both for a path that does not
    // exist and for one that is a file.
    return !item->workingFolder().isEmpty() && !QFileInfo(item->workingFolder()).isDir();
}

// The words match those that --wait takes, so they are not translated; waitsText is the form for
// people.
QStringList TQItemDescriptions::waitNames(const DBLoginItem* item) {
    QStringList names;
    if (item->waitsFor(TQItemWaitTray))
        names.append(QStringLiteral("tray"));
    if (item->waitsFor(TQItemWaitNetwork))
        names.append(QStringLiteral("network"));
    return names;
}

QString TQItemDescriptions::waitsText(const DBLoginItem* item) {
    QStringList parts;
    // A delay of 0 means no wait and is not mentioned.
    if (item->delaySeconds() > 0)
        parts.append(tr("waits %n s", nullptr, item->delaySeconds()));
    QStringList needs;
    if (item->waitsFor(TQItemWaitTray))
        needs.append(tr("the tray"));
    if (item->waitsFor(TQItemWaitNetwork))
        needs.append(tr("the network"));
    // The limit applies to waits for the tray or network and is shown only with them. A delay of 5
    // and a wait for the network of at most 30 give "waits 5 s, waits for the network (at most 30
    // s)". tr fills in %n itself, which leaves %1 for the joined needs.
    if (!needs.isEmpty())
        parts.append(tr("waits for %1 (at most %n s)", nullptr, item->waitLimitSeconds())
                         .arg(needs.join(tr(" and "))));
    return parts.join(QStringLiteral(", "));
}

// The name as the terminal shows it. Column widths must be measured on this form, since making a
// name visible may change its length.
QString TQItemDescriptions::visibleName(const DBLoginItem* item) {
    return TQTerminalText::visible(item->niceDisplayName());
}

int TQItemDescriptions::nameWidth(const QList<DBLoginItem*>& items) {
    return nameWidth(visibleNames(items));
}

// Lets a caller make the names once, measure them with nameWidth and pass them on to itemLine,
// instead of working each out twice.
QStringList TQItemDescriptions::visibleNames(const QList<DBLoginItem*>& items) {
    QStringList names;
    names.reserve(items.size());
    for (const DBLoginItem* item : items)
        names.append(visibleName(item));
    return names;
}

int TQItemDescriptions::nameWidth(const QStringList& names) {
    qsizetype width = 0;
    for (const QString& name : names)
        width = std::max(width, name.size());
    // The cap keeps one very long name from pushing the columns far to the right in each line.
    // Names of 4, 12 and 55 characters give 40; an empty list gives 0.
    return static_cast<int>(std::min<qsizetype>(width, 40));
}

// For callers without a prepared name; the other overload does the work.
QString TQItemDescriptions::itemLine(DBLoginItem* item, int position, int nameWidth) {
    return itemLine(item, position, nameWidth, visibleName(item));
}

QString TQItemDescriptions::itemLine(DBLoginItem* item, int position, int nameWidth, const QString& name) {
    // The width comes from the translated words, whose lengths differ by language. In English the
    // longest is "disabled", so the column takes 8 characters.
    const int modeWidth =
        static_cast<int>(std::max({modeText(TQStartupModeShow).size(), modeText(TQStartupModeHide).size(),
                                   modeText(TQStartupModeDisabled).size()}));
    // A negative width pads on the right and never cuts, so a name longer than nameWidth shifts
    // the rest of its own line. Position 7, "Mail" and width 6 begin the line with two spaces,
    // "7", two spaces, "Mail" and four spaces before the mode.
    QString line = QStringLiteral("%1  %2  %3")
                       .arg(position, 3)
                       .arg(name, -nameWidth)
                       .arg(modeText(item->startupModeValue()), -modeWidth);
    const QStringList conditions = conditionNames(item);
    // From here on parts are added only when they have something to say, each set off by two
    // spaces, so a plain item ends after its mode.
    if (!conditions.isEmpty())
        line += QStringLiteral("  ") +
                tr("if: %1").arg(TQTerminalText::visible(conditions.join(QStringLiteral(", "))));
    if (const QString waits = waitsText(item); !waits.isEmpty())
        line += QStringLiteral("  ") + waits;
    if (const QString launch = launchText(item); !launch.isEmpty())
        line += QStringLiteral("  ") + launch;
    if (item->isMissing())
        line += QStringLiteral("  ") + tr("missing: %1").arg(TQTerminalText::visible(item->fullPath()));
    // When nothing follows the mode, its padding would be left at the end of the line: "shown" in
    // a column of 8 leaves three spaces to remove.
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

// The indent of 5 is the three characters of the position plus the two spaces after it in
// itemLine, so the two must change together. A name width of 0 leaves the name unpadded, as there
// is no column to line up with.
QString TQItemDescriptions::itemDetails(DBLoginItem* item, int position) {
    // Beneath the name, as the list's columns place it.
    const QString indent(5, QLatin1Char(' '));
    return itemLine(item, position, 0) + QLatin1Char('\n') + indent +
           tr("path: %1").arg(TQTerminalText::visible(item->fullPath())) + QLatin1Char('\n') + indent +
           tr("kind: %1").arg(kindText(item->itemType()));
}

QString TQItemDescriptions::disabledNote() {
    return tr("Dawnly is disabled: it opens no item at login until you enable it (\"dawnly enable\").");
}

QString TQItemDescriptions::refusalCode(TQExecutionRefusal::Reason reason, bool missing) {
    return TQExecutionRefusal::code(reason, missing);
}

// The condition's name was typed by a user, so it is made visible before it goes into the text
// that the login report shares.
QString TQItemDescriptions::refusalText(const TQExecutionRefusal& refusal, bool missing) {
    return TQLoginReportTexts::refusalText(refusal.reason, TQTerminalText::visible(refusal.conditionName),
                                           missing);
}

// The modifier keys by the names a Linux keyboard gives them; an unknown combination reads as Alt, as the
// keyboard check treats it.
QString TQItemDescriptions::keyName(qint32 combination) {
    // Indexed directly by the combination's number, so the order must follow the
    // TQHotkeyCombination values from Control to Super.
    static const char* const names[] = {"Ctrl", "Alt", "Shift", "Super"};
    // The range is tested before the array is read, which keeps the index inside its four entries.
    if (combination < TQHotkeyCombinationControl || combination > TQHotkeyCombinationSuper)
        combination = TQHotkeyCombinationAlt;
    return QString::fromLatin1(names[combination]);
}

// The fixed word for JSON; a type not listed gives "unknown" instead of failing.
QString TQItemDescriptions::conditionTypeName(const DBStartupCondition* condition) {
    switch (condition->conditionTypeValue()) {
    case TQConditionTypeScheduled:
        return QStringLiteral("schedule");
    case TQConditionTypeHotkey:
        return QStringLiteral("key");
    case TQConditionTypePower:
        return QStringLiteral("power");
    case TQConditionTypeNetwork:
        return QStringLiteral("network");
    case TQConditionTypeSession:
        return QStringLiteral("session");
    default:
        return QStringLiteral("unknown");
    }
}

// One schedule as days and a span of time, such as the day name followed by "08:00-12:30".
QString TQItemDescriptions::scheduleText(const DBScheduledConditionData* schedule) {
    return QStringLiteral("%1 %2-%3")
        .arg(DBScheduledConditionData::dayName(schedule->scheduleDayValue()),
             timeText(schedule->scheduleFromTime()), timeText(schedule->scheduleToTime()));
}

// The rule of a power, network or session condition. It is empty for other types and also when the
// data object for the type is absent; ruleTexts takes empty as a sign to look further.
QString TQItemDescriptions::sessionRuleText(const DBStartupCondition* condition) {
    switch (condition->conditionTypeValue()) {
    case TQConditionTypePower:
        if (const DBPowerConditionData* power = condition->power())
            return power->powerSourceValue() == TQPowerSourceBattery ? tr("on battery")
                                                                     : tr("on mains power");
        break;
    case TQConditionTypeNetwork:
        // Several network names are joined as alternatives, so "Home" and "Office" read "on the
        // Wi-Fi network Home or Office". Any rule other than named networks reads as online.
        if (const DBNetworkConditionData* network = condition->network())
            return network->networkRuleValue() == TQNetworkRuleNamedNetworks
                       ? tr("on the Wi-Fi network %1")
                             .arg(TQTerminalText::visible(network->networkNameList().join(tr(" or "))))
                       : tr("online");
        break;
    case TQConditionTypeSession:
        if (const DBSessionConditionData* session = condition->session()) {
            const qint32 kind = session->sessionTypeValue();
            // A kind that is neither X11 nor Wayland adds no words, so the desktop can stand on
            // its own.
            const QString kindText = kind == TQSessionKindX11       ? tr("in an X11 session")
                                     : kind == TQSessionKindWayland ? tr("in a Wayland session")
                                                                    : QString();
            const QString desktop =
                session->desktopName().isEmpty()
                    ? QString()
                    : tr("on the desktop %1").arg(TQTerminalText::visible(session->desktopName()));
            QStringList parts;
            // Skipping empty parts avoids stray spaces: kind and desktop together read "in a
            // Wayland session on the desktop GNOME", one alone reads by itself, and neither gives
            // an empty text.
            for (const QString& part : {kindText, desktop}) {
                if (!part.isEmpty())
                    parts.append(part);
            }
            return parts.join(u' ');
        }
        break;
    default:
        break;
    }
    return {};
}

QStringList TQItemDescriptions::ruleTexts(const DBStartupCondition* condition) {
    QStringList rules;
    // These types have a single rule, so a text found here is the whole answer. Schedules and keys
    // give an empty text and go on below.
    if (const QString text = sessionRuleText(condition); !text.isEmpty())
        return {text};
    // A schedule condition has one text for each of its schedules, in order. Otherwise the
    // presence of key data decides, not the type, so a condition with no data at all ends with an
    // empty list.
    if (condition->conditionTypeValue() == TQConditionTypeScheduled) {
        for (const DBScheduledConditionData* schedule : sortedBySortIndex(condition->schedules()))
            rules.append(scheduleText(schedule));
    } else if (const DBHotkeyConditionData* hotkey = condition->hotkey()) {
        const QString key = keyName(hotkey->hotkeyCombinationValue());
        rules.append(hotkey->hotkeyStatusValue() == TQHotkeyStatusPressed ? tr("%1 held").arg(key)
                                                                          : tr("%1 not held").arg(key));
    }
    return rules;
}

// The JSON counterpart of ruleTexts, with rules as objects whose keys depend on the type. Names
// are put in raw here, not made visible for a terminal.
QJsonObject TQItemDescriptions::conditionObject(const DBStartupCondition* condition) {
    QJsonObject object{{QStringLiteral("name"), condition->displayName()},
                       {QStringLiteral("type"), conditionTypeName(condition)}};
    QJsonArray rules;
    if (condition->conditionTypeValue() == TQConditionTypeScheduled) {
        for (const DBScheduledConditionData* schedule : sortedBySortIndex(condition->schedules()))
            rules.append(QJsonObject{
                {QStringLiteral("days"), DBScheduledConditionData::dayName(schedule->scheduleDayValue())},
                {QStringLiteral("from"), timeText(schedule->scheduleFromTime())},
                {QStringLiteral("to"), timeText(schedule->scheduleToTime())}});
    } else if (condition->conditionTypeValue() == TQConditionTypePower && condition->power()) {
        // Each of these branches also requires its data object, because the code inside
        // dereferences it. If the data is absent the chain moves on to the key test, and rules may
        // stay empty.
        rules.append(QJsonObject{{QStringLiteral("power"),
                                  DBPowerConditionData::sourceName(condition->power()->powerSourceValue())}});
    } else if (condition->conditionTypeValue() == TQConditionTypeNetwork && condition->network()) {
        const DBNetworkConditionData* network = condition->network();
        // Either a list of names or "online": true is written, never both, so the key that is
        // present tells the kind of rule.
        rules.append(network->networkRuleValue() == TQNetworkRuleNamedNetworks
                         ? QJsonObject{{QStringLiteral("networks"),
                                        QJsonArray::fromStringList(network->networkNameList())}}
                         : QJsonObject{{QStringLiteral("online"), true}});
    } else if (condition->conditionTypeValue() == TQConditionTypeSession && condition->session()) {
        const DBSessionConditionData* session = condition->session();
        // Both fields are written even when the desktop name is empty, while sessionRuleText
        // leaves an empty part out.
        rules.append(QJsonObject{
            {QStringLiteral("session"), DBSessionConditionData::kindName(session->sessionTypeValue())},
            {QStringLiteral("desktop"), session->desktopName()}});
    } else if (const DBHotkeyConditionData* hotkey = condition->hotkey()) {
        rules.append(
            QJsonObject{{QStringLiteral("key"), keyName(hotkey->hotkeyCombinationValue())},
                        {QStringLiteral("held"), hotkey->hotkeyStatusValue() == TQHotkeyStatusPressed}});
    }
    // Inserted even when empty, so a reader can count on the key being there.
    object.insert(QStringLiteral("rules"), rules);
    return object;
}
