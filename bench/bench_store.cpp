// Inserts and saves 100, 1,000 and 10,000 login items, fetches them sorted and renumbers them, printing the
// cost per item of each step, so that growth with the number of items is visible.

#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "store/TQManagedObjectContext.h"
#include "store/TQUndoManager.h"

#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

double microsecondsPerItem(QElapsedTimer& timer, int count) {
    return double(timer.nsecsElapsed()) / 1000.0 / count;
}

void run(const QString& folder, int count) {
    TQDatabaseProvider provider(TQDatabaseProvider::SQLiteStoreType,
                                folder + QStringLiteral("/bench-%1.data").arg(count));
    provider.managedObjectContext()->undoManager()->disableUndoRegistration();
    auto* group = qobject_cast<DBLoginGroup*>(
        provider.createObjectForEntityName(QStringLiteral("LoginGroup"), {{QStringLiteral("groupType"), 0}}));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        auto* item =
            qobject_cast<DBLoginItem*>(provider.createObjectForEntityName(QStringLiteral("LoginItem")));
        item->setFullPath(QStringLiteral("/usr/bin/item-%1").arg(i));
        item->setDisplayName(QStringLiteral("item-%1").arg(i));
        item->setSortIndexValue(count - i);
        item->setLoginGroup(group);
    }
    const double insert = microsecondsPerItem(timer, count);
    timer.restart();
    provider.save();
    const double save = microsecondsPerItem(timer, count);

    std::unique_ptr<TQDatabaseProvider> reader = provider.newBareProvider();
    timer.restart();
    const auto items = reader->objectsForEntityName(QStringLiteral("LoginItem"), std::nullopt,
                                                    reader->sortIndexSortDescriptor());
    const double fetch = microsecondsPerItem(timer, count);
    timer.restart();
    for (int i = 0; i < items->size(); ++i)
        qobject_cast<DBLoginItem*>(items->at(i))->setSortIndexValue(i);
    reader->save();
    const double renumber = microsecondsPerItem(timer, count);
    std::printf(
        "%6d items: insert %7.2f us, save %7.2f us, sorted fetch %7.2f us, renumber+save %7.2f us per item\n",
        count, insert, save, fetch, renumber);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    for (int count : {100, 1000, 10000})
        run(folder.path(), count);
    return 0;
}
