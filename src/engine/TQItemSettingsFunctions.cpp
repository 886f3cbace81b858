// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQItemSettingsFunctions.h"

#include <algorithm>

#include <QDir>

#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQUndoStep.h"
#include "model/DBLoginItem.h"
#include "model/TQModelTypes.h"

// Changes launch settings on a list of items, each call following one pattern. The input is
// checked in full before the undo step is opened, so a refused call leaves both the items and the
// undo history as they were. Then the non-null items get the value, the step gets its count, and
// closeStep's result is returned. Numbers out of range are only logged, with `error` left
// untouched; refused arguments, variables and folders go through the controller functions' fail,
// which gets a message for the user and `error`.
TQ_DEFINE_LOGGER(TQItemSettingsFunctions)

TQItemSettingsFunctions::TQItemSettingsFunctions(TQControllerFunctions& functions)
    : m_functions(functions) {}

bool TQItemSettingsFunctions::setStartupModeForItems(const QList<DBLoginItem*>& items, qint32 mode,
                                                     TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Changing startup mode of %1 items to %2...").arg(items.size()).arg(mode));
    // Show and Disabled are taken as the two ends of the modes' range, so a mode added to the
    // enumeration must be numbered between them or this check has to change.
    if (mode < TQStartupModeShow || mode > TQStartupModeDisabled) {
        TQ_LOG_ERROR(QStringLiteral("Invalid parameter not satisfying: mode is a startup mode"));
        return false;
    }
    TQUndoStep step(&TQStrings::undoActionNameForChangingStartupModeForItems, m_functions.undoManager());
    for (DBLoginItem* item : items) {
        if (item)
            item->setStartupModeValue(mode);
    }
    step.setCount(items.size());
    const bool ok = m_functions.closeStep(step, error);
    TQ_LOG_VERBOSE(QStringLiteral("Finished changing startup mode."));
    return ok;
}

bool TQItemSettingsFunctions::setStartupDelayForItems(const QList<DBLoginItem*>& items, qint32 seconds,
                                                      TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Changing the delay of %1 items to %2 s...").arg(items.size()).arg(seconds));
    // Zero is valid and means no delay: TQItemWaits waits only for a delay above zero.
    if (seconds < 0 || seconds > DBLoginItem::MaxStartupDelay) {
        TQ_LOG_ERROR(QStringLiteral("Invalid parameter not satisfying: 0 <= seconds <= 600"));
        return false;
    }
    TQUndoStep step(&TQStrings::undoActionNameForChangingDelayForItems, m_functions.undoManager());
    for (DBLoginItem* item : items) {
        if (item)
            item->setStartupDelayValue(seconds);
    }
    step.setCount(items.size());
    return m_functions.closeStep(step, error);
}

bool TQItemSettingsFunctions::setArgumentsForItems(const QList<DBLoginItem*>& items,
                                                   const QStringList& arguments, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Changing the arguments of %1 items to %2 words...")
                    .arg(items.size())
                    .arg(arguments.size()));
    // One document refuses the call for the whole selection: with a program and a document and one
    // argument, the program stays unchanged too. An empty list skips this check, so arguments can
    // be taken away from a mixed selection.
    for (DBLoginItem* item : items) {
        if (item && !arguments.isEmpty() && !takesLaunchSettings(item)) {
            m_functions.fail(
                TQError::errorWithCode(
                    TQError::InvalidItemSettings,
                    TQControllerFunctions::tr("%1 takes no arguments.").arg(item->niceDisplayName()),
                    TQControllerFunctions::tr(
                        "A document is opened by its application, which Dawnly does not "
                        "give arguments.")),
                error);
            return false;
        }
    }
    // A program receives its arguments as strings that end at the first NUL, so "a", NUL, "b"
    // would arrive as just "a".
    if (std::any_of(arguments.cbegin(), arguments.cend(),
                    [](const QString& argument) { return argument.contains(QChar(0)); })) {
        m_functions.fail(
            TQError::errorWithCode(TQError::InvalidItemSettings,
                                   TQControllerFunctions::tr("An argument cannot hold a NUL character.")),
            error);
        return false;
    }
    TQUndoStep step(&TQStrings::undoActionNameForChangingArgumentsForItems, m_functions.undoManager());
    for (DBLoginItem* item : items) {
        if (item)
            item->setExtraArguments(arguments);
    }
    step.setCount(items.size());
    return m_functions.closeStep(step, error);
}

