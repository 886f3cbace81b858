// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQConditionsCommand.h"

#include <QJsonArray>

#include "cli/TQCommandSession.h"
#include "cli/TQConditionArguments.h"
#include "cli/TQItemDescriptions.h"
#include "cli/TQItemSelector.h"
#include "core/TQTerminalText.h"
#include "engine/TQConditionFunctions.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQStartupConditionsController.h"

namespace {

// Lists the startup conditions or adds, renames, deletes and changes them, the first positional
// argument being the action and the rest its names. Arguments have to pass through
// normalizedArguments() before parsing and through usageError() before run(), because the action
// methods index the names without checking that they are there. A change is made through
// TQConditionFunctions, then saved, and only then reported, so the output speaks of saved changes
// alone. Each action returns the exit status, having written its error first.
const QString Add = QStringLiteral("add");
const QString Rename = QStringLiteral("rename");
const QString Delete = QStringLiteral("delete");
const QString Set = QStringLiteral("set");
const QString Force = QStringLiteral("force");

// No value means the conditions could not be read, either for want of a controller or because it
// returned none. That differs from an empty list, which is a valid store without conditions.
std::optional<QList<DBStartupCondition*>> storedConditions() {
    const std::shared_ptr<TQStartupConditionsController> controller =
        tq::modelController()->startupConditionsController();
    return controller ? controller->conditions() : std::nullopt;
}

// The named conditions; none after an error was written.
std::optional<QList<DBStartupCondition*>> namedConditions(TQCommandSession& session,
                                                          const QStringList& names) {
    // A store that could not be read is searched as if it were empty. The problem text is written
    // here, so callers return UsageError and write nothing more; a second fail() would add another
    // message.
    QString problem;
    std::optional<QList<DBStartupCondition*>> found = TQItemSelector::conditions(
        storedConditions().value_or(QList<DBStartupCondition*>()), names, &problem);
    if (!found)
        session.fail(TQCommand::UsageError, problem);
    return found;
}

} // namespace

QString TQConditionsCommand::summary() const {
    return tr("Shows every startup condition with its rules. \"add NAME\" makes a condition, \"rename NAME "
              "NEW\" renames one, \"delete NAME...\" deletes conditions no item uses (--force: used ones "
              "too), \"set NAME\" replaces a condition's rules.");
}

void TQConditionsCommand::addOptions(QCommandLineParser& parser) const {
    TQConditionArguments::addOptions(parser);
    parser.addOption({Force, tr("Deletes conditions that items use, taking them from those items.")});
}

// Without this step "add Work --schedule mon-fri 09:00 17:00" would leave the two times as
// positional arguments, and actionUsageError() would count three names instead of one.
QStringList TQConditionsCommand::normalizedArguments(const QStringList& arguments) const {
    return TQConditionArguments::joinScheduleValues(arguments);
}

// Without an action the command only lists. Any first word counts as a change, even an unknown
// one, which usageError() refuses.
bool TQConditionsCommand::changesStore(const QCommandLineParser& parser) const {
    return !parser.positionalArguments().isEmpty();
}

QString TQConditionsCommand::usageError(const QCommandLineParser& parser) const {
    const QStringList arguments = parser.positionalArguments();
    // value(0) gives an empty string when there are no arguments, where at(0) would be out of
    // range.
    const QString action = arguments.value(0);
    // A plain listing has no use for rules or --force; refusing them tells a user who forgot the
    // action, instead of ignoring the options.
    if (arguments.isEmpty() && (TQConditionArguments::hasRules(parser) || parser.isSet(Force)))
        return tr("These options go with add, set or delete.");
    if (!arguments.isEmpty() && action != Add && action != Rename && action != Delete && action != Set)
        return tr("Unknown action \"%1\"; use add, rename, delete or set.").arg(action);
    return arguments.isEmpty() ? QString() : actionUsageError(action, parser);
}

