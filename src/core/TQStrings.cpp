// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQStrings.h"

// Every text is spelled out at its call of tr() so that lupdate sees it; a count above one goes through
// the translation's plural forms.
QString TQStrings::bySelection(const QStringList& names, const QString& none, const QString& one,
                               const QString& several) {
    // The three texts arrive already translated, and any count in the last one is already filled
    // in; only the name is still open.
    if (names.isEmpty())
        return none;
    // With "Mail" as the only name, "Delete %1" becomes "Delete Mail".
    if (names.size() == 1)
        return QString(one).arg(names.last());
    return several;
}

// clang-format off
QString TQStrings::ignoreLoginGroupDisplayName() { return tr("Ignored Items"); }
// The titles are looked up at each call and not stored, so they follow the translator installed at
// that moment.
QString TQStrings::applicationLoginGroupDisplayName() { return tr("Application Items"); }
QString TQStrings::hotkeyDataControlDisplayName() { return tr("Ctrl key"); }
// The option and command modifiers are shown under the names Alt and Super.
QString TQStrings::hotkeyDataOptionDisplayName() { return tr("Alt key"); }
QString TQStrings::hotkeyDataShiftDisplayName() { return tr("Shift key"); }
QString TQStrings::hotkeyDataCommandDisplayName() { return tr("Super key"); }
QString TQStrings::menuItemShowItemsInspectorTitle() { return tr("Show Items Inspector"); }
QString TQStrings::menuItemHideItemsInspectorTitle() { return tr("Hide Items Inspector"); }
// System items are called Autostart in the texts that name their place, here as in the undo names
// and context menus.
QString TQStrings::menuItemShowSystemItemsTitle() { return tr("Show Autostart Items"); }
QString TQStrings::menuItemHideSystemItemsTitle() { return tr("Hide Autostart Items"); }
QString TQStrings::menuItemShowAllErrorsTitle() { return tr("Show All Errors"); }
QString TQStrings::menuItemHideAllErrorsTitle() { return tr("Hide All Errors"); }
QString TQStrings::importItemsOpenDialogTitle() { return tr("Import"); }
QString TQStrings::systemItemsViewNewItemsListHeader() { return tr("New Items"); }
// The same source text as in ignoreLoginGroupDisplayName(), so one translation serves both.
QString TQStrings::systemItemsViewIgnoredItemsListHeader() { return tr("Ignored Items"); }
QString TQStrings::emptyApplicationItemsViewMessage() { return tr("Drag Items Here!"); }
QString TQStrings::emptyApplicationItemsViewDropMessage() { return tr("Drop To Import!"); }

// In the counted undo names, a count below 2, zero included, gives the singular text without a
// number. From 2 on, %n is replaced by the count and also selects the plural form: 1 gives "Add
// Item", 3 gives "Add 3 Items". The cast is there because tr() takes the count as an int.
QString TQStrings::undoActionNameForAddingItems(qsizetype n) { return n < 2 ? tr("Add Item") : tr("Add %n Items", nullptr, int(n)); }
// The English text is also the key of its translations, so rewording it here needs the same change
// in the translation files; otherwise the English text is shown.
QString TQStrings::undoActionNameForDeletingItems(qsizetype n) { return n < 2 ? tr("Delete Item") : tr("Delete %n Items", nullptr, int(n)); }
QString TQStrings::undoActionNameForReorderingItems(qsizetype n) { return n < 2 ? tr("Reorder Item") : tr("Reorder %n Items", nullptr, int(n)); }
QString TQStrings::undoActionNameForMovingItemsToSystemPreferences(qsizetype n) { return n < 2 ? tr("Move Item To Autostart") : tr("Move %n Items To Autostart", nullptr, int(n)); }
// The count is that of the items, not of the modes: 1 gives "Change Startup Mode", 4 gives "Change
// Startup Mode For 4 Items".
QString TQStrings::undoActionNameForChangingStartupModeForItems(qsizetype n) { return n < 2 ? tr("Change Startup Mode") : tr("Change Startup Mode For %n Items", nullptr, int(n)); }
QString TQStrings::undoActionNameForChangingConditionsForItems(qsizetype n) { return n < 2 ? tr("Change Condition") : tr("Change Condition For %n Items", nullptr, int(n)); }
QString TQStrings::undoActionNameForMovingIgnoredItemsToApplicationGroup(qsizetype n) { return n < 2 ? tr("Move Ignored Item To Items") : tr("Move %n Ignored Items To Items", nullptr, int(n)); }
QString TQStrings::undoActionNameForAddingIgnoredItems(qsizetype n) { return n < 2 ? tr("Add Ignore Item") : tr("Add %n Ignored Items", nullptr, int(n)); }
QString TQStrings::undoActionNameForDeletingIgnoredItems(qsizetype n) { return n < 2 ? tr("Delete Ignored Item") : tr("Delete %n Ignored Items", nullptr, int(n)); }
QString TQStrings::undoActionNameForMovingApplicationItemsToIgnoreGroup(qsizetype n) { return n < 2 ? tr("Move Item To Ignored Items") : tr("Move %n Items To Ignored Items", nullptr, int(n)); }
QString TQStrings::undoActionNameForImportingSystemItems(qsizetype n) { return n < 2 ? tr("Import Item") : tr("Import %n Items", nullptr, int(n)); }
// System items are marked as ignored, as in contextMenuTitleForIgnoringSystemItems(), while the
// texts for application items speak of moving them.
QString TQStrings::undoActionNameForAddingSystemItemsToIgnoredGroup(qsizetype n) { return n < 2 ? tr("Mark Item As Ignored") : tr("Mark %n Items As Ignored", nullptr, int(n)); }
QString TQStrings::undoActionNameForAddingConditions(qsizetype n) { return n < 2 ? tr("Add Condition") : tr("Add %n Conditions", nullptr, int(n)); }
QString TQStrings::undoActionNameForDeletingConditions(qsizetype n) { return n < 2 ? tr("Delete Condition") : tr("Delete %n Conditions", nullptr, int(n)); }
QString TQStrings::undoActionNameForReorderingConditions(qsizetype n) { return n < 2 ? tr("Reorder Condition") : tr("Reorder %n Conditions", nullptr, int(n)); }
QString TQStrings::undoActionNameForRenamingConditions(qsizetype n) { return n < 2 ? tr("Rename Condition") : tr("Renamed %n Conditions", nullptr, int(n)); }
QString TQStrings::undoActionNameForAddingSchedules(qsizetype n) { return n < 2 ? tr("Add Schedule") : tr("Add %n Schedules", nullptr, int(n)); }
QString TQStrings::undoActionNameForDeletingSchedules(qsizetype n) { return n < 2 ? tr("Delete Schedule") : tr("Delete %n Schedules", nullptr, int(n)); }

