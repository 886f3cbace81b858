// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQSetupDocument.h"

#include <cmath>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include "cli/TQConditionArguments.h"
#include "cli/TQItemDescriptions.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "model/DBLoginItem.h"
#include "model/DBPowerConditionData.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBSessionConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQStartupConditionsController.h"

namespace {

// Bounds no setup of a person comes near; a document beyond them is refused, not read on.
constexpr qsizetype MaxDepth = 8;
// Applies to "items" and to "ignored" separately, so both together may hold 4000 entries.
constexpr qsizetype MaxItems = 2000;
constexpr qsizetype MaxConditions = 500;
// Counted for each condition, not over the whole document.
constexpr qsizetype MaxRules = 200;
// Limits each list that words() reads, and also the number of variables in one item's environment.
constexpr qsizetype MaxWords = 500;
// Counted in UTF-16 units, as QString::size() does. It also cuts names and types taken from the
// document before some messages quote them.
constexpr qsizetype MaxNameLength = 1024;
constexpr qsizetype MaxPathLength = 4096;
// For a single text of a list, or for a whole NAME=value setting.
constexpr qsizetype MaxValueLength = 32768;

// The position is the stored value: "shown" gives 0, "hidden" 1 and "disabled" 2. Reordering the
// list would change what the documents' words mean.
const QStringList ModeNames{QStringLiteral("shown"), QStringLiteral("hidden"), QStringLiteral("disabled")};

// How deeply arrays and objects nest in `bytes`, counted before the parser sees them.
qsizetype nestingDepth(const QByteArray& bytes) {
    qsizetype depth = 0;
    qsizetype deepest = 0;
    bool inString = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (inString) {
            // The character after a backslash is passed over, so the escaped quote in "a\"[" does
            // not end the string and the bracket after it is not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Raised first and compared then: {"a":[1]} reaches 1 at the brace and 2 at the
            // bracket, so the result is 2.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // The kinds of bracket are not matched here: "[}" counts back to 0 and is left for the
            // parser to refuse.
            --depth;
        }
    }
    return deepest;
}

// Covers tab and line breaks too, so a text that passes stays on one line.
bool hasControlCharacter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Reads one document while it is well formed; the first mistake is kept, with where it is.
class Reader {
public:
    // The reader's only state; empty means that nothing has failed, so every reason given to
    // fail() must have some text.
    QString error;

    bool failed() const { return !error.isEmpty(); }
    // Later calls change nothing, so the methods below may read on after a mistake and the message
    // still names the first one, as in: item 3: "path" must be a path.
    void fail(const QString& where, const QString& what) {
        if (error.isEmpty())
            error = where.isEmpty() ? what : TQSetupDocument::tr("%1: %2").arg(where, what);
    }

    // A name or a line of text: no control character, not too long.
    QString text(const QJsonObject& object, const QString& key, const QString& where, bool required) {
        // Undefined means that the key is missing. A JSON null is a value of its own and is
        // refused as not being text.
        const QJsonValue value = object.value(key);
        if (value.isUndefined() && !required)
            return {};
        if (!value.isString()) {
            fail(where, TQSetupDocument::tr("\"%1\" must be text").arg(key));
            return {};
        }
        const QString result = value.toString();
        if (hasControlCharacter(result) || result.size() > MaxNameLength)
            fail(where, TQSetupDocument::tr("\"%1\" holds control characters or is too long").arg(key));
        // Returned even when it was just refused: callers must go by failed(), not by the result.
        return result;
    }

