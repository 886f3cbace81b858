#pragma once

#include "core/TQLogger.h"

#include <QObject>

// The application's delegate: class initialisation (settings, logging), the launch sequence and the
// orderly termination.
class TQAppDelegate : public QObject {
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

    bool isFirstItemsChange() const { return m_firstItemsChange; }
    void setIsFirstItemsChange(bool value) { m_firstItemsChange = value; }

private:
    bool m_firstItemsChange = true;
    bool m_invalidated = false;
};
