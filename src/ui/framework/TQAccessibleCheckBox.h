// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QCheckBox;

// A check box whose toggle, for a screen reader, is a click: the windows act on a user's click, which a
// plain change of the box's state does not announce.
class TQAccessibleCheckBox : public QAccessibleWidget {
public:
    explicit TQAccessibleCheckBox(QCheckBox* box);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QCheckBox* box() const;
};
