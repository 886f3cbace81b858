// SPDX-License-Identifier: GPL-3.0-or-later
// Refreshes the main window's items list model and paints its visible rows with 100 and 1,000 login
// items, printing the refresh cost per item and the paint cost per frame, so that growth with the number
// of items is visible.

#include <cstdio>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "TQBenchTiming.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQModelTypes.h"
#include "model/TQSystemItemValues.h"
#include "ui/cells/TQBackgroundColorTableView.h"
#include "ui/cells/TQLoginItemCell.h"
#include "ui/main/TQLoginItemsListModel.h"

namespace {

constexpr int Rounds = 15;

void fillStore(const QString& folder, int count) {
    auto provider = std::make_shared<TQDatabaseProvider>(TQDatabaseProvider::SQLiteStoreType,
                                                         folder + QStringLiteral("/list-%1.data").arg(count));
    tq::modelController()->setDatabaseProvider(provider);
    QList<TQSystemItemValues> values;
    for (int i = 0; i < count; ++i) {
        values.append({QStringLiteral("Item %1").arg(i), QStringLiteral("/usr/bin/item-%1").arg(i),
                       i % 3 == 0 ? TQStartupModeHide : TQStartupModeShow});
    }
    tq::modelController()->applicationGroupController()->createItemsWithSystemItemsFromArray(values);
}

void run(const QString& folder, int count) {
    fillStore(folder, count);
    TQLoginItemsListModel model;
    TQBackgroundColorTableView view;
    TQLoginItemCell cell;
    view.setModel(&model);
    view.setItemDelegate(&cell);
    view.resize(560, 440);
    const double refresh = medianMilliseconds(Rounds, [&] { model.reload(); }) * 1000.0 / count;
    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    const double paint = medianMilliseconds(Rounds, [&] {
        // A new frame as after a scroll: every visible row is laid out and drawn again.
        view.viewport()->update();
        view.render(&frame);
    });
    std::printf("%5d items: refresh %7.2f us per item, paint %7.2f ms per frame\n", count, refresh, paint);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    for (int count : {100, 1000})
        run(folder.path(), count);
    return 0;
}
