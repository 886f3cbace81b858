// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The names of the menu actions, which are their QActions' objectNames.
namespace TQActionNames {

// Fixes the strings that tie a menu item to its handler: the item's QAction carries one as its
// objectName, a TQActionResponder registers callbacks under the same one, and TQActionRouter
// brings the two together by exact comparison. The trailing colon is part of the name, so an
// action named without it would find no handler and be disabled. Being inline, each constant is
// one object shared by the files that include it.
inline const QString AddItems = QStringLiteral("addItems:");
inline const QString ShowAddApplicationWindow = QStringLiteral("showAddApplicationWindow:");
inline const QString ExecuteItemsNow = QStringLiteral("executeItemsNow:");
inline const QString RestartApplication = QStringLiteral("restartApplication:");
inline const QString Terminate = QStringLiteral("terminate:");
inline const QString Undo = QStringLiteral("undo:");
inline const QString Redo = QStringLiteral("redo:");
inline const QString Delete = QStringLiteral("delete:");
inline const QString SelectAll = QStringLiteral("selectAll:");
inline const QString MoveSelectedItemsToIgnored = QStringLiteral("moveSelectedItemsToIgnored:");
inline const QString MoveSelectedItemsToSystem = QStringLiteral("moveSelectedItemsToSystem:");
inline const QString ShowPreferencesWindow = QStringLiteral("showPreferencesWindow:");
inline const QString ToggleItemsInspectorPanel = QStringLiteral("toggleItemsInspectorPanel:");
inline const QString ToggleSystemItemsPanel = QStringLiteral("toggleSystemItemsPanel:");
inline const QString ToggleErrorsPanel = QStringLiteral("toggleErrorsPanel:");
inline const QString ShowLastLoginWindow = QStringLiteral("showLastLoginWindow:");
inline const QString ClearErrors = QStringLiteral("clearErrors:");
inline const QString ShowMainWindow = QStringLiteral("showMainWindow:");
inline const QString ShowWelcomeWindow = QStringLiteral("showWelcomeWindow:");
inline const QString ShowSupportFeedbackWindow = QStringLiteral("showSupportFeedbackWindow:");
// The string differs from the constant's name here, so use the constant rather than deriving the
// string from it.
inline const QString ShowAboutPanel = QStringLiteral("orderFrontStandardAboutPanel:");

} // namespace TQActionNames
