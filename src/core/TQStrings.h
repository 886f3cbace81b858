// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The interface texts that depend on a selection or a value, looked up in the translations with the
// English text as the key. Selections are passed as the names of their elements (an item's nice display
// name, a condition's display name), counts as numbers.
class TQStrings {
    // Gives the class a static tr() of its own without deriving from QObject. The class name
    // written here is the context of every lookup, so renaming it detaches the texts from
    // translations stored under the old name until those are updated too.
    Q_DECLARE_TR_FUNCTIONS(TQStrings)

public:
    // There is no state to hold: the members are static, and deleting the constructor turns an
    // attempt to make an object into a compile error.
    TQStrings() = delete;

    // tr() answers from the translators installed at the moment of the call. A text fetched before
    // TQTranslations::install() has run stays English, so fetch it when it is shown rather than
    // keeping it in a static variable.
    static QString ignoreLoginGroupDisplayName();
    static QString applicationLoginGroupDisplayName();
    static QString hotkeyDataControlDisplayName();
    static QString hotkeyDataOptionDisplayName();
    static QString hotkeyDataShiftDisplayName();
    static QString hotkeyDataCommandDisplayName();
    // The show and hide texts are separate functions without a parameter, so the caller picks one
    // by its own state and has to ask again after a toggle.
    static QString menuItemShowItemsInspectorTitle();
    static QString menuItemHideItemsInspectorTitle();
    static QString menuItemShowSystemItemsTitle();
    static QString menuItemHideSystemItemsTitle();
    static QString menuItemShowAllErrorsTitle();
    static QString menuItemHideAllErrorsTitle();
    static QString importItemsOpenDialogTitle();
    static QString systemItemsViewNewItemsListHeader();
    static QString systemItemsViewIgnoredItemsListHeader();
    static QString emptyApplicationItemsViewMessage();
    static QString emptyApplicationItemsViewDropMessage();

    // The count has the type of size() in Qt's containers, so the size of a selection passes
    // without narrowing. It is signed, so the type alone does not keep out a negative value.
    static QString undoActionNameForAddingItems(qsizetype count);
    static QString undoActionNameForDeletingItems(qsizetype count);
    static QString undoActionNameForReorderingItems(qsizetype count);
    static QString undoActionNameForMovingItemsToSystemPreferences(qsizetype count);
    static QString undoActionNameForChangingStartupModeForItems(qsizetype count);
    static QString undoActionNameForChangingConditionsForItems(qsizetype count);
    static QString undoActionNameForMovingIgnoredItemsToApplicationGroup(qsizetype count);
    static QString undoActionNameForAddingIgnoredItems(qsizetype count);
    static QString undoActionNameForDeletingIgnoredItems(qsizetype count);
    static QString undoActionNameForMovingApplicationItemsToIgnoreGroup(qsizetype count);
    static QString undoActionNameForImportingSystemItems(qsizetype count);
    static QString undoActionNameForAddingSystemItemsToIgnoredGroup(qsizetype count);
    static QString undoActionNameForAddingConditions(qsizetype count);
    static QString undoActionNameForDeletingConditions(qsizetype count);
    static QString undoActionNameForReorderingConditions(qsizetype count);
    static QString undoActionNameForRenamingConditions(qsizetype count);
    static QString undoActionNameForAddingSchedules(qsizetype count);
    static QString undoActionNameForDeletingSchedules(qsizetype count);

    static QString undoActionNameForChangingDayForSchedule();
    static QString undoActionNameForChangingFromTimeForSchedule();
    static QString undoActionNameForChangingToTimeForSchedule();
    static QString undoActionNameForChangingHotkeyCombination();
    static QString undoActionNameForChangingHotkeyStatus();
    static QString undoActionNameForChangingPowerRule();
    static QString undoActionNameForChangingNetworkRule();
    static QString undoActionNameForChangingSessionRule();
    static QString undoActionNameForChangingDelayForItems(qsizetype count);
    static QString undoActionNameForChangingWaitsForItems(qsizetype count);
    static QString undoActionNameForChangingArgumentsForItems(qsizetype count);
    static QString undoActionNameForChangingEnvironmentForItems(qsizetype count);
    static QString undoActionNameForChangingWorkingFolderForItems(qsizetype count);
    static QString undoActionNameForChangingLaunchSettingsForItems(qsizetype count);
    static QString undoActionNameForImportingSetup(qsizetype count);

    // Takes names instead of model objects, so this header needs nothing from the model; the list
    // carries the size of the selection as well.
    static QString contextMenuTitleForDeletingApplicationItems(const QStringList& names);
    static QString contextMenuTitleForMovingApplicationItemsToIgnored(const QStringList& names);
    static QString contextMenuTitleForMovingApplicationItemsToSystem(const QStringList& names);
    static QString contextMenuTitleForDeletingStartupConditions(const QStringList& names);
    static QString contextMenuTitleForDeletingSystemItems(const QStringList& names);
    static QString contextMenuTitleForImportingSystemItems(const QStringList& names);
    static QString contextMenuTitleForIgnoringSystemItems(const QStringList& names);
    static QString preferencesContextMenuTitleForMovingItemsToApplication(const QStringList& names);
    static QString preferencesContextMenuTitleForDeletingSelection(const QStringList& names);

    static QString itemsInspectorWindowTitleForRepresentedObjects(const QStringList& names);
    static QString itemsInspectorExplanationTextForRepresentedObjects(const QStringList& names);
    // The one text here that can be absent. std::nullopt is not the same as an empty string, so
    // test the result before using it.
    static std::optional<QString> itemsInspectorMissingTextForRepresentedObjects(const QStringList& names);

    // "Delete" when every selected system item is missing, "Import" otherwise (an empty selection too).
    static QString importDeleteButtonTitleForSystemItems(const QList<bool>& missingFlags);
    static QString preferencesInitialAutoDelayStringForValue(qint64 seconds);

private:
    // C++ evaluates all three texts before the call, whichever one is wanted. A text for one name
    // must therefore not be built with names.first() unless the list is known to hold something:
    // with an empty selection that access would already be invalid.
    static QString bySelection(const QStringList& names, const QString& none, const QString& one,
                               const QString& several);
};
