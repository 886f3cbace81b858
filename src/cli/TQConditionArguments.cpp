// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQConditionArguments.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include "model/DBScheduledConditionData.h"
#include "model/TQModelTypes.h"

namespace {

// Turns the rule options of a command line into rule values and names the mistakes in them.
// joinScheduleValues() has to rewrite the raw arguments before the parser sees them, and
// addOptions() declares what the parser accepts. usageError() then checks the parsed options, and
// only after it returns empty should sessionRule(), scheduleRules(), keyOf() and statusOf() be
// called: they report nothing and fall back to a default or skip a value they cannot read. No
// state is kept between calls; each one reads the parser again.
const QString TimeFormat = QStringLiteral("HH:mm");

} // namespace

// --schedule is declared with a single value although its description shows three words;
// joinScheduleValues() packs the three into that one value.
void TQConditionArguments::addOptions(QCommandLineParser& parser) {
    parser.addOption(
        {Schedule,
         tr("A rule: the days (mon … sun, mon-fri, sat-sun or every-day) and the window, e.g. "
            "\"--schedule mon-fri 09:00 17:00\"; repeat for several rules, any of which allows."),
         tr("days from to")});
    parser.addOption({Key, tr("A key condition on a modifier key: ctrl, alt, shift or super."), tr("key")});
    parser.addOption({Held, tr("The key must be held (the default).")});
    parser.addOption({NotHeld, tr("The key must not be held.")});
    parser.addOption({Power, tr("A power condition: on mains power or on battery."), tr("source")});
    parser.addOption(
        {Network,
         tr("A network condition: online, or connected to the Wi-Fi network of this name; repeat "
            "for several networks, any of which allows."),
         tr("online|name")});
    parser.addOption({Session, tr("A session condition: an x11 or a wayland session."), tr("kind")});
    parser.addOption({Desktop,
                      tr("With --session, or alone: the desktop XDG_CURRENT_DESKTOP must name, e.g. KDE."),
                      tr("name")});
}

// The parser gives an option one value, so in "--schedule mon-fri 09:00 17:00" the two times would
// end up as positional arguments. The four arguments become the single "--schedule=mon-fri 09:00
// 17:00"; all others pass through in their order.
QStringList TQConditionArguments::joinScheduleValues(const QStringList& arguments) {
    QStringList joined;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // A value given as one argument ("mon-fri 09:00 17:00") is taken as it is.
        if (arguments.at(i) != QLatin1String("--schedule") ||
            arguments.value(i + 1).contains(QLatin1Char(' '))) {
            joined.append(arguments.at(i));
            continue;
        }
        // Fewer than three values are joined all the same, so the rule's own check names the mistake.
        QStringList values;
        // Stops at the next word that starts with "--", so "--schedule mon --force" yields
        // "--schedule=mon" and --force stays an option. The inner ++i consumes the words taken, so
        // the outer loop does not add them a second time.
        while (values.size() < 3 && i + 1 < arguments.size() &&
               !arguments.at(i + 1).startsWith(QLatin1String("--")))
            values.append(arguments.at(++i));
        // With no values left this gives "--schedule=", an empty value that scheduleRule() refuses
        // because it does not hold three words.
        joined.append(QStringLiteral("--schedule=") + values.join(QLatin1Char(' ')));
    }
    return joined;
}

// --held and --not-held count although they make no rule alone, so that a caller which takes no
// rules refuses them too.
bool TQConditionArguments::hasRules(const QCommandLineParser& parser) {
    return parser.isSet(Schedule) || parser.isSet(Key) || parser.isSet(Held) || parser.isSet(NotHeld) ||
           isSessionRule(parser);
}

// Separates the rules that sessionRule() builds from the schedule and key rules. --desktop counts
// without --session, since it can stand alone.
bool TQConditionArguments::isSessionRule(const QCommandLineParser& parser) {
    return parser.isSet(Power) || parser.isSet(Network) || parser.isSet(Session) || parser.isSet(Desktop);
}

