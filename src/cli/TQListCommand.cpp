// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQListCommand.h"

#include <QJsonArray>

#include "cli/TQCommandSession.h"
#include "cli/TQItemDescriptions.h"
#include "model/DBLoginItem.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"

// Prints the login items, or the ignored ones, as a JSON array or as aligned lines of text. run()
// picks the group, reads its items, loads their conditions together, and then has
// TQItemDescriptions turn each item into an object or a line. A group that is absent and a read
// that fails end in the same failure, while an empty list is a success.
QString TQListCommand::summary() const {
    return tr("Shows the items in the order they start, with startup mode, conditions and missing files.");
}

void TQListCommand::addOptions(QCommandLineParser& parser) const {
    parser.addOption({QStringLiteral("ignored"), tr("Shows the ignored items instead.")});
}

int TQListCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    TQModelController* model = tq::modelController();
    const std::shared_ptr<TQLoginItemsController> group = parser.isSet(QStringLiteral("ignored"))
                                                              ? model->ignoreGroupController()
                                                              : model->applicationGroupController();
    // A null group becomes an empty optional here, so the one check below covers both failures.
    const std::optional<QList<DBLoginItem*>> items = group ? group->items() : std::nullopt;
    if (!items)
        return session.fail(Failure, tr("Could not read the items from the store."));
    // Every line names the item's conditions: one query for all of them, not one an item.
    DBLoginItem::prefetchStartupConditions(*items);
    // JSON output returns before the "No items." sentence, so an empty list prints as an empty
    // array.
    if (session.isJson()) {
        QJsonArray array;
        // Positions start at 1, the numbering TQItemSelector::items() expects.
        for (qsizetype i = 0; i < items->size(); ++i)
            array.append(TQItemDescriptions::itemObject(items->at(i), static_cast<int>(i + 1)));
        session.printJson(array);
        return Success;
    }
    if (items->isEmpty())
        session.out() << tr("No items.") << Qt::endl;
    // The width has to be known before the first line is written. The same names serve for
    // measuring and for printing, and `names` runs parallel to `items`.
    const QStringList names = TQItemDescriptions::visibleNames(*items);
    const int width = TQItemDescriptions::nameWidth(names);
    // One write for the whole list, not one a line.
    for (qsizetype i = 0; i < items->size(); ++i)
        session.out() << TQItemDescriptions::itemLine(items->at(i), static_cast<int>(i + 1), width,
                                                      names.at(i))
                      << '\n';
    session.out().flush();
    return Success;
}
