// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Gives the controls whose standard accessible form a screen reader cannot use Dawnly's own: tables of
// items, tables of editors, list boxes, check boxes, scroll areas and windows made of plain widgets.
class TQAccessibleFactory {
public:
    // Installs the factory once; later calls do nothing.
    static void install();
    // Drops the accessible form made for `object` so far (a view makes one while it is built), so that
    // the next one fits what the object has become.
    static void renew(QObject* object);

private:
    static QAccessibleInterface* create(const QString& className, QObject* object);
};
