// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge between the engine's notifications and the windows: every report reaches every receiver, in
// order, with the values the engine posted, from a real store, real runs and a real autostart folder.
#include <QDir>
#include <QTest>

#include "TQEngineTestFiles.h"
#include "TQModelTestStore.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQSystemItemValues.h"
#include "support/TQTestFiles.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQSystemItem.h"
#include "ui/framework/TQItemsNotificationBridge.h"
#include "ui/framework/TQItemsNotificationReceiver.h"

using namespace TQEngineTestFiles;

namespace {

// Writes each call, with the receiver's tag, into a log shared by all receivers.
class Receiver : public TQItemsNotificationReceiver {
public:
    Receiver(QString tag, QStringList* log)
        : m_tag(std::move(tag))
        , m_log(log) {}

    void itemsHandlerItemsRequireAttention(TQApplicationItemsHandler* handler,
                                           const std::optional<QList<TQSystemItem>>& attention,
                                           const std::optional<QList<TQSystemItem>>&,
                                           const TQError&) override {
        QStringList names;
        for (const TQSystemItem& item : attention.value_or(QList<TQSystemItem>()))
            names.append(item.displayName());
        write(handler, QStringLiteral("attention ") + names.join(QLatin1Char(',')));
    }
    void itemsHandlerUpdatedItems(TQApplicationItemsHandler* handler,
                                  const QList<DBLoginItem*>& items) override {
        updated = items;
        write(handler, QStringLiteral("updated %1").arg(items.size()));
    }
    void itemsHandlerWillStartExecution(TQApplicationItemsHandler* handler) override {
        write(handler, QStringLiteral("run will start"));
    }
    void itemsHandlerDidEndExecution(TQApplicationItemsHandler* handler) override {
        write(handler, QStringLiteral("run did end"));
    }
    void itemsHandlerExecutionFailedWithErrors(TQApplicationItemsHandler* handler,
                                               const QVariantList& failures) override {
        write(handler, QStringLiteral("run failed %1").arg(failures.size()));
    }
    void itemsHandlerWillStartExecutingItem(TQApplicationItemsHandler* handler, const TQObjectID& id,
                                            const QString& name) override {
        ids.append(id);
        write(handler, QStringLiteral("will open ") + name);
    }
    void itemsHandlerDidEndExecutingItem(TQApplicationItemsHandler* handler, const TQObjectID&,
                                         const QString& name) override {
        write(handler, QStringLiteral("opened ") + name);
    }
    void itemsHandlerFailedExecutingItem(TQApplicationItemsHandler* handler, const TQObjectID& id,
                                         const QString& name, const TQError& error) override {
        ids.append(id);
        errors.append(error);
        write(handler, QStringLiteral("failed ") + name);
    }

    QList<DBLoginItem*> updated;
    QList<TQObjectID> ids;
    QList<TQError> errors;

private:
    // A report without a handler is an item opened by hand.
    void write(TQApplicationItemsHandler* handler, const QString& call) {
        m_log->append(
            QStringLiteral("%1%2: %3").arg(m_tag, handler ? QString() : QStringLiteral(" (by hand)"), call));
    }

    QString m_tag;
    QStringList* m_log;
};

// Entries of the autostart folder the user chose to import.
QList<TQSystemItem> imports(const QStringList& names) {
    QList<TQSystemItem> items;
    for (const QString& name : names) {
        TQSystemItem item(nullptr, recorderEntry(name));
        item.setAction(TQSystemItemActionImport);
        items.append(item);
    }
    return items;
}

// A handler with a bridge that tells one receiver.
struct Heard {
    Heard() { bridge.addReceiver(&receiver); }

    TQApplicationItemsHandler handler;
    TQItemsNotificationBridge bridge{&handler};
    QStringList log;
    Receiver receiver{QStringLiteral("r"), &log};
};

} // namespace

class tst_TQItemsNotificationBridge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void updatedItemsReachEveryReceiverInOrder();
    void aRunReachesTheReceiversWithItsItems();
    void anItemOpenedByHandIsReportedWithoutAHandler();
    void anInvalidatedBridgeTellsNobody();