// These take no count, so the text is the same however many objects the change touches.
QString TQStrings::undoActionNameForChangingDayForSchedule() { return tr("Change Schedule Day"); }
QString TQStrings::undoActionNameForChangingFromTimeForSchedule() { return tr("Change Schedule From Time"); }
QString TQStrings::undoActionNameForChangingToTimeForSchedule() { return tr("Change Schedule To Time"); }
QString TQStrings::undoActionNameForChangingHotkeyCombination() { return tr("Change Hotkey"); }
QString TQStrings::undoActionNameForChangingHotkeyStatus() { return tr("Change Hotkey Status"); }
// Counted again by the same rule: 0 and 1 give "Change Delay", 2 gives "Change Delay For 2 Items".
QString TQStrings::undoActionNameForChangingDelayForItems(qsizetype n) { return n < 2 ? tr("Change Delay") : tr("Change Delay For %n Items", nullptr, int(n)); }
QString TQStrings::undoActionNameForChangingWaitsForItems(qsizetype n) { return n < 2 ? tr("Change Waits") : tr("Change Waits For %n Items", nullptr, int(n)); }
QString TQStrings::undoActionNameForChangingArgumentsForItems(qsizetype n) { return n < 2 ? tr("Change Arguments") : tr("Change Arguments For %n Items", nullptr, int(n)); }
QString TQStrings::undoActionNameForChangingEnvironmentForItems(qsizetype n) { return n < 2 ? tr("Change Environment") : tr("Change Environment For %n Items", nullptr, int(n)); }
QString TQStrings::undoActionNameForChangingWorkingFolderForItems(qsizetype n) { return n < 2 ? tr("Change Working Folder") : tr("Change Working Folder For %n Items", nullptr, int(n)); }
QString TQStrings::undoActionNameForChangingLaunchSettingsForItems(qsizetype n) { return n < 2 ? tr("Change Launch Settings") : tr("Change Launch Settings For %n Items", nullptr, int(n)); }
// The count is taken but not used: the signature matches the counted undo names, and the text is
// the same for 1 as for 50.
QString TQStrings::undoActionNameForImportingSetup(qsizetype) { return tr("Import Setup"); }
QString TQStrings::undoActionNameForChangingPowerRule() { return tr("Change Power Rule"); }
QString TQStrings::undoActionNameForChangingNetworkRule() { return tr("Change Network Rule"); }
QString TQStrings::undoActionNameForChangingSessionRule() { return tr("Change Session Rule"); }

