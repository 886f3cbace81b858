#pragma once

#include "core/TQLogger.h"
#include "model/TQDatabaseProviderDelegate.h"

#include <QObject>

#include <memory>

class TQApplicationItemsHandler;
class TQSystemItemsProvider;
class TQWriterLock;

// The application's delegate: class initialisation (settings, logging), the launch sequence and the
// orderly termination.
class TQAppDelegate : public QObject, public TQDatabaseProviderDelegate {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    // Registers the factory defaults and sets up logging; without the factory-defaults resource it does
    // neither. Runs once, before the first delegate exists.
    static void initialize();
    static void initializeLogging();
    static void updateLoggingLevelsOfAllClassesWithValue(int value, bool updateUserDefaults);

    TQAppDelegate();
    ~TQAppDelegate() override;

    void applicationDidFinishLaunching();
    void applicationWillTerminate();
    void invalidate();
    void changeLoggingLevelsOfAllClassesTo(int value);

    // Saves the store; false keeps the application running.
    bool applicationShouldTerminate();

    TQApplicationItemsHandler* applicationItemsHandler() const { return m_applicationItemsHandler.get(); }
    bool isFirstItemsChange() const { return m_firstItemsChange; }
    void setIsFirstItemsChange(bool value) { m_firstItemsChange = value; }

    bool respondsToDatabaseProviderOperation(Operation operation) const override;
    void databaseProviderInitializedEmptyManagedObjectContext(TQDatabaseProvider* provider) override;
    void databaseProviderSaveFailedWithError(TQDatabaseProvider* provider, const TQError& error) override;
    void databaseProviderStoreInitFailedWithError(TQDatabaseProvider* provider,
                                                  const TQError& error) override;

Q_SIGNALS:
    // The launch's own work (the login run and the first reading pass) is over; without windows the
    // application has nothing more to do.
    void initialWorkFinished();

private:
    void connectNotifications();
    void applicationItemsDidChange();

    void lockForWriting();

    std::unique_ptr<TQWriterLock> m_writerLock;
    std::unique_ptr<TQSystemItemsProvider> m_userItemsProvider;
    std::unique_ptr<TQApplicationItemsHandler> m_applicationItemsHandler;
    bool m_firstItemsChange = true;
    bool m_invalidated = false;
};
