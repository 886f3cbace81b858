// SPDX-License-Identifier: GPL-3.0-or-later
// Creates Dawnly's store ($XDG_DATA_HOME/Dawnly/Dawnly.data) with one application item per ENTRY, as a new
// store is made at first launch (the two default conditions included). With --conditions every item also
// carries both conditions, and the "Work" schedule is widened to every day, 00:00 to 23:59, so that each
// condition is evaluated and allows at any hour the benchmark runs. With --hidden every item opens hidden.
//   bench_make_store [--conditions] [--hidden] ENTRY...

#include <cstdio>

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTime>

#include "model/DBLoginItem.h"
#include "model/DBScheduledConditionData.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQModelTypes.h"
#include "model/TQStartupConditionsController.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dawnly"));
    QStringList entries = QCoreApplication::arguments().mid(1);
    const bool withConditions = entries.removeAll(QStringLiteral("--conditions")) > 0;
    const bool hidden = entries.removeAll(QStringLiteral("--hidden")) > 0;

    TQModelController* model = tq::modelController();
    TQDatabaseProvider* provider = model->databaseProvider();
    if (!provider->managedObjectContext() || provider->isInitializationFailed()) {
        std::fprintf(stderr, "bench_make_store: cannot open %s\n", qPrintable(provider->storePath()));
        return 1;
    }
    const std::shared_ptr<TQStartupConditionsController> conditionsController =
        model->startupConditionsController();
    if (conditionsController->conditions().value_or(QList<DBStartupCondition*>()).isEmpty())
        model->createDefaultStartupConditions();
    const QList<DBStartupCondition*> conditions =
        conditionsController->conditions().value_or(QList<DBStartupCondition*>());

    QList<TQSystemItemValues> values;
    for (const QString& entry : entries)
        values.append({QFileInfo(entry).completeBaseName(), QFileInfo(entry).absoluteFilePath(),
                       hidden ? TQStartupModeHide : TQStartupModeShow});
    const std::optional<QList<DBLoginItem*>> items =
        model->applicationGroupController()->createItemsWithSystemItemsFromArray(values);
    if (!items || items->size() != entries.size()) {
        std::fprintf(stderr, "bench_make_store: could not create the items\n");
        return 1;
    }
    if (withConditions) {
        for (DBStartupCondition* condition : conditions) {
            for (DBScheduledConditionData* schedule : condition->schedules()) {
                schedule->setScheduleDayValue(TQScheduleDayEveryDay);
                schedule->setScheduleFromTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
                schedule->setScheduleToTime(QDateTime(QDate::currentDate(), QTime(23, 59)));
            }
        }
        for (DBLoginItem* item : *items)
            item->setStartupConditions(QSet<DBStartupCondition*>(conditions.cbegin(), conditions.cend()));
    }
    if (!provider->save()) {
        std::fprintf(stderr, "bench_make_store: could not save %s\n", qPrintable(provider->storePath()));
        return 1;
    }
    std::printf("%lld items, %lld conditions%s in %s\n", static_cast<long long>(items->size()),
                static_cast<long long>(conditions.size()), withConditions ? " on each" : "",
                qPrintable(provider->storePath()));
    return 0;
}