bool TQItemSettingsFunctions::changeEnvironmentForItems(const QList<DBLoginItem*>& items,
                                                        const QStringList& set, const QStringList& unset,
                                                        TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Setting %1 and taking away %2 variables of %3 items...")
                    .arg(set.size())
                    .arg(unset.size())
                    .arg(items.size()));
    // Both lists are checked before any item is touched, so one bad name among several good ones
    // changes nothing. NUL is tested on the whole text because it would cut off the value when the
    // variable reaches the program.
    for (const QString& variable : set) {
        if (!DBLoginItem::environmentPair(variable) || variable.contains(QChar(0))) {
            m_functions.fail(TQError::errorWithCode(
                                 TQError::InvalidItemSettings,
                                 TQControllerFunctions::tr("\"%1\" is no variable setting.").arg(variable),
                                 TQControllerFunctions::tr(
                                     "A variable is set as NAME=value; a name has letters, digits and "
                                     "\"_\" and does not start with a digit.")),
                             error);
            return false;
        }
    }
    for (const QString& name : unset) {
        if (!DBLoginItem::isEnvironmentName(name)) {
            m_functions.fail(
                TQError::errorWithCode(TQError::InvalidItemSettings,
                                       TQControllerFunctions::tr("\"%1\" is no variable name.").arg(name)),
                error);
            return false;
        }
    }
    TQUndoStep step(&TQStrings::undoActionNameForChangingEnvironmentForItems, m_functions.undoManager());
    for (DBLoginItem* item : items) {
        // The new list is worked out from each item's own variables, so items that differ keep
        // their differences apart from the names given here.
        if (item)
            item->setExtraEnvironment(changedEnvironment(item->extraEnvironment(), set, unset));
    }
    step.setCount(items.size());
    return m_functions.closeStep(step, error);
}

// Only a program is started with them; a missing file keeps what it had until it is back.
bool TQItemSettingsFunctions::takesLaunchSettings(const DBLoginItem* item) {
    // A missing item passes whatever its type, so one lost file in a selection does not block the
    // change for the others.
    return item->itemType() == TQLoginItemTypeApplication || item->isMissing();
}

// Works on its own copy of `variables`: first every variable named in either list is removed, then
// `set` is appended. From "A=1", "B=2", "C=3" with "A=9" set and "B" unset, only "C=3" survives
// the removal and the result is "C=3", "A=9". A changed variable thus moves to the end, and a name
// given in both lists ends up set.
QStringList TQItemSettingsFunctions::changedEnvironment(QStringList variables, const QStringList& set,
                                                        const QStringList& unset) {
    const auto nameOf = [](const QString& variable) {
        // Cuts at the first "=", so "OPTS=a=b" gives "OPTS"; a bare name without "=" comes back
        // whole, which lets the same function serve the names in `unset`.
        return variable.section(QLatin1Char('='), 0, 0);
    };
    for (const QString& variable : set + unset) {
        const QString name = nameOf(variable);
        variables.removeIf([&](const QString& kept) { return nameOf(kept) == name; });
    }
    return variables + set;
}

bool TQItemSettingsFunctions::setWorkingFolderForItems(const QList<DBLoginItem*>& items,
                                                       const QString& folder, TQError* error) {
    TQ_LOG_INFO(
        QStringLiteral("Changing the working folder of %1 items to \"%2\"...").arg(items.size()).arg(folder));
    // A relative folder would depend on the current folder of whichever process starts the item,
    // so it is refused; "~/work" counts as relative too, as nothing here expands the tilde. Empty
    // passes, since it takes the setting away.
    if (!folder.isEmpty() && (!QDir::isAbsolutePath(folder) || folder.contains(QChar(0)))) {
        m_functions.fail(
            TQError::errorWithCode(
                TQError::InvalidItemSettings,
                TQControllerFunctions::tr("The working folder \"%1\" is not a full path.").arg(folder)),
            error);
        return false;
    }
    for (DBLoginItem* item : items) {
        // As with the arguments, one document refuses the whole call, but clearing the folder is
        // allowed for any selection.
        if (item && !folder.isEmpty() && !takesLaunchSettings(item)) {
            m_functions.fail(
                TQError::errorWithCode(
                    TQError::InvalidItemSettings,
                    TQControllerFunctions::tr("%1 takes no working folder.").arg(item->niceDisplayName()),
                    TQControllerFunctions::tr(
                        "A document is opened by its application, which starts where it "
                        "always starts.")),
                error);
            return false;
        }
    }
    TQUndoStep step(&TQStrings::undoActionNameForChangingWorkingFolderForItems, m_functions.undoManager());
    for (DBLoginItem* item : items) {
        // cleanPath works on the text alone, so the folder need not exist: "/home/u//src/../doc/"
        // is stored as "/home/u/doc".
        if (item)
            item->setWorkingFolder(folder.isEmpty() ? QString() : QDir::cleanPath(folder));
    }
    step.setCount(items.size());
    return m_functions.closeStep(step, error);
}

