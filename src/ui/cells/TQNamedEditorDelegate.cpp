// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cells/TQNamedEditorDelegate.h"

#include <utility>

// Lets the standard delegate build the editor, then gives it the stored name as its accessible
// name.
TQNamedEditorDelegate::TQNamedEditorDelegate(QString editorName, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_editorName(std::move(editorName)) {}

QWidget* TQNamedEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The base can return null, for an invalid index for one; that null is passed on.
    if (editor)
        editor->setAccessibleName(m_editorName);
    return editor;
}
