// Inserts and saves 100, 1,000 and 10,000 login items, fetches them sorted and renumbers them as the
// application does, printing the cost per item of each step, so that growth with the number of items is
// visible.

#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelTypes.h"
#include "model/TQSystemItemValues.h"

#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

double microsecondsPerItem(QElapsedTimer& timer, int count) {
    return double(timer.nsecsElapsed()) / 1000.0 / count;
}

// The application's own path: items made through the group controller with undo recording on, one save
// for the batch; a fresh provider (as the next start) fetching the group's items by predicate and sort
// index; moving the last item to the top, which renumbers every item, and saving.
void run(const QString& folder, int count) {
    auto provider = std::make_shared<TQDatabaseProvider>(
        TQDatabaseProvider::SQLiteStoreType, folder + QStringLiteral("/bench-%1.data").arg(count));
    auto* group = qobject_cast<DBLoginGroup*>(provider->createObjectForEntityName(
        QStringLiteral("LoginGroup"), {{QStringLiteral("groupType"), 0}}));
    TQLoginItemsController writer(provider);
    writer.setGroup(group);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        const TQSystemItemValues values{QStringLiteral("item-%1").arg(i),
                                        QStringLiteral("/usr/bin/item-%1").arg(i), TQStartupModeShow};
        writer.createItemWithSystemItem(&values, false);
    }
    const double insert = microsecondsPerItem(timer, count);
    timer.restart();
    provider->save();
    const double save = microsecondsPerItem(timer, count);

    auto reader = std::shared_ptr<TQDatabaseProvider>(provider->newBareProvider());
    const auto groups =
        reader->objectsForEntityName(QStringLiteral("LoginGroup"), std::nullopt, std::nullopt);
    TQLoginItemsController controller(reader);
    controller.setGroup(qobject_cast<DBLoginGroup*>(groups->first()));
    timer.restart();
    const std::optional<QList<DBLoginItem*>> items = controller.items();
    const double fetch = microsecondsPerItem(timer, count);
    timer.restart();
    controller.moveItems({items->last()}, 0);
    const double renumber = microsecondsPerItem(timer, count);
    std::printf(
        "%6d items: insert %7.2f us, save %7.2f us, sorted fetch %7.2f us, renumber+save %7.2f us per item\n",
        count, insert, save, fetch, renumber);
    controller.invalidate();
    writer.invalidate();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    for (int count : {100, 1000, 10000})
        run(folder.path(), count);
    return 0;
}
