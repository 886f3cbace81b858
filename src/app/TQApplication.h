#pragma once

#include "core/TQLogger.h"

#include <QApplication>

// The application object: Dawnly's name and version for every part of the process.
class TQApplication : public QApplication {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    TQApplication(int& argc, char** argv);

    // Dawnly's name and version, also for the command line's core application.
    static void applyIdentity();
};
