#include "core/TQStrings.h"

QString TQStrings::byCount(qsizetype count, const char* one, const char* several) {
    return count < 2 ? tr(one) : tr(several).arg(count);
}

QString TQStrings::bySelection(const QStringList& names, const char* none, const char* one,
                               const char* several) {
    if (names.isEmpty())
        return tr(none);
    if (names.size() == 1)
        return tr(one).arg(names.last());
    return tr(several).arg(names.size());
}

// clang-format off
QString TQStrings::ignoreLoginGroupDisplayName() { return tr("Ignored Items"); }
QString TQStrings::applicationLoginGroupDisplayName() { return tr("Application Items"); }
QString TQStrings::hotkeyDataControlDisplayName() { return tr("Ctrl key"); }
QString TQStrings::hotkeyDataOptionDisplayName() { return tr("Alt key"); }
QString TQStrings::hotkeyDataShiftDisplayName() { return tr("Shift key"); }
QString TQStrings::hotkeyDataCommandDisplayName() { return tr("Super key"); }
QString TQStrings::menuItemShowItemsInspectorTitle() { return tr("Show Items Inspector"); }
QString TQStrings::menuItemHideItemsInspectorTitle() { return tr("Hide Items Inspector"); }
QString TQStrings::menuItemShowSystemItemsTitle() { return tr("Show Autostart Items"); }
QString TQStrings::menuItemHideSystemItemsTitle() { return tr("Hide Autostart Items"); }
QString TQStrings::menuItemShowAllErrorsTitle() { return tr("Show All Errors"); }
QString TQStrings::menuItemHideAllErrorsTitle() { return tr("Hide All Errors"); }
QString TQStrings::importItemsOpenDialogTitle() { return tr("Import"); }
QString TQStrings::systemItemsViewNewItemsListHeader() { return tr("New Items"); }
QString TQStrings::systemItemsViewIgnoredItemsListHeader() { return tr("Ignored Items"); }
QString TQStrings::emptyApplicationItemsViewMessage() { return tr("Drag Items Here!"); }
QString TQStrings::emptyApplicationItemsViewDropMessage() { return tr("Drop To Import!"); }

QString TQStrings::undoActionNameForAddingItems(qsizetype n) { return byCount(n, "Add Item", "Add %1 Items"); }
QString TQStrings::undoActionNameForDeletingItems(qsizetype n) { return byCount(n, "Delete Item", "Delete %1 Items"); }
QString TQStrings::undoActionNameForReorderingItems(qsizetype n) { return byCount(n, "Reorder Item", "Reorder %1 Items"); }
QString TQStrings::undoActionNameForMovingItemsToSystemPreferences(qsizetype n) { return byCount(n, "Move Item To Autostart", "Move %1 Items To Autostart"); }
QString TQStrings::undoActionNameForChangingStartupModeForItems(qsizetype n) { return byCount(n, "Change Startup Mode", "Change Startup Mode For %1 Items"); }
QString TQStrings::undoActionNameForChangingConditionsForItems(qsizetype n) { return byCount(n, "Change Condition", "Change Condition For %1 Items"); }
QString TQStrings::undoActionNameForMovingIgnoredItemsToApplicationGroup(qsizetype n) { return byCount(n, "Move Ignored Item To Items", "Move %1 Ignored Items To Items"); }
QString TQStrings::undoActionNameForAddingIgnoredItems(qsizetype n) { return byCount(n, "Add Ignore Item", "Add %1 Ignored Items"); }
QString TQStrings::undoActionNameForDeletingIgnoredItems(qsizetype n) { return byCount(n, "Delete Ignored Item", "Delete %1 Ignored Items"); }
QString TQStrings::undoActionNameForMovingApplicationItemsToIgnoreGroup(qsizetype n) { return byCount(n, "Move Item To Ignored Items", "Move %1 Items To Ignored Items"); }
QString TQStrings::undoActionNameForImportingSystemItems(qsizetype n) { return byCount(n, "Import Item", "Import %1 Items"); }
QString TQStrings::undoActionNameForAddingSystemItemsToIgnoredGroup(qsizetype n) { return byCount(n, "Mark Item As Ignored", "Mark %1 Items As Ignored"); }
QString TQStrings::undoActionNameForAddingConditions(qsizetype n) { return byCount(n, "Add Condition", "Add %1 Conditions"); }
QString TQStrings::undoActionNameForDeletingConditions(qsizetype n) { return byCount(n, "Delete Condition", "Delete %1 Conditions"); }
QString TQStrings::undoActionNameForReorderingConditions(qsizetype n) { return byCount(n, "Reorder Condition", "Reorder %1 Conditions"); }
QString TQStrings::undoActionNameForRenamingConditions(qsizetype n) { return byCount(n, "Rename Condition", "Renamed %1 Conditions"); }
QString TQStrings::undoActionNameForAddingSchedules(qsizetype n) { return byCount(n, "Add Schedule", "Add %1 Schedules"); }
QString TQStrings::undoActionNameForDeletingSchedules(qsizetype n) { return byCount(n, "Delete Schedule", "Delete %1 Schedules"); }

