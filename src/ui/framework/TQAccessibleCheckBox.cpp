// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQAccessibleCheckBox.h"

#include <QCheckBox>

// Answers a screen reader from the live QCheckBox: name, state and actions are read from the
// widget on each call, nothing is kept here, and requests not handled here go to
// QAccessibleWidget.
TQAccessibleCheckBox::TQAccessibleCheckBox(QCheckBox* box)
    : QAccessibleWidget(box, QAccessible::CheckBox) {}

QCheckBox* TQAccessibleCheckBox::box() const {
    return static_cast<QCheckBox*>(widget());
}

QString TQAccessibleCheckBox::text(QAccessible::Text type) const {
    if (type != QAccessible::Name || !box()->accessibleName().isEmpty())
        return QAccessibleWidget::text(type);
    // The label without its mnemonic marks; "&&" is a real ampersand.
    QString label = box()->text();
    // Real ampersands are parked as \x01 before the single marks go, or both halves of "&&" would
    // be removed: "Save && &Close" becomes "Save & Close".
    label.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    label.remove(QLatin1Char('&'));
    label.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return label;
}

QAccessible::State TQAccessibleCheckBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    // checkState() is compared rather than isChecked(), which is also true for a partly checked
    // box.
    state.checked = box()->checkState() == Qt::Checked;
    state.checkStateMixed = box()->checkState() == Qt::PartiallyChecked;
    state.pressed = box()->isDown();
    return state;
}

QStringList TQAccessibleCheckBox::actionNames() const {
    if (!box()->isEnabled())
        return QAccessibleWidget::actionNames();
    return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
}

void TQAccessibleCheckBox::doAction(const QString& actionName) {
    if (actionName == toggleAction() || actionName == pressAction()) {
        // A disabled box swallows both actions; they do not go on to the base class.
        if (box()->isEnabled())
            box()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList TQAccessibleCheckBox::keyBindingsForAction(const QString& actionName) const {
    if (actionName == toggleAction())
        return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
