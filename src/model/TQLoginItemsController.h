// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QList>
#include <QObject>
#include <QPointer>

#include "core/TQError.h"
#include "core/TQLogger.h"
#include "model/TQSystemItemValues.h"

class DBLoginGroup;
class DBLoginItem;
class TQDatabaseProvider;
class TQKeyValueObserver;

// Creates, orders, moves and deletes the items of one login group, keeping their sort indexes in order
// and announcing every change of the group's ordered item list with itemsChanged.
class TQLoginItemsController : public QObject {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQLoginItemsController(std::shared_ptr<TQDatabaseProvider> provider, QObject* parent = nullptr);
    ~TQLoginItemsController() override;

    // Ends the observation and lets go of the group and the provider.
    void invalidate();

    TQDatabaseProvider* databaseProvider() const { return m_provider.get(); }
    DBLoginGroup* group() const;
    // The group's name for messages; empty without a group.
    QString groupName() const;
    void setGroup(DBLoginGroup* group);

    // The group's items by sort index; none without a group or when the fetch fails.
    std::optional<QList<DBLoginItem*>> items();

    // Every change below that saves fails when the save fails, with the store's reason in `error`; the
    // change then stays pending in the context, where undo can take it back.

    DBLoginItem* createItem(TQError* error = nullptr);
    // Appends a new item, with the entry's values when one is given; with `save` off the caller saves,
    // observes and announces.
    DBLoginItem* createItemWithSystemItem(const TQSystemItemValues* systemItem, bool save = true,
                                          TQError* error = nullptr);
    // Appends one item per entry in their order, with one save and one announcement; entries whose item
    // could not be made are left out. None without a group or entries, or when the save failed.
    std::optional<QList<DBLoginItem*>>
    createItemsWithSystemItemsFromArray(const QList<TQSystemItemValues>& systemItems,
                                        TQError* error = nullptr);
    static QList<TQSystemItemValues> createSystemItemsFromItemsFromArray(const QList<DBLoginItem*>& items);

    // Appends the items that are not yet in the target's group to it; false when the target has none.
    static bool moveItems(const QList<DBLoginItem*>& items, TQLoginItemsController* target,
                          TQError* error = nullptr);
    // Places the group's `items` at `index`, a position in the current list where they still count at
    // their old places; items of other groups are ignored. False when none of them is in the group.
    bool moveItems(const QList<DBLoginItem*>& items, int index, TQError* error = nullptr);

    // False when there is no item, it is not in the group, or the deletion was refused.
    bool deleteItem(DBLoginItem* item, bool saveAndRaiseKVO = true, TQError* error = nullptr);
    // The number of items deleted, with one save and one announcement; 0 when the save failed.
    int deleteItems(const QList<DBLoginItem*>& items, TQError* error = nullptr);

    bool containsSystemItem(const TQSystemItemValues* systemItem);
    DBLoginItem* itemRepresentingSystemItem(const TQSystemItemValues* systemItem);

    void startObservingItems(bool raiseKVO);
    void stopObservingItems();

Q_SIGNALS:
    // The ordered item list has changed; read items again.
    void itemsChanged();

private:
    void notifyItemsChanged();
    // Saves, observes the group again and announces the change, whether or not the save succeeded.
    bool saveAndObserve(TQError* error);
    // The index after every item of `group`; known without a look at the items while nothing in the
    // context changed since this controller last gave one.
    int appendIndex(DBLoginGroup* group);
    void noteAppendIndex(int index);

    // The group's items in order: as this controller's last move left them while nothing in the context
    // changed since, else fetched.
    std::optional<QList<DBLoginItem*>> orderedItems();

    struct KnownOrder {
        quint64 changeCount = 0;
        QList<DBLoginItem*> items;
        QPointer<DBLoginGroup> group;
    };
    std::optional<KnownOrder> m_knownOrder;
    struct LastAppend {
        quint64 changeCount = 0;
        int index = 0;
        QPointer<DBLoginGroup> group;
    };
    std::optional<LastAppend> m_lastAppend;
    std::shared_ptr<TQDatabaseProvider> m_provider;
    QPointer<DBLoginGroup> m_group;
    std::unique_ptr<TQKeyValueObserver> m_observer;
};