bool TQItemSettingsFunctions::setWaitsForItems(const QList<DBLoginItem*>& items, qint32 waits,
                                               qint32 limitSeconds, TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Changing the waits of %1 items to %2 (limit %3 s)...")
                    .arg(items.size())
                    .arg(waits)
                    .arg(limitSeconds));
    // Masking out the two known bits must leave nothing, so a call with an unknown bit is refused
    // rather than stored. Zero passes and turns both waits off; the limit must be in range even
    // then, because it is written to the items all the same.
    if ((waits & ~(TQItemWaitTray | TQItemWaitNetwork)) != 0 || limitSeconds < 1 ||
        limitSeconds > DBLoginItem::MaxWaitLimit) {
        TQ_LOG_ERROR(QStringLiteral("Invalid parameter not satisfying: waits and limit in range"));
        return false;
    }
    TQUndoStep step(&TQStrings::undoActionNameForChangingWaitsForItems, m_functions.undoManager());
    for (DBLoginItem* item : items) {
        if (!item)
            continue;
        item->setWaitFlagsValue(waits);
        item->setWaitLimitValue(limitSeconds);
    }
    step.setCount(items.size());
    return m_functions.closeStep(step, error);
}

bool TQItemSettingsFunctions::setWaitForItems(const QList<DBLoginItem*>& items, qint32 wait, bool on,
                                              TQError* error) {
    TQ_LOG_INFO(QStringLiteral("Turning wait %1 %2 for %3 items...")
                    .arg(wait)
                    .arg(on ? QStringLiteral("on") : QStringLiteral("off"))
                    .arg(items.size()));
    // Exactly one bit is accepted. Zero and both bits together, which setWaitsForItems takes, are
    // refused here.
    if (wait != TQItemWaitTray && wait != TQItemWaitNetwork) {
        TQ_LOG_ERROR(QStringLiteral("Invalid parameter not satisfying: wait is one TQItemWait bit"));
        return false;
    }
    TQUndoStep step(&TQStrings::undoActionNameForChangingWaitsForItems, m_functions.undoManager());
    for (DBLoginItem* item : items) {
        // Starts from each item's own flags: turning the network wait on for an item that waits
        // for the tray gives both, and turning the tray wait off afterwards leaves only the
        // network. Writing one common value would wipe out the differences within the selection.
        if (item)
            item->setWaitFlagsValue(on ? item->waitFlagsValue() | wait : item->waitFlagsValue() & ~wait);
    }
    step.setCount(items.size());
    return m_functions.closeStep(step, error);
}

bool TQItemSettingsFunctions::setWaitLimitForItems(const QList<DBLoginItem*>& items, qint32 limitSeconds,
                                                   TQError* error) {
    TQ_LOG_INFO(
        QStringLiteral("Changing the wait limit of %1 items to %2 s...").arg(items.size()).arg(limitSeconds));
    // The lower end is 1, unlike the delay's 0: waits are switched off by their flags, not by a
    // zero limit.
    if (limitSeconds < 1 || limitSeconds > DBLoginItem::MaxWaitLimit) {
        TQ_LOG_ERROR(QStringLiteral("Invalid parameter not satisfying: 1 <= limitSeconds <= 600"));
        return false;
    }
    TQUndoStep step(&TQStrings::undoActionNameForChangingWaitsForItems, m_functions.undoManager());
    for (DBLoginItem* item : items) {
        // The flags stay as they are, so an item that waits for nothing keeps its new limit for
        // when a wait is turned on. The undo step shares its name with the other two wait changes.
        if (item)
            item->setWaitLimitValue(limitSeconds);
    }
    step.setCount(items.size());
    return m_functions.closeStep(step, error);
}