namespace {

// Expects isSessionRule() to be true. The mix of kinds is checked first, so the later checks deal
// with the values of one kind only; an empty result means no mistake.
QString sessionRuleError(const QCommandLineParser& parser) {
    using A = TQConditionArguments;
    // --session and --desktop describe one rule and count once: "--session x11 --desktop KDE"
    // gives 1, while "--power battery --desktop KDE" gives 2 and is refused.
    const int kinds = int(parser.isSet(A::Power)) + int(parser.isSet(A::Network)) +
                      int(parser.isSet(A::Session) || parser.isSet(A::Desktop));
    if (kinds > 1 || parser.isSet(A::Schedule) || parser.isSet(A::Key) || parser.isSet(A::Held) ||
        parser.isSet(A::NotHeld))
        return TQConditionArguments::tr(
            "Give one kind of rule: --schedule, --key, --power, --network or --session.");
    if (parser.isSet(A::Power)) {
        const QString value = parser.value(A::Power).toLower();
        // value() returns the last of several values, so the count is checked as well; otherwise
        // "--power solar --power mains" would pass.
        if (parser.values(A::Power).size() > 1 ||
            (value != QLatin1String("mains") && value != QLatin1String("battery")))
            return TQConditionArguments::tr("Give one --power: mains or battery.");
    }
    const QStringList networks = parser.values(A::Network);
    // "online" in any letter case is the keyword, as in sessionRule(), so it cannot be one name
    // among several.
    if (networks.contains(QStringLiteral("online"), Qt::CaseInsensitive) && networks.size() > 1)
        return TQConditionArguments::tr(
            "--network online stands alone; the names of Wi-Fi networks go without it.");
    for (const QString& name : networks) {
        // Trimming serves the test only; sessionRule() passes the names on as they were typed,
        // outer spaces included.
        if (name.trimmed().isEmpty() || name.contains(QLatin1Char('\n')))
            return TQConditionArguments::tr("A Wi-Fi network's name cannot be empty or span lines.");
    }
    // Checked only when given: with --desktop alone the value is empty and would be refused here.
    if (parser.isSet(A::Session)) {
        const QString value = parser.value(A::Session).toLower();
        if (parser.values(A::Session).size() > 1 ||
            (value != QLatin1String("x11") && value != QLatin1String("wayland")))
            return TQConditionArguments::tr("Give one --session: x11 or wayland.");
    }
    if (parser.values(A::Desktop).size() > 1 ||
        (parser.isSet(A::Desktop) && parser.value(A::Desktop).trimmed().isEmpty()))
        return TQConditionArguments::tr("Give one --desktop name, e.g. KDE or GNOME.");
    return {};
}

} // namespace

// Call only when isSessionRule() holds and usageError() found nothing. The last branch takes
// whatever is neither power nor network as a session rule, and unknown words are not reported.
TQSessionRule TQConditionArguments::sessionRule(const QCommandLineParser& parser) {
    TQSessionRule rule;
    if (parser.isSet(Power)) {
        rule.type = TQConditionTypePower;
        // Anything but "battery" becomes mains, which is right only because sessionRuleError() has
        // let no third word through.
        rule.powerSource = parser.value(Power).toLower() == QLatin1String("battery") ? TQPowerSourceBattery
                                                                                     : TQPowerSourceMains;
    } else if (parser.isSet(Network)) {
        rule.type = TQConditionTypeNetwork;
        const QStringList names = parser.values(Network);
        const bool online = names.size() == 1 && names.first().toLower() == QLatin1String("online");
        rule.networkRule = online ? TQNetworkRuleOnline : TQNetworkRuleNamedNetworks;
        // For "online" the names keep their initial value, so the keyword is not stored as the
        // name of a network.
        if (!online)
            rule.networkNames = names;
    } else {
        rule.type = TQConditionTypeSession;
        const QString kind = parser.value(Session).toLower();
        // Without --session the word is empty and the kind is TQSessionKindAny, so "--desktop KDE"
        // alone asks for that desktop in either kind of session.
        rule.sessionKind = kind == QLatin1String("x11")       ? TQSessionKindX11
                           : kind == QLatin1String("wayland") ? TQSessionKindWayland
                                                              : TQSessionKindAny;
        rule.desktopName = parser.value(Desktop).trimmed();
    }
    return rule;
}

// Power, network and session rules are settled first, including their mix with other options.
// Below that point only --schedule, --key, --held and --not-held can be set.
QString TQConditionArguments::usageError(const QCommandLineParser& parser) {
    if (isSessionRule(parser))
        return sessionRuleError(parser);
    // Equal means both or neither, and both are mistakes. --held alone also ends here, so the
    // check for it further down is reached only with --schedule.
    if (parser.isSet(Schedule) == parser.isSet(Key))
        return tr("Give either --schedule rules or one --key.");
    if (parser.isSet(Key)) {
        if (parser.values(Key).size() > 1)
            return tr("A key condition has one key.");
        if (!key(parser.value(Key)))
            return tr("\"%1\" is not a modifier key; use ctrl, alt, shift or super.").arg(parser.value(Key));
        if (parser.isSet(Held) && parser.isSet(NotHeld))
            return tr("Options --held, --not-held cannot be combined.");
        return {};
    }
    if (parser.isSet(Held) || parser.isSet(NotHeld))
        return tr("--held and --not-held go with --key.");
    // Each rule is parsed just for its error and the first mistake is returned; scheduleRules()
    // parses the same values again to build the list.
    for (const QString& value : parser.values(Schedule)) {
        QString error;
        if (!scheduleRule(value, &error))
            return error;
    }
    return {};
}

