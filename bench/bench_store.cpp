// SPDX-License-Identifier: GPL-3.0-or-later
// The store's writes at 100, 1,000 and 10,000 login items, as the application makes them: one change and
// its save at a time (an insert at the end, a move of the last item to the middle, a removal), each the
// median of several, printed in microseconds per change with the rows the save wrote; and the peak memory
// of removing the first 2,000 of 5,000 items at once, against the store file's size.

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "TQBenchTiming.h"
#include "model/DBLoginGroup.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelTypes.h"
#include "model/TQSystemItemValues.h"
#include "store/TQManagedObjectContext.h"

namespace {

constexpr int Changes = 21;

struct Store {
    std::shared_ptr<TQDatabaseProvider> provider;
    std::unique_ptr<TQLoginItemsController> controller;
    int made = 0;
};

Store makeStore(const QString& path, int count) {
    Store store;
    store.provider = std::make_shared<TQDatabaseProvider>(TQDatabaseProvider::SQLiteStoreType, path);
    auto* group = qobject_cast<DBLoginGroup*>(store.provider->createObjectForEntityName(
        QStringLiteral("LoginGroup"), {{QStringLiteral("groupType"), 0}}));
    store.controller = std::make_unique<TQLoginItemsController>(store.provider);
    store.controller->setGroup(group);
    QList<TQSystemItemValues> entries;
    for (int i = 0; i < count; ++i)
        entries.append(
            {QStringLiteral("item-%1").arg(i), QStringLiteral("/usr/bin/item-%1").arg(i), TQStartupModeShow});
    store.controller->createItemsWithSystemItemsFromArray(entries);
    store.made = count;
    return store;
}

DBLoginItem* append(Store& store) {
    const TQSystemItemValues values{QStringLiteral("new-%1").arg(store.made),
                                    QStringLiteral("/usr/bin/new-%1").arg(store.made), TQStartupModeShow};
    ++store.made;
    return store.controller->createItemWithSystemItem(&values);
}

// The process's resident memory now, or its peak since resetPeak(), in KiB.
double kibibytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct Figure {
    double microseconds = 0;
    qint64 rows = 0;
};

template<typename Change>
Figure measure(Store& store, Change change) {
    std::vector<double> times;
    times.reserve(Changes);
    for (int i = 0; i < Changes; ++i)
        times.push_back(TQBenchTiming::milliseconds(change) * 1000.0);
    return {TQBenchTiming::median(times), store.provider->managedObjectContext()->rowsWrittenByLastSave()};
}

void run(const QString& folder, int count) {
    Store store = makeStore(folder + QStringLiteral("/bench-%1.data").arg(count), count);
    const Figure insert = measure(store, [&] { append(store); });
    // The window's drags: one item after another from the end to the middle.
    QList<DBLoginItem*> movable;
    for (int i = 0; i < Changes + 1; ++i)
        movable.append(append(store));
    const int middle = (count + Changes) / 2;
    const Figure move = measure(store, [&] { store.controller->moveItems({movable.takeLast()}, middle); });
    QList<DBLoginItem*> removable;
    for (int i = 0; i < Changes; ++i)
        removable.append(append(store));
    const Figure remove = measure(store, [&] { store.controller->deleteItem(removable.takeFirst()); });
    std::printf("%6d items: insert %7.1f us %lld rows, move %7.1f us %lld rows, remove %7.1f us %lld rows\n",
                count, insert.microseconds, static_cast<long long>(insert.rows), move.microseconds,
                static_cast<long long>(move.rows), remove.microseconds, static_cast<long long>(remove.rows));
    store.controller->invalidate();
}

void removal(const QString& folder) {
    const QString path = folder + QStringLiteral("/bench-removal.data");
    Store store = makeStore(path, 5000);
    const QList<DBLoginItem*> items = store.controller->items().value_or(QList<DBLoginItem*>());
    resetPeak();
    const double before = kibibytes("VmRSS:");
    store.controller->deleteItems(items.mid(0, 2000));
    const double grown = std::max(0.0, kibibytes("VmHWM:") - before);
    std::printf("removal of 2,000 of 5,000: peak growth %.1f MiB, store %.1f MiB\n", grown / 1024.0,
                double(QFileInfo(path).size()) / 1024.0 / 1024.0);
    store.controller->invalidate();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    removal(folder.path());
    for (int count : {100, 1000, 10000})
        run(folder.path(), count);
    return 0;
}
