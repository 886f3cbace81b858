// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQAccessibleComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

TQAccessibleComboBox::TQAccessibleComboBox(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* TQAccessibleComboBox::box() const {
    return static_cast<QComboBox*>(widget());
}

QString TQAccessibleComboBox::text(QAccessible::Text type) const {
    if (type == QAccessible::Value)
        return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
    return QAccessibleWidget::text(type);
}

QAccessible::State TQAccessibleComboBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = box()->view()->isVisible();
    state.collapsed = !state.expanded;
    state.editable = box()->isEditable();
    return state;
}

QStringList TQAccessibleComboBox::actionNames() const {
    if (!box()->isEnabled())
        return QAccessibleWidget::actionNames();
    return QStringList{showMenuAction(), scrollDownAction(), scrollUpAction()} +
           QAccessibleWidget::actionNames();
}

void TQAccessibleComboBox::doAction(const QString& actionName) {
    if (!box()->isEnabled())
        return;
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    } else if (actionName == scrollDownAction()) {
        choose(box()->currentIndex() + 1);
    } else if (actionName == scrollUpAction()) {
        choose(box()->currentIndex() - 1);
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

QStringList TQAccessibleComboBox::keyBindingsForAction(const QString& actionName) const {
    if (actionName == showMenuAction())
        return {QStringLiteral("Alt+Down")};
    if (actionName == scrollDownAction())
        return {QStringLiteral("Down")};
    if (actionName == scrollUpAction())
        return {QStringLiteral("Up")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void TQAccessibleComboBox::choose(int index) {
    QComboBox* combo = box();
    if (index < 0 || index >= combo->count() ||
        !(combo->model()->flags(combo->model()->index(index, 0)) & Qt::ItemIsEnabled))
        return;
    combo->setCurrentIndex(index);
    // The windows listen for a user's choice, which the arrow keys and the list's entries announce.
    Q_EMIT combo->activated(index);
    Q_EMIT combo->textActivated(combo->itemText(index));
}