    // A full path or "~/…", with no ".." in it; empty when not required and not given.
    QString path(const QJsonObject& object, const QString& key, const QString& where, bool required) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() && !required)
            return {};
        const QString portable = value.toString();
        // An empty text is a mistake only where a path is required. Elsewhere it counts as not
        // given, which is how itemObject() writes an item without a working folder.
        if (!value.isString() || portable.isEmpty()) {
            if (required || !value.isString())
                fail(where, TQSetupDocument::tr("\"%1\" must be a path").arg(key));
            return {};
        }
        if (hasControlCharacter(portable) || portable.size() > MaxPathLength) {
            fail(where,
                 TQSetupDocument::tr("the path \"%1\" holds control characters or is too long").arg(key));
            return {};
        }
        // The home folder is put in first, so that "~/bin/x" passes the test for a full path.
        // "~other/x" is left as it is and refused there.
        const QString local = TQSetupDocument::localPath(portable);
        if (!QDir::isAbsolutePath(local)) {
            fail(where,
                 TQSetupDocument::tr("the path %1 is neither a full path nor one under ~/").arg(portable));
            return {};
        }
        // Compared by whole segments: "/a/../b" is refused while "/a/..b" passes. It has to come
        // before cleanPath(), which would resolve the ".." and leave nothing to find.
        if (local.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
            fail(where,
                 TQSetupDocument::tr("the path %1 climbs out of its folder with \"..\"").arg(portable));
            return {};
        }
        // "/opt//x" and "/opt/./x" both become "/opt/x", so repeatedName() can find the same item
        // by comparing strings.
        return QDir::cleanPath(local);
    }

    // Strings kept exactly, any character but NUL.
    QStringList words(const QJsonValue& value, const QString& key, const QString& where) {
        if (value.isUndefined())
            return {};
        // A value that is no list turns into an empty array here, so its kind is tested separately
        // below.
        const QJsonArray array = value.toArray();
        if (!value.isArray() || array.size() > MaxWords) {
            fail(where,
                 TQSetupDocument::tr("\"%1\" must be a list of at most %2 texts").arg(key).arg(MaxWords));
            return {};
        }
        QStringList result;
        for (const QJsonValue& word : array) {
            // One bad entry drops the whole list, not just itself. Otherwise the order and any
            // repeated texts are kept, as program arguments need.
            if (!word.isString() || word.toString().contains(QChar(0)) ||
                word.toString().size() > MaxValueLength) {
                fail(where, TQSetupDocument::tr("\"%1\" must hold texts without NUL characters").arg(key));
                return {};
            }
            result.append(word.toString());
        }
        return result;
    }

    // Both bounds are included. `absent` is returned for a missing key and for a refused number
    // alike; only failed() tells them apart.
    qint32 number(const QJsonObject& object, const QString& key, const QString& where, qint32 low,
                  qint32 high, qint32 absent) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return absent;
        // A value that is no number becomes -1 and is refused below by isDouble(), even if a range
        // should include -1. 2.5 is refused because its whole part is 2, while 5.0 counts as 5.
        const double number = value.toDouble(-1);
        // In range before it is made whole: a number beyond an int's range has no int to compare with.
        if (!value.isDouble() || !(number >= low && number <= high) || number != std::trunc(number)) {
            fail(where, TQSetupDocument::tr("\"%1\" must be a whole number from %2 to %3")
                            .arg(key)
                            .arg(low)
                            .arg(high));
            return absent;
        }
        return qint32(number);
    }

    // Reads on through the fields after a mistake and returns a partly filled item. The caller
    // must check failed() before using it.
    TQSetupDocument::Item item(const QJsonValue& value, const QString& where, bool ignored) {
        TQSetupDocument::Item item;
        if (!value.isObject()) {
            fail(where, TQSetupDocument::tr("an item must be an object"));
            return item;
        }
        const QJsonObject object = value.toObject();
        item.path = path(object, QStringLiteral("path"), where, true);
        item.name = text(object, QStringLiteral("name"), where, false);
        // An ignored entry consists of path and name; its other keys are neither read nor refused.
        if (ignored)
            return item;
        const QString mode = object.value(QStringLiteral("mode")).toString(QStringLiteral("shown"));
        // An unknown word gives -1, which the next test turns into the error. Without a "mode" the
        // item is "shown".
        item.mode = qint32(ModeNames.indexOf(mode));
        if (item.mode < 0)
            fail(where, TQSetupDocument::tr("\"mode\" must be shown, hidden or disabled"));
        item.arguments = words(object.value(QStringLiteral("arguments")), QStringLiteral("arguments"), where);
        item.environment = environment(object.value(QStringLiteral("environment")), where);
        item.workingFolder = path(object, QStringLiteral("workingFolder"), where, false);
        item.delay = number(object, QStringLiteral("delay"), where, 0, DBLoginItem::MaxStartupDelay, 0);
        // Assigned only when the key is there, so an item without it keeps the value it was
        // created with. A given 0 is refused, since the range starts at 1.
        if (object.contains(QStringLiteral("waitLimit")))
            item.waitLimit =
                number(object, QStringLiteral("waitLimit"), where, 1, DBLoginItem::MaxWaitLimit, 0);
        // Each word sets one bit, so neither order nor repetition matters: network, tray, tray
        // gives the same value as tray, network.
        for (const QString& wait :
             words(object.value(QStringLiteral("waits")), QStringLiteral("waits"), where)) {
            if (wait == QLatin1String("tray"))
                item.waits |= TQItemWaitTray;
            else if (wait == QLatin1String("network"))
                item.waits |= TQItemWaitNetwork;
            else
                fail(where, TQSetupDocument::tr("\"waits\" holds tray or network, not \"%1\"").arg(wait));
        }
        // Only the names are taken here. Whether the setup has such conditions is checked by
        // repeatedName(), once everything has been read.
        item.conditions =
            words(object.value(QStringLiteral("conditions")), QStringLiteral("conditions"), where);
        return item;
    }

    // Turns the object into NAME=value texts. QJsonObject goes through its keys in sorted order,
    // so the variables come out by name and not as the document lists them.
    QStringList environment(const QJsonValue& value, const QString& where) {
        if (value.isUndefined())
            return {};
        const QJsonObject object = value.toObject();
        if (!value.isObject() || object.size() > MaxWords) {
            fail(where, TQSetupDocument::tr("\"environment\" must be an object of at most %1 variables")
                            .arg(MaxWords));
            return {};
        }
        QStringList variables;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            // {"LANG": "C"} becomes "LANG=C". NUL and length are tested on this joined text, so
            // the limit includes the name and the equals sign. A value that is no text would join
            // as empty, hence its own test.
            const QString setting = it.key() + QLatin1Char('=') + it.value().toString();
            if (!DBLoginItem::isEnvironmentName(it.key()) || !it.value().isString() ||
                setting.contains(QChar(0)) || setting.size() > MaxValueLength) {
                fail(where, TQSetupDocument::tr("the variable \"%1\" is no NAME with a text value")
                                .arg(it.key().left(MaxNameLength)));
                return {};
            }
            variables.append(setting);
        }
        return variables;
    }

    // "type" decides how the rules are read: a schedule takes the whole list, every other type
    // exactly one rule. As with item(), the result counts only while failed() is false.
    TQSetupDocument::Condition condition(const QJsonValue& value, const QString& where) {
        TQSetupDocument::Condition condition;
        // Something that is no object becomes an empty one, and the reading then fails at its
        // missing name.
        const QJsonObject object = value.toObject();
        condition.name = text(object, QStringLiteral("name"), where, true);
        // Blank names are refused, but the name is not trimmed for storing, so "Work" and "Work "
        // are two different conditions.
        if (!failed() && condition.name.trimmed().isEmpty())
            fail(where, TQSetupDocument::tr("a condition needs a name"));
        const QString type = object.value(QStringLiteral("type")).toString();
        const QJsonArray rules = object.value(QStringLiteral("rules")).toArray();
        if (!object.value(QStringLiteral("rules")).isArray() || rules.isEmpty() || rules.size() > MaxRules) {
            fail(where, TQSetupDocument::tr("\"rules\" must list from 1 to %1 rules").arg(MaxRules));
            return condition;
        }
        // Needs the check above: an empty array has no first element to take.
        const QJsonObject first = rules.first().toObject();
        if (type == QLatin1String("schedule")) {
            condition.type = TQConditionTypeScheduled;
            for (const QJsonValue& rule : rules)
                schedule(rule.toObject(), where, &condition);
        } else if (rules.size() != 1) {
            // Tested before the type itself is known to exist, so an unknown type with two rules
            // gets this message and not the one about types.
            fail(where, TQSetupDocument::tr("a %1 condition has one rule").arg(type.left(MaxNameLength)));
        } else if (type == QLatin1String("key")) {
            condition.type = TQConditionTypeHotkey;
            const std::optional<qint32> key =
                TQConditionArguments::key(first.value(QStringLiteral("key")).toString());
            // "held" has no default: a key rule that leaves it out is refused, not read as "not
            // pressed".
            if (!key || !first.value(QStringLiteral("held")).isBool())
                fail(where, TQSetupDocument::tr(
                                "a key rule names Ctrl, Alt, Shift or Super and whether it is held"));
            // The 0 stands in only after the failure recorded above, and read() then refuses the
            // whole setup.
            condition.key = key.value_or(0);
            condition.keyStatus = first.value(QStringLiteral("held")).toBool() ? TQHotkeyStatusPressed
                                                                               : TQHotkeyStatusNotPressed;
        } else {
            sessionRule(type, first, where, &condition);
            // sessionRule() sets the type inside the rule, and it is copied here so that both
            // agree. canonicalCondition() chooses by the condition's type but takes its values
            // from the rule.
            condition.type = condition.rule.type;
        }
        return condition;
    }

    // Adds one rule or records a mistake, never a half-filled rule. The two times are not compared
    // with each other: 22:00 to 06:00 is taken as it stands.
    void schedule(const QJsonObject& rule, const QString& where, TQSetupDocument::Condition* condition) {
        const std::optional<qint32> day =
            TQConditionArguments::day(rule.value(QStringLiteral("days")).toString());
        const std::optional<QTime> from =
            TQConditionArguments::time(rule.value(QStringLiteral("from")).toString());
        const std::optional<QTime> to =
            TQConditionArguments::time(rule.value(QStringLiteral("to")).toString());
        if (!day || !from || !to) {
            fail(where, TQSetupDocument::tr("a schedule rule has \"days\", \"from\" and \"to\" (HH:MM)"));
            return;
        }
        condition->schedules.append({*day, *from, *to});
    }

    // Fills the part of the rule that its type uses. After a mistake a fallback value may remain
    // in it, such as mains for an unknown power source, but the recorded error keeps the setup
    // from being returned.
    void sessionRule(const QString& type, const QJsonObject& rule, const QString& where,
                     TQSetupDocument::Condition* condition) {
        TQSessionRule& value = condition->rule;
        if (type == QLatin1String("power")) {
            value.type = TQConditionTypePower;
            const QString source = rule.value(QStringLiteral("power")).toString();
            if (source != QLatin1String("mains") && source != QLatin1String("battery"))
                fail(where, TQSetupDocument::tr("a power rule is mains or battery"));
            value.powerSource =
                source == QLatin1String("battery") ? TQPowerSourceBattery : TQPowerSourceMains;
        } else if (type == QLatin1String("network")) {
            value.type = TQConditionTypeNetwork;
            // "online": true settles the rule, and any "networks" beside it are not read. With
            // false or without the key, the rule must name networks.
            if (rule.value(QStringLiteral("online")).toBool()) {
                value.networkRule = TQNetworkRuleOnline;
                return;
            }
            value.networkRule = TQNetworkRuleNamedNetworks;
            value.networkNames =
                words(rule.value(QStringLiteral("networks")), QStringLiteral("networks"), where);
            // Stricter than words(), which lets control characters through: here one blank name,
            // or one with a control character, refuses the rule.
            if (value.networkNames.isEmpty() ||
                std::any_of(value.networkNames.cbegin(), value.networkNames.cend(), [](const QString& name) {
                    return name.trimmed().isEmpty() || hasControlCharacter(name);
                }))
                fail(where, TQSetupDocument::tr("a network rule is online or names Wi-Fi networks"));
        } else if (type == QLatin1String("session")) {
            value.type = TQConditionTypeSession;
            // A rule without "session" means any kind, and "desktop" may be missing too, which
            // leaves the name empty.
            const QString kind = rule.value(QStringLiteral("session")).toString(QStringLiteral("any"));
            value.sessionKind = kind == QLatin1String("x11")       ? TQSessionKindX11
                                : kind == QLatin1String("wayland") ? TQSessionKindWayland
                                                                   : TQSessionKindAny;
            if (kind != QLatin1String("x11") && kind != QLatin1String("wayland") &&
                kind != QLatin1String("any"))
                fail(where, TQSetupDocument::tr("a session rule is x11, wayland or any"));
            value.desktopName = text(rule, QStringLiteral("desktop"), where, false);
        } else {
            fail(where, TQSetupDocument::tr("\"type\" is schedule, key, power, network or session"));
        }
    }
};

