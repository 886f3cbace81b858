// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the items inspector over a store as a user would have it, for the screenshots:
//   inspector-scene STORE SCHEME CONDITION ITEM...
// The named items are the main window's selection and the named condition is selected in the panel.
#include <cstdio>

#include <QApplication>

#include "core/TQConveniences.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQStartupConditionsController.h"
#include "ui/framework/TQColorScheme.h"
#include "ui/inspector/TQItemsInspectorWindowController.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: inspector-scene STORE SCHEME CONDITION ITEM...\n");
        return 2;
    }
    TQColorScheme::apply(arguments.at(2));
    TQModelController* model = tq::modelController();
    model->setDatabaseProvider(
        std::make_shared<TQDatabaseProvider>(TQDatabaseProvider::SQLiteStoreType, arguments.at(1)));
    QList<DBLoginItem*> items;
    for (DBLoginItem* item : model->applicationGroupController()->items().value_or(QList<DBLoginItem*>())) {
        if (arguments.mid(4).contains(item->displayName()))
            items.append(item);
    }
    QList<DBStartupCondition*> selected;
    for (DBStartupCondition* condition :
         model->startupConditionsController()->conditions().value_or(QList<DBStartupCondition*>())) {
        if (condition->displayName() == arguments.at(3))
            selected.append(condition);
    }
    TQItemsInspectorWindowController inspector;
    inspector.setRepresentedObjects(items);
    inspector.selectConditions(selected);
    inspector.showWindow();
    return app.exec();
}