// The context menu titles depend on the length of the list: none gives a general text, one shows
// the name, and more show the count, so two names give "Delete 2 Items". All three texts are
// translated before bySelection() picks one, so the counted text is also built, without effect,
// for an empty list.
QString TQStrings::contextMenuTitleForDeletingApplicationItems(const QStringList& names) {
    return bySelection(names, tr("Delete Selection"), tr("Delete %1"), tr("Delete %n Items", nullptr, int(names.size())));
}
// tr() fills in only %n and leaves %1 alone, so bySelection() can still insert the name
// afterwards.
QString TQStrings::contextMenuTitleForMovingApplicationItemsToIgnored(const QStringList& names) {
    return bySelection(names, tr("Move Selection to Ignored"), tr("Move %1 to Ignored"), tr("Move %n Items to Ignored", nullptr, int(names.size())));
}
QString TQStrings::contextMenuTitleForMovingApplicationItemsToSystem(const QStringList& names) {
    return bySelection(names, tr("Move Selection to Autostart"), tr("Move %1 to Autostart"), tr("Move %n Items to Autostart", nullptr, int(names.size())));
}
// Shares its first two source texts, and so their translations, with the titles for deleting
// application items; only the counted text differs.
QString TQStrings::contextMenuTitleForDeletingStartupConditions(const QStringList& names) {
    return bySelection(names, tr("Delete Selection"), tr("Delete %1"), tr("Delete %n Conditions", nullptr, int(names.size())));
}
// Each of the three texts names Autostart, which tells this deletion from that of application
// items.
QString TQStrings::contextMenuTitleForDeletingSystemItems(const QStringList& names) {
    return bySelection(names, tr("Delete Selection From Autostart"), tr("Delete %1 From Autostart"), tr("Delete %n Items From Autostart", nullptr, int(names.size())));
}
QString TQStrings::contextMenuTitleForImportingSystemItems(const QStringList& names) {
    return bySelection(names, tr("Import Selection"), tr("Import %1"), tr("Import %n Items", nullptr, int(names.size())));
}
QString TQStrings::contextMenuTitleForIgnoringSystemItems(const QStringList& names) {
    return bySelection(names, tr("Mark Selection as Ignored"), tr("Mark %1 as Ignored"), tr("Mark %n Items as Ignored", nullptr, int(names.size())));
}
// Without names the text does not mention a selection, unlike the other titles of this kind.
QString TQStrings::preferencesContextMenuTitleForMovingItemsToApplication(const QStringList& names) {
    return bySelection(names, tr("Move to Application Items"), tr("Move %1 to Application Items"), tr("Move %n Items to Application Items", nullptr, int(names.size())));
}
QString TQStrings::preferencesContextMenuTitleForDeletingSelection(const QStringList& names) {
    return bySelection(names, tr("Remove Selection From Ignored Items"), tr("Remove %1 From Ignored Items"), tr("Remove %n Items From Ignored Items", nullptr, int(names.size())));
}
// clang-format on

QString TQStrings::itemsInspectorWindowTitleForRepresentedObjects(const QStringList& names) {
    // Caught first, so the title never reads "0 Items".
    if (names.isEmpty())
        return tr("No Item Selected");
    // One item's own name is shown as it is, never translated.
    if (names.size() == 1)
        return names.last();
    // Reached with two names or more: three names give "3 Items".
    return tr("%n Items", nullptr, int(names.size()));
}

// Tells the same three cases apart as the window title, but the text for several names shows no
// count and so needs no plural form.
QString TQStrings::itemsInspectorExplanationTextForRepresentedObjects(const QStringList& names) {
    if (names.isEmpty())
        return tr("Select items in main window to assign conditions.");
    // The name goes in after the translation, so a translator can put %1 anywhere in the sentence.
    if (names.size() == 1)
        return tr("%1 will start only if all of the checked conditions allow:").arg(names.last());
    return tr("Selected items will start only if all of the checked conditions allow:");
}

// Only exactly one name gives a text. An empty list and a list of several both give nullopt, which
// a caller can tell from an empty text.
std::optional<QString> TQStrings::itemsInspectorMissingTextForRepresentedObjects(const QStringList& names) {
    if (names.size() != 1)
        return std::nullopt;
    return tr("%1 was either deleted or moved!").arg(names.last());
}

// Gives "Delete" only when there is at least one flag and all are true: true and true give
// "Delete", true and false give "Import". The empty list needs its own test, because it contains
// no false either and would otherwise read "Delete".
QString TQStrings::importDeleteButtonTitleForSystemItems(const QList<bool>& missingFlags) {
    if (missingFlags.isEmpty() || missingFlags.contains(false))
        return tr("Import");
    return tr("Delete");
}

// Takes seconds and rounds down to whole minutes or hours: 150 gives "After 2 minutes", 7300 gives
// "After 2 hours". The tests depend on their order, as each one covers only what the earlier ones
// left over.
QString TQStrings::preferencesInitialAutoDelayStringForValue(qint64 v) {
    if (v == 0)
        return tr("Immediately");
    if (v == 1)
        return tr("After 1 second");
    // Covers 2 to 59. The value is expected to be zero or more; a negative one would be shown here
    // as it is.
    if (v <= 59)
        return tr("After %1 seconds").arg(v);
    // 60 to 119 round down to one minute, which has a text of its own, so the division below
    // starts at 120 / 60 = 2.
    if (v <= 119)
        return tr("After 1 minute");
    // The largest value here, 3599, gives 59 minutes.
    if (v <= 3599)
        return tr("After %1 minutes").arg(v / 60);
    // 3600 to 7199 count as one hour, so the last text starts at two.
    if (v <= 7199)
        return tr("After 1 hour");
    // There is no larger unit: 86400 gives "After 24 hours". The number is inserted by arg() and
    // not as %n, so a translation has one text for all numbers of hours.
    return tr("After %1 hours").arg(v / 3600);
}