// Writes a condition that was read back as JSON in one fixed form: keys the reader passed over are
// gone, and optional ones are filled in. A session rule without "desktop", for instance, comes out
// with an empty one. For that reason it works on the parsed fields and not on the document's own
// object.
QJsonObject canonicalCondition(const TQSetupDocument::Condition& condition) {
    QJsonArray rules;
    // Only schedule conditions have entries here, so for every other type the list stays empty
    // until its single rule is added below.
    for (const TQScheduleRule& rule : condition.schedules)
        rules.append(QJsonObject{{QStringLiteral("days"), DBScheduledConditionData::dayName(rule.day)},
                                 {QStringLiteral("from"), rule.from.toString(QStringLiteral("HH:mm"))},
                                 {QStringLiteral("to"), rule.to.toString(QStringLiteral("HH:mm"))}});
    const TQSessionRule& value = condition.rule;
    // Stands unless one of the branches below replaces it. A condition type added later needs its
    // own branch, or it would be written as a schedule without rules.
    QString type = QStringLiteral("schedule");
    if (condition.type == TQConditionTypeHotkey) {
        type = QStringLiteral("key");
        rules.append(QJsonObject{{QStringLiteral("key"), TQItemDescriptions::keyName(condition.key)},
                                 {QStringLiteral("held"), condition.keyStatus == TQHotkeyStatusPressed}});
    } else if (condition.type == TQConditionTypePower) {
        type = QStringLiteral("power");
        rules.append(
            QJsonObject{{QStringLiteral("power"), DBPowerConditionData::sourceName(value.powerSource)}});
    } else if (condition.type == TQConditionTypeNetwork) {
        type = QStringLiteral("network");
        rules.append(
            value.networkRule == TQNetworkRuleNamedNetworks
                ? QJsonObject{{QStringLiteral("networks"), QJsonArray::fromStringList(value.networkNames)}}
                : QJsonObject{{QStringLiteral("online"), true}});
    } else if (condition.type == TQConditionTypeSession) {
        type = QStringLiteral("session");
        rules.append(
            QJsonObject{{QStringLiteral("session"), DBSessionConditionData::kindName(value.sessionKind)},
                        {QStringLiteral("desktop"), value.desktopName}});
    }
    return {{QStringLiteral("name"), condition.name},
            {QStringLiteral("type"), type},
            {QStringLiteral("rules"), rules}};
}

