// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>

class QComboBox;

// A list box as a screen reader meets it: named by its label (or its own accessible name), its choice as
// its value, and actions that open it or choose the next or the previous entry as the arrow keys do.
class TQAccessibleComboBox : public QAccessibleWidget {
public:
    explicit TQAccessibleComboBox(QComboBox* box);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QComboBox* box() const;
    // Chooses entry `index` as a user's choice does, so that the owner hears of it.
    void choose(int index);
};
