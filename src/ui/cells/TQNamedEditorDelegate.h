// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// The standard cell whose editor a screen reader announces by a name of its own (a field without a label
// beside it is otherwise read as nothing).
class TQNamedEditorDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    TQNamedEditorDelegate(QString editorName, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    QString m_editorName;
};