QList<DBLoginItem*> itemsOf(const std::shared_ptr<TQLoginItemsController>& group) {
    return group ? group->items().value_or(QList<DBLoginItem*>()) : QList<DBLoginItem*>();
}

} // namespace

// The reverse of localPath(), so that a setup can be used under another home folder. The slash in
// the comparison matters: with the home /home/u, "/home/u/x" becomes "~/x" but "/home/u2/x" stays
// whole.
QString TQSetupDocument::portablePath(const QString& path) {
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

// Only the tilde is dropped and the slash kept: with the home /home/u, "~/bin/x" gives
// "/home/u/bin/x". Any other text comes back unchanged, "~other/x" included.
QString TQSetupDocument::localPath(const QString& portable) {
    if (portable == QLatin1String("~") || portable.startsWith(QLatin1String("~/")))
        return QDir::homePath() + portable.mid(1);
    return portable;
}

// The keys and words must stay those that Reader::item() takes, or a written setup could not be
// read again. As there, an ignored item has just path and name.
QJsonObject TQSetupDocument::itemObject(DBLoginItem* item, bool ignored) {
    QJsonObject object{{QStringLiteral("path"), portablePath(item->fullPath())},
                       {QStringLiteral("name"), item->displayName()}};
    if (ignored)
        return object;
    object.insert(QStringLiteral("mode"), TQItemDescriptions::modeName(item->startupModeValue()));
    object.insert(QStringLiteral("arguments"), QJsonArray::fromStringList(item->extraArguments()));
    object.insert(QStringLiteral("environment"), TQItemDescriptions::environmentObject(item));
    object.insert(QStringLiteral("workingFolder"),
                  item->workingFolder().isEmpty() ? QString() : portablePath(item->workingFolder()));
    object.insert(QStringLiteral("delay"), item->delaySeconds());
    object.insert(QStringLiteral("waits"), QJsonArray::fromStringList(TQItemDescriptions::waitNames(item)));
    object.insert(QStringLiteral("waitLimit"), item->waitLimitSeconds());
    object.insert(QStringLiteral("conditions"),
                  QJsonArray::fromStringList(TQItemDescriptions::conditionNames(item)));
    return object;
}

// Builds the setup from the model and the user's defaults, with items in the order their groups
// give them. It has the same top-level keys that read() looks for.
QJsonObject TQSetupDocument::current() {
    TQModelController* model = tq::modelController();
    QJsonArray items;
    for (DBLoginItem* item : itemsOf(model->applicationGroupController()))
        items.append(itemObject(item, false));
    QJsonArray ignored;
    for (DBLoginItem* item : itemsOf(model->ignoreGroupController()))
        ignored.append(itemObject(item, true));
    QJsonArray conditions;
    for (const DBStartupCondition* condition :
         model->startupConditionsController()->conditions().value_or(QList<DBStartupCondition*>()))
        conditions.append(TQItemDescriptions::conditionObject(condition));
    const DawnlyDefaults& defaults = tq::userDefaults();
    return {{QStringLiteral("format"), Format},
            {QStringLiteral("version"), Version},
            {QStringLiteral("items"), items},
            {QStringLiteral("conditions"), conditions},
            {QStringLiteral("ignored"), ignored},
            {QStringLiteral("settings"),
             QJsonObject{{QStringLiteral("openItemsAtLogin"), defaults.performExecuteAtStartup()},
                         {QStringLiteral("quitAfterLogin"), defaults.closeAfterInitialExecution()},
                         {QStringLiteral("quitDelay"), defaults.initialAutoCloseDelay()}}}};
}

// Goes from the cheap checks to the costly ones: size, nesting, JSON syntax, format and version,
// then the entries, and last what they say about each other. `error` must not be null; it is
// written on refusal and left alone on success.
std::optional<TQSetupDocument> TQSetupDocument::read(const QByteArray& bytes, QString* error) {
    const auto refuse = [error](const QString& reason) {
        *error = reason;
        return std::nullopt;
    };
    if (bytes.size() > MaxSize)
        return refuse(tr("it is larger than %1 MiB, more than any setup").arg(MaxSize / (1024 * 1024)));
    if (nestingDepth(bytes) > MaxDepth)
        return refuse(tr("it nests deeper than a setup does"));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(tr("it is no JSON document (%1 at byte %2)")
                          .arg(parseError.errorString())
                          .arg(parseError.offset));
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != Format)
        return refuse(tr("it is no Dawnly setup (\"format\" is not \"%1\")").arg(Format));
    const QJsonValue version = root.value(QStringLiteral("version"));
    // toInt() gives 0 for a number that is not whole or does not fit an int, so 1.5 and 1e12
    // differ from it and are refused, while 1 equals its own int.
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != double(version.toInt()))
        return refuse(tr("\"version\" must be a whole number"));
    // Every version from 1 up to the current one goes through the same reading code below, without
    // a conversion step.
    if (version.toInt() > Version)
        return refuse(tr("it was written by a newer Dawnly (format version %1); this one reads version %2")
                          .arg(version.toInt())
                          .arg(Version));
    Reader reader;
    TQSetupDocument setup;
    // A missing key gives an empty list. After a failure the array may still be returned at full
    // length, which is harmless because the loops below test failed() before their first entry.
    const auto list = [&](const QString& key, qsizetype limit) {
        const QJsonValue value = root.value(key);
        if (!value.isUndefined() && (!value.isArray() || value.toArray().size() > limit))
            reader.fail(QString(), tr("\"%1\" must be a list of at most %2 entries").arg(key).arg(limit));
        return value.toArray();
    };
    const QJsonArray conditions = list(QStringLiteral("conditions"), MaxConditions);
    // Stops after the first entry with a mistake. The messages count from 1, so index 0 is
    // "condition 1".
    for (qsizetype i = 0; i < conditions.size() && !reader.failed(); ++i) {
        setup.conditions.append(reader.condition(conditions.at(i), tr("condition %1").arg(i + 1)));
        // Has to follow the append, since it is made from the fields just read. For a refused
        // condition the result is thrown away with the setup.
        setup.conditions.last().canonical = canonicalCondition(setup.conditions.last());
    }
    const QJsonArray items = list(QStringLiteral("items"), MaxItems);
    for (qsizetype i = 0; i < items.size() && !reader.failed(); ++i)
        setup.items.append(reader.item(items.at(i), tr("item %1").arg(i + 1), false));
    const QJsonArray ignored = list(QStringLiteral("ignored"), MaxItems);
    for (qsizetype i = 0; i < ignored.size() && !reader.failed(); ++i)
        setup.ignored.append(reader.item(ignored.at(i), tr("ignored item %1").arg(i + 1), true));
    // Without "settings" this is an empty object, and no setting is touched.
    const QJsonObject settings = root.value(QStringLiteral("settings")).toObject();
    for (const QString& key : {QStringLiteral("openItemsAtLogin"), QStringLiteral("quitAfterLogin")}) {
        if (settings.contains(key) && !settings.value(key).isBool())
            reader.fail(QStringLiteral("settings"), tr("\"%1\" must be true or false").arg(key));
    }
    // The test for the key keeps "not given" apart from false: a setting that the document leaves
    // out stays as the new setup had it.
    if (settings.contains(QStringLiteral("openItemsAtLogin")))
        setup.settings.openItemsAtLogin = settings.value(QStringLiteral("openItemsAtLogin")).toBool();
    if (settings.contains(QStringLiteral("quitAfterLogin")))
        setup.settings.quitAfterLogin = settings.value(QStringLiteral("quitAfterLogin")).toBool();
    // The final 0 is used only for a refused number here, since a missing key never gets this far.
    if (settings.contains(QStringLiteral("quitDelay")))
        setup.settings.quitDelay =
            reader.number(settings, QStringLiteral("quitDelay"), QStringLiteral("settings"), 0,
                          qint32(DawnlyDefaults::MaximumInitialAutoCloseDelay), 0);
    // Comes before the check for repeats, because the loops above may have stopped early and left
    // lists incomplete: an item could then seem to name a condition that was simply not read.
    if (reader.failed())
        return refuse(reader.error);
    if (const QString twice = setup.repeatedName(); !twice.isEmpty())
        return refuse(twice);
    return setup;
}

// Returns the message for the first conflict, or an empty text when there is none. Besides repeats
// it finds items that name a condition the setup lacks. Names are compared exactly, upper and
// lower case included.
QString TQSetupDocument::repeatedName() const {
    QSet<QString> names;
    // All names are collected before the items are looked at, since the loop below also uses this
    // set to check the items' conditions.
    for (const Condition& condition : conditions) {
        if (names.contains(condition.name))
            return tr("the condition \"%1\" is given twice").arg(condition.name);
        names.insert(condition.name);
    }
    QSet<QString> paths;
    // Both lists share one set of paths, so an item that is listed and ignored at once also counts
    // as given twice.
    for (const Item& item : items + ignored) {
        if (paths.contains(item.path))
            return tr("the item %1 is given twice").arg(portablePath(item.path));
        paths.insert(item.path);
        // Reader::item() leaves the conditions of ignored items empty, so for a setup that was
        // read this concerns the listed items alone.
        for (const QString& name : item.conditions) {
            if (!names.contains(name))
                return tr("the item %1 names the condition \"%2\", which the setup does not have")
                    .arg(portablePath(item.path), name);
        }
    }
    return {};
}