private:
    DBLoginItem* storeItem(const QString& name, const QByteArray& program = {});

    std::shared_ptr<TQDatabaseProvider> m_store;
};

void tst_TQItemsNotificationBridge::initTestCase() {
    TQDesktopWorkspace::install();
    QVERIFY(installDawnlyEntry());
}

void tst_TQItemsNotificationBridge::init() {
    QVERIFY(useFreshFolders());
    m_store = TQModelTestStore::useFreshStore();
    tq::userDefaults().setEnableDawnly(true);
}

DBLoginItem* tst_TQItemsNotificationBridge::storeItem(const QString& name, const QByteArray& program) {
    const TQSystemItemValues values{name, recorderEntry(name, program), TQStartupModeShow};
    return tq::modelController()->applicationGroupController()->createItemWithSystemItem(&values);
}

void tst_TQItemsNotificationBridge::updatedItemsReachEveryReceiverInOrder() {
    TQApplicationItemsHandler handler;
    TQItemsNotificationBridge bridge(&handler);
    QStringList log;
    Receiver first(QStringLiteral("first"), &log);
    Receiver second(QStringLiteral("second"), &log);
    bridge.addReceiver(&first);
    bridge.addReceiver(&second);
    const QList<DBLoginItem*> stored = handler.updateDatabaseWithSystemItemsFromArray(
        imports({QStringLiteral("Notes"), QStringLiteral("Mail")}));
    QCOMPARE(stored.size(), 2);
    QCOMPARE(log, (QStringList{QStringLiteral("first: updated 2"), QStringLiteral("second: updated 2")}));
    QCOMPARE(first.updated, stored);
    QCOMPARE(second.updated, stored);
}

void tst_TQItemsNotificationBridge::aRunReachesTheReceiversWithItsItems() {
    DBLoginItem* one = storeItem(QStringLiteral("One"));
    DBLoginItem* two = storeItem(QStringLiteral("Two"), "/nowhere/program");
    Heard heard;
    QVERIFY(heard.handler.startExecutingItems());
    heard.handler.waitUntilOperationsAreFinished();
    QTRY_VERIFY(heard.log.contains(QStringLiteral("r: run did end")));
    QCOMPARE(heard.log, (QStringList{QStringLiteral("r: run will start"), QStringLiteral("r: will open One"),
                                     QStringLiteral("r: opened One"), QStringLiteral("r: will open Two"),
                                     QStringLiteral("r: failed Two"), QStringLiteral("r: opened Two"),
                                     QStringLiteral("r: run failed 1"), QStringLiteral("r: run did end")}));
    QCOMPARE(heard.receiver.ids, (QList<TQObjectID>{one->objectID(), two->objectID(), two->objectID()}));
    QCOMPARE(heard.receiver.errors.size(), 1);
    QVERIFY(!heard.receiver.errors.first().isNull());
}

void tst_TQItemsNotificationBridge::anItemOpenedByHandIsReportedWithoutAHandler() {
    DBLoginItem* broken = storeItem(QStringLiteral("Broken"), "/nowhere/program");
    Heard heard;
    QVERIFY(!TQControllerFunctions::sharedTQControllerFunctions()->openItems({broken}));
    QCOMPARE(heard.log, QStringList{QStringLiteral("r (by hand): failed Broken")});
    QCOMPARE(heard.receiver.ids, QList<TQObjectID>{broken->objectID()});
    QCOMPARE(heard.receiver.errors.first().code(), int(TQError::OpenItemFailed));
}

void tst_TQItemsNotificationBridge::anInvalidatedBridgeTellsNobody() {
    Heard heard;
    heard.bridge.invalidate();
    QCOMPARE(heard.handler.updateDatabaseWithSystemItemsFromArray(imports({QStringLiteral("Notes")})).size(),
             1);
    QVERIFY(heard.log.isEmpty());
}

QTEST_GUILESS_MAIN(tst_TQItemsNotificationBridge)
#include "tst_TQItemsNotificationBridge.moc"