// "mon-sun" is a second spelling of every day. Other words are compared, in lower case, with
// dayName() for each number from Monday to every day, so a name matches only if dayName() gives it
// in lower case, and a new day value has to lie within that range.
std::optional<qint32> TQConditionArguments::day(const QString& word) {
    const QString lower = word.toLower();
    if (lower == QLatin1String("mon-sun"))
        return TQScheduleDayEveryDay;
    for (qint32 day = TQScheduleDayMonday; day <= TQScheduleDayEveryDay; ++day) {
        if (DBScheduledConditionData::dayName(day) == lower)
            return day;
    }
    return std::nullopt;
}

// The pattern limits hours to 0-23 and minutes to two digits, 00-59, so the numbers captured
// always make a valid QTime. "9:05" is accepted as 09:05; "24:00" and "9:5" are not.
std::optional<QTime> TQConditionArguments::time(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^([01]?[0-9]|2[0-3]):([0-5][0-9])$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QTime(match.captured(1).toInt(), match.captured(2).toInt());
}

// The constants do not carry the names of the words: alt is TQHotkeyCombinationOption and super is
// TQHotkeyCombinationCommand. "control" is accepted beside "ctrl".
std::optional<qint32> TQConditionArguments::key(const QString& word) {
    const QString lower = word.toLower();
    if (lower == QLatin1String("ctrl") || lower == QLatin1String("control"))
        return TQHotkeyCombinationControl;
    if (lower == QLatin1String("alt"))
        return TQHotkeyCombinationOption;
    if (lower == QLatin1String("shift"))
        return TQHotkeyCombinationShift;
    if (lower == QLatin1String("super"))
        return TQHotkeyCombinationCommand;
    return std::nullopt;
}

// `error` must not be null; it is written only when no rule is returned.
std::optional<TQScheduleRule> TQConditionArguments::scheduleRule(const QString& value, QString* error) {
    // simplified() trims the ends and folds runs of white space, so extra spaces within one quoted
    // value do not change the word count.
    const QStringList words = value.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() != 3) {
        *error = tr("--schedule takes three values, the days, the start and the end: \"--schedule mon-fri "
                    "09:00 17:00\".");
        return std::nullopt;
    }
    // All three words are read before the first check, so the message names the leftmost bad one:
    // "mon 25:00 99:00" complains of "25:00". Equal times pass, as only a start later than the end
    // is refused.
    const std::optional<qint32> days = day(words.at(0));
    const std::optional<QTime> from = time(words.at(1));
    const std::optional<QTime> to = time(words.at(2));
    if (!days)
        *error = tr("\"%1\" is not a day; use mon, tue, wed, thu, fri, sat, sun, or mon-fri, sat-sun or "
                    "every-day for several.")
                     .arg(words.at(0));
    else if (!from || !to)
        *error = tr("\"%1\" is not a time; write it as HH:MM, e.g. 09:00.").arg(words.at(from ? 2 : 1));
    // A window never wraps past midnight, so one that ends before it starts would never allow.
    else if (*from > *to)
        *error = tr("The rule from %1 to %2 ends before it starts; split a night into two rules, e.g. "
                    "\"22:00 23:59\" and \"00:00 06:00\".")
                     .arg(from->toString(TimeFormat), to->toString(TimeFormat));
    else
        return TQScheduleRule{*days, *from, *to};
    return std::nullopt;
}

// A value that cannot be read is left out without a word, so usageError() has to run first or the
// condition would get fewer rules than were typed.
QList<TQScheduleRule> TQConditionArguments::scheduleRules(const QCommandLineParser& parser) {
    QList<TQScheduleRule> rules;
    QString error;
    for (const QString& value : parser.values(Schedule)) {
        if (const std::optional<TQScheduleRule> rule = scheduleRule(value, &error))
            rules.append(*rule);
    }
    return rules;
}

// The fallback to alt matters only for a missing or unknown key, which usageError() refuses
// beforehand.
qint32 TQConditionArguments::keyOf(const QCommandLineParser& parser) {
    return key(parser.value(Key)).value_or(TQHotkeyCombinationOption);
}

// --held is not looked at, since held is also the result when neither option is given.
qint32 TQConditionArguments::statusOf(const QCommandLineParser& parser) {
    return parser.isSet(NotHeld) ? TQHotkeyStatusNotPressed : TQHotkeyStatusPressed;
}