// Needs at least one positional argument, the action, which is subtracted from the count: "rename
// Old New" has three and gives 2 names.
QString TQConditionsCommand::actionUsageError(const QString& action, const QCommandLineParser& parser) {
    const qsizetype names = parser.positionalArguments().size() - 1;
    if (parser.isSet(Force) && action != Delete)
        return tr("--force goes with delete.");
    if (action == Add || action == Set) {
        if (names != 1)
            return tr("%1 takes one condition name.").arg(action);
        // This also fails when no rule is given at all, so "set NAME" alone is a mistake and does
        // not clear the condition's rules.
        return TQConditionArguments::usageError(parser);
    }
    // From here on the action is rename or delete, and neither takes a rule.
    if (TQConditionArguments::hasRules(parser))
        return tr("Rules go with add or set.");
    if (action == Rename && names != 2)
        return tr("rename takes the condition's name and its new name.");
    if (action == Delete && names < 1)
        return tr("Name at least one condition to delete.");
    return {};
}

// An action that is not recognised falls through to the listing, the same as none, so usageError()
// must have refused unknown words before. mid(1) drops the action and leaves the names.
int TQConditionsCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    const QStringList arguments = parser.positionalArguments();
    const QString action = arguments.value(0);
    if (action == Add)
        return add(session, parser);
    if (action == Rename)
        return rename(session, arguments.mid(1));
    if (action == Delete)
        return remove(session, arguments.mid(1), parser.isSet(Force));
    if (action == Set)
        return set(session, parser);
    return list(session);
}

int TQConditionsCommand::list(TQCommandSession& session) {
    const std::optional<QList<DBStartupCondition*>> conditions = storedConditions();
    // A failed read ends with an error, so that it is not mistaken for a store without conditions.
    if (!conditions)
        return session.fail(Failure, tr("Could not read the conditions from the store."));
    if (session.isJson()) {
        // An empty store prints an empty array here; the "No conditions." text is for people and
        // would break the JSON output.
        QJsonArray array;
        for (const DBStartupCondition* condition : *conditions)
            array.append(TQItemDescriptions::conditionObject(condition));
        session.printJson(array);
        return Success;
    }
    if (conditions->isEmpty())
        session.out() << tr("No conditions.") << Qt::endl;
    for (const DBStartupCondition* condition : *conditions) {
        session.out() << TQTerminalText::visible(condition->displayName()) << QStringLiteral(" (")
                      << TQItemDescriptions::conditionTypeName(condition) << QStringLiteral(")") << Qt::endl;
        const QStringList rules = TQItemDescriptions::ruleTexts(condition);
        // A condition without rules gets a line of its own, since a bare heading would not show
        // that it allows at all times.
        if (rules.isEmpty())
            session.out() << QStringLiteral("    ") << tr("no rules: always allows") << Qt::endl;
        for (const QString& rule : rules)
            session.out() << QStringLiteral("    ") << rule << Qt::endl;
    }
    return Success;
}

// `line` must hold a %1 for the name. The name is read after the change, so a rename reports the
// new one.
int TQConditionsCommand::finish(TQCommandSession& session, const QString& key, const QString& line,
                                DBStartupCondition* condition) {
    // save() has already written its error, so only the status is returned, and nothing is
    // reported that did not reach the store.
    if (!session.save())
        return Failure;
    session.report(key, line.arg(condition->displayName()), TQItemDescriptions::conditionObject(condition));
    return Success;
}

int TQConditionsCommand::add(TQCommandSession& session, const QCommandLineParser& parser) {
    const QString name = parser.positionalArguments().at(1);
    TQError error;
    // Exactly one kind of rule is given once usageError() has passed, so what is neither a session
    // rule nor a key is a schedule. set() chooses in the same order; a new kind of rule has to be
    // added to both.
    DBStartupCondition* condition =
        TQConditionArguments::isSessionRule(parser)
            ? TQConditionFunctions::createSessionCondition(name, TQConditionArguments::sessionRule(parser),
                                                           &error)
        : parser.isSet(TQConditionArguments::Key)
            ? TQConditionFunctions::createHotkeyCondition(name, TQConditionArguments::keyOf(parser),
                                                          TQConditionArguments::statusOf(parser), &error)
            : TQConditionFunctions::createScheduledCondition(
                  name, TQConditionArguments::scheduleRules(parser), &error);
    // The error can be empty even though no condition came back; the general text then keeps the
    // message from being blank.
    if (!condition)
        return session.fail(Failure, error.isNull() ? tr("The condition was not added.")
                                                    : error.localizedDescription());
    return finish(session, QStringLiteral("added"), tr("added: %1"), condition);
}

