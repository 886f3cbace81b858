#include "system/TQApplicationBundle.h"

#include <QCoreApplication>
#include <QStandardPaths>

QString TQApplicationBundle::path() {
    const QString entry =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, QStringLiteral("dawnly.desktop"));
    return entry.isEmpty() ? QCoreApplication::applicationFilePath() : entry;
}