QString TQStrings::undoActionNameForChangingDayForSchedule() { return tr("Change Schedule Day"); }
QString TQStrings::undoActionNameForChangingFromTimeForSchedule() { return tr("Change Schedule From Time"); }
QString TQStrings::undoActionNameForChangingToTimeForSchedule() { return tr("Change Schedule To Time"); }
QString TQStrings::undoActionNameForChangingHotkeyCombination() { return tr("Change Hotkey"); }
QString TQStrings::undoActionNameForChangingHotkeyStatus() { return tr("Change Hotkey Status"); }
QString TQStrings::undoActionNameForChangingDelayForItems(qsizetype n) { return n < 2 ? tr("Change Delay") : tr("Change Delay For %1 Items").arg(n); }
QString TQStrings::undoActionNameForChangingWaitsForItems(qsizetype n) { return n < 2 ? tr("Change Waits") : tr("Change Waits For %1 Items").arg(n); }
QString TQStrings::undoActionNameForChangingArgumentsForItems(qsizetype n) { return n < 2 ? tr("Change Arguments") : tr("Change Arguments For %1 Items").arg(n); }
QString TQStrings::undoActionNameForChangingEnvironmentForItems(qsizetype n) { return n < 2 ? tr("Change Environment") : tr("Change Environment For %1 Items").arg(n); }
QString TQStrings::undoActionNameForChangingWorkingFolderForItems(qsizetype n) { return n < 2 ? tr("Change Working Folder") : tr("Change Working Folder For %1 Items").arg(n); }
QString TQStrings::undoActionNameForChangingLaunchSettingsForItems(qsizetype n) { return n < 2 ? tr("Change Launch Settings") : tr("Change Launch Settings For %1 Items").arg(n); }
QString TQStrings::undoActionNameForImportingSetup(qsizetype) { return tr("Import Setup"); }
QString TQStrings::undoActionNameForChangingPowerRule() { return tr("Change Power Rule"); }
QString TQStrings::undoActionNameForChangingNetworkRule() { return tr("Change Network Rule"); }
QString TQStrings::undoActionNameForChangingSessionRule() { return tr("Change Session Rule"); }

QString TQStrings::contextMenuTitleForDeletingApplicationItems(const QStringList& names) { return bySelection(names, "Delete Selection", "Delete %1", "Delete %1 Items"); }
QString TQStrings::contextMenuTitleForMovingApplicationItemsToIgnored(const QStringList& names) { return bySelection(names, "Move Selection to Ignored", "Move %1 to Ignored", "Move %1 Items to Ignored"); }
QString TQStrings::contextMenuTitleForMovingApplicationItemsToSystem(const QStringList& names) { return bySelection(names, "Move Selection to Autostart", "Move %1 to Autostart", "Move %1 Items to Autostart"); }
QString TQStrings::contextMenuTitleForDeletingStartupConditions(const QStringList& names) { return bySelection(names, "Delete Selection", "Delete %1", "Delete %1 Conditions"); }
QString TQStrings::contextMenuTitleForDeletingSystemItems(const QStringList& names) { return bySelection(names, "Delete Selection From Autostart", "Delete %1 From Autostart", "Delete %1 Items From Autostart"); }
QString TQStrings::contextMenuTitleForImportingSystemItems(const QStringList& names) { return bySelection(names, "Import Selection", "Import %1", "Import %1 Items"); }
QString TQStrings::contextMenuTitleForIgnoringSystemItems(const QStringList& names) { return bySelection(names, "Mark Selection as Ignored", "Mark %1 as Ignored", "Mark %1 Items as Ignored"); }
QString TQStrings::preferencesContextMenuTitleForMovingItemsToApplication(const QStringList& names) { return bySelection(names, "Move to Application Items", "Move %1 to Application Items", "Move %1 Items to Application Items"); }
QString TQStrings::preferencesContextMenuTitleForDeletingSelection(const QStringList& names) { return bySelection(names, "Remove Selection From Ignored Items", "Remove %1 From Ignored Items", "Remove %1 Items From Ignored Items"); }
// clang-format on

QString TQStrings::itemsInspectorWindowTitleForRepresentedObjects(const QStringList& names) {
    if (names.isEmpty())
        return tr("No Item Selected");
    // One item's own name is shown as it is, never translated.
    if (names.size() == 1)
        return names.last();
    return tr("%1 Items").arg(names.size());
}

QString TQStrings::itemsInspectorExplanationTextForRepresentedObjects(const QStringList& names) {
    if (names.isEmpty())
        return tr("Select items in main window to assign conditions.");
    if (names.size() == 1)
        return tr("%1 will start only if all of the checked conditions allow:").arg(names.last());
    return tr("Selected items will start only if all of the checked conditions allow:");
}

std::optional<QString> TQStrings::itemsInspectorMissingTextForRepresentedObjects(const QStringList& names) {
    if (names.size() != 1)
        return std::nullopt;
    return tr("%1 was either deleted or moved!").arg(names.last());
}

QString TQStrings::importDeleteButtonTitleForSystemItems(const QList<bool>& missingFlags) {
    if (missingFlags.isEmpty() || missingFlags.contains(false))
        return tr("Import");
    return tr("Delete");
}

QString TQStrings::preferencesInitialAutoDelayStringForValue(qint64 v) {
    if (v == 0)
        return tr("Immediately");
    if (v == 1)
        return tr("After 1 second");
    if (v <= 59)
        return tr("After %1 seconds").arg(v);
    if (v <= 119)
        return tr("After 1 minute");
    if (v <= 3599)
        return tr("After %1 minutes").arg(v / 60);
    if (v <= 7199)
        return tr("After 1 hour");
    return tr("After %1 hours").arg(v / 3600);
}
