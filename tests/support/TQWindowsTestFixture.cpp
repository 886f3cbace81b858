// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQWindowsTestFixture.h"

#include <QTest>
#include <QThread>

#include "TQModelTestStore.h"
#include "TQQueuedAlertRunner.h"
#include "TQQueuedFileChooser.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/TQDatabaseProvider.h"
#include "store/TQManagedObject.h"
#include "store/TQManagedObjectContext.h"
#include "system/TQSystemItemsProvider.h"
#include "ui/framework/TQWindowsController.h"

// Builds and takes down the surroundings of a window test, and passes the store's change signals
// on to whichever side is listening. setUp() installs the store and the queued dialog answers
// before the optional items handler and windows, and tearDown() must follow it, because the alert
// runner, file chooser and items handler are registered globally. Changes go to the windows once
// they exist, otherwise to the receiver a test has set, otherwise nowhere.
TQWindowsTestFixture::TQWindowsTestFixture() = default;

TQWindowsTestFixture::~TQWindowsTestFixture() = default;

void TQWindowsTestFixture::setUp(Parts parts) {
    useStore(TQModelTestStore::useFreshStore());
    m_runner = TQQueuedAlertRunner::install();
    m_chooser = TQQueuedFileChooser::install();
    DawnlyDefaults& defaults = tq::userDefaults();
    defaults.setEnableDawnly(true);
    defaults.setSkipWelcomeDialog(true);
    defaults.setShowItemsInspector(false);
    m_statusChanges = 0;
    m_statusHandler = nullptr;
    m_receiver = nullptr;
    if (parts.itemsHandler) {
        m_provider = TQSystemItemsProvider::create();
        // A failing QVERIFY returns from setUp() at once, so neither handler nor windows are made
        // then.
        QVERIFY(m_provider);
        m_handler = std::make_unique<TQApplicationItemsHandler>();
        m_handler->registerItemsProvider(m_provider.get());
        TQControllerFunctions::sharedTQControllerFunctions()->setApplicationItemsHandler(m_handler.get());
    }
    if (parts.windows)
        makeWindows();
}

void TQWindowsTestFixture::useStore(std::shared_ptr<TQDatabaseProvider> store) {
    // Without this, changes in the previous store would still reach the windows if something else
    // keeps it alive.
    if (m_store)
        QObject::disconnect(m_store->managedObjectContext(), nullptr, &m_context, nullptr);
    m_store = std::move(store);
    // Changes made on another thread are left to the main thread's own save, as the application does.
    QObject::connect(
        m_store->managedObjectContext(), &TQManagedObjectContext::objectsDidChange, &m_context,
        [this](const QSet<TQManagedObject*>& inserted, const QSet<TQManagedObject*>& updated,
               const QSet<TQManagedObject*>& deleted) {
            // The direct connection runs this on the thread that emits the signal, which is what
            // this check relies on.
            if (QThread::currentThread() != m_context.thread())
                return;
            if (m_windows)
                m_windows->managedObjectContextObjectsDidUpdate(updated.values(), inserted.values(),
                                                                deleted.values());
            else if (m_receiver)
                m_receiver(updated.values(), inserted.values(), deleted.values());
        },
        Qt::DirectConnection);
}

void TQWindowsTestFixture::makeWindows() {
    m_windows = std::make_unique<TQWindowsController>(this);
}

void TQWindowsTestFixture::setObjectsChangedReceiver(ObjectsChanged receiver) {
    m_receiver = std::move(receiver);
}

void TQWindowsTestFixture::setStatusHandler(std::function<void()> handler) {
    m_statusHandler = std::move(handler);
}

void TQWindowsTestFixture::handleDawnlyEnabledDisabledStatus() {
    // The count rises whether or not a handler is set.
    ++m_statusChanges;
    if (m_statusHandler)
        m_statusHandler();
}

void TQWindowsTestFixture::tearDown() {
    // Running operations must end while the windows, store and provider they may use still exist.
    if (m_handler)
        m_handler->waitUntilOperationsAreFinished();
    m_windows.reset();
    m_receiver = nullptr;
    m_statusHandler = nullptr;
    if (m_store)
        QObject::disconnect(m_store->managedObjectContext(), nullptr, &m_context, nullptr);
    m_store.reset();
    if (m_handler) {
        // The shared controller and the handler hold plain pointers, so the handler is
        // unregistered before it is destroyed, and the provider goes after it.
        TQControllerFunctions::sharedTQControllerFunctions()->setApplicationItemsHandler(nullptr);
        m_handler.reset();
    }
    m_provider.reset();
    // Cleared from the member and the global slot before the checks, since a failing check leaves
    // tearDown() at once.
    const std::shared_ptr<TQQueuedAlertRunner> runner = std::exchange(m_runner, nullptr);
    TQAlertRunner::setRunner(nullptr);
    QVERIFY(runner);
    QCOMPARE(runner->unansweredAlerts(), 0);
    QCOMPARE(runner->unusedAnswers(), 0);
    const std::shared_ptr<TQQueuedFileChooser> chooser = std::exchange(m_chooser, nullptr);
    TQFileChooser::setChooser(nullptr);
    QVERIFY(chooser);
    QCOMPARE(chooser->unansweredQuestions(), 0);
    QCOMPARE(chooser->unusedAnswers(), 0);
}
