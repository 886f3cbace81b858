// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QObject>

#include "ui/framework/TQWindowsControllerDelegate.h"

class TQApplicationItemsHandler;
class TQDatabaseProvider;
class TQManagedObject;
class TQQueuedAlertRunner;
class TQQueuedFileChooser;
class TQSystemItemsProvider;
class TQWindowsController;

// What the window tests share: a fresh store, queued answers to the dialogs, the autostart folder read by
// a real provider and items handler, and the windows, which hear the store's changes as the application
// passes them on. The fixture is the windows' application too: it counts the enabled-status changes.
class TQWindowsTestFixture final : public TQWindowsControllerDelegate {
public:
    using ObjectsChanged =
        std::function<void(const QList<TQManagedObject*>& updated, const QList<TQManagedObject*>& inserted,
                           const QList<TQManagedObject*>& deleted)>;
    struct Parts {
        bool itemsHandler = true;
        bool windows = true;
    };

    TQWindowsTestFixture();
    ~TQWindowsTestFixture() override;

    // Called from a test's init(): a fresh store, the answers, the settings the windows start from, and
    // the parts asked for.
    void setUp(Parts parts);
    // Called from a test's cleanup(): fails the test on an alert left unanswered or an answer left unused.
    void tearDown();

    // Makes `store` the one the windows follow.
    void useStore(std::shared_ptr<TQDatabaseProvider> store);
    void makeWindows();
    // Where the store's changes go while there are no windows.
    void setObjectsChangedReceiver(ObjectsChanged receiver);
    // Replaces the counting of enabled-status changes with what the application does.
    void setStatusHandler(std::function<void()> handler);

    TQDatabaseProvider* store() const { return m_store.get(); }
    TQQueuedAlertRunner* runner() const { return m_runner.get(); }
    TQQueuedFileChooser* chooser() const { return m_chooser.get(); }
    TQSystemItemsProvider* provider() const { return m_provider.get(); }
    TQApplicationItemsHandler* handler() const { return m_handler.get(); }
    TQWindowsController* windows() const { return m_windows.get(); }
    int statusChanges() const { return m_statusChanges; }

    QList<TQError> applicationErrors() const override { return {}; }
    void handleDawnlyEnabledDisabledStatus() override;

private:
    std::shared_ptr<TQDatabaseProvider> m_store;
    std::shared_ptr<TQQueuedAlertRunner> m_runner;
    std::shared_ptr<TQQueuedFileChooser> m_chooser;
    std::unique_ptr<TQSystemItemsProvider> m_provider;
    std::unique_ptr<TQApplicationItemsHandler> m_handler;
    std::unique_ptr<TQWindowsController> m_windows;
    ObjectsChanged m_receiver;
    std::function<void()> m_statusHandler;
    int m_statusChanges = 0;
    QObject m_context;
};