int TQConditionsCommand::rename(TQCommandSession& session, const QStringList& names) {
    // Only the first name is looked up. The second is the new name, which need not belong to any
    // condition yet.
    const std::optional<QList<DBStartupCondition*>> found = namedConditions(session, names.mid(0, 1));
    if (!found)
        return UsageError;
    DBStartupCondition* condition = found->constFirst();
    TQError error;
    if (!TQConditionFunctions::renameCondition(condition, names.at(1), &error))
        return session.fail(Failure, error.localizedDescription());
    return finish(session, QStringLiteral("renamed"), tr("renamed: %1"), condition);
}

int TQConditionsCommand::set(TQCommandSession& session, const QCommandLineParser& parser) {
    // mid(1, 1) takes the one name after the action, as a list, because namedConditions() works on
    // lists.
    const std::optional<QList<DBStartupCondition*>> found =
        namedConditions(session, parser.positionalArguments().mid(1, 1));
    if (!found)
        return UsageError;
    DBStartupCondition* condition = found->constFirst();
    TQError error;
    // The condition found is changed in place and keeps its name; only its rule is passed on,
    // picked by the same order of tests as in add().
    const bool changed =
        TQConditionArguments::isSessionRule(parser)
            ? TQConditionFunctions::setSessionRule(condition, TQConditionArguments::sessionRule(parser),
                                                   &error)
        : parser.isSet(TQConditionArguments::Key)
            ? TQConditionFunctions::setHotkeyRule(condition, TQConditionArguments::keyOf(parser),
                                                  TQConditionArguments::statusOf(parser), &error)
            : TQConditionFunctions::setScheduleRules(condition, TQConditionArguments::scheduleRules(parser),
                                                     &error);
    if (!changed)
        return session.fail(Failure, error.isNull() ? tr("The condition was not changed.")
                                                    : error.localizedDescription());
    return finish(session, QStringLiteral("changed"), tr("changed: %1"), condition);
}

// Works in two passes: every named condition is checked for users first, and only then are all
// deleted in one call. With "delete A B", where only B is in use, neither is deleted.
int TQConditionsCommand::remove(TQCommandSession& session, const QStringList& names, bool force) {
    const std::optional<QList<DBStartupCondition*>> found = namedConditions(session, names);
    if (!found)
        return UsageError;
    for (DBStartupCondition* condition : *found) {
        // Asked for one condition at a time, so that the message can say which condition is used
        // and by which items. --force skips the refusal, not the lookup.
        const QList<DBLoginItem*> users = TQConditionFunctions::itemsUsingConditions({condition});
        if (force || users.isEmpty())
            continue;
        QStringList userNames;
        for (const DBLoginItem* item : users)
            userNames.append(item->niceDisplayName());
        // Sorting keeps the message the same whatever order the items come back in.
        userNames.sort();
        return session.fail(Failure,
                            tr("Condition \"%1\" is used by %2; --force deletes it all the same.")
                                .arg(condition->displayName(), userNames.join(QStringLiteral(", "))));
    }
    // The names are copied now because they are reported after the deletion, when the condition
    // objects can no longer be relied on.
    QStringList deleted;
    for (const DBStartupCondition* condition : *found)
        deleted.append(condition->displayName());
    // save() is tried only if the deletion succeeded. When save() is what failed, its own error
    // comes first and this message follows it.
    if (!TQConditionFunctions::deleteConditions(*found) || !session.save())
        return session.fail(Failure, tr("The conditions were not deleted."));
    // Each name is a separate report, so the JSON array "deleted" holds plain names, where
    // finish() puts whole condition objects under its key.
    for (const QString& name : std::as_const(deleted))
        session.report(QStringLiteral("deleted"), tr("deleted: %1").arg(name), name);
    return Success;
}
