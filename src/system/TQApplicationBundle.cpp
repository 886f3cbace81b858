#include "system/TQApplicationBundle.h"

#include <QCoreApplication>
#include <QStandardPaths>

QString TQApplicationBundle::path() {
    const QString entry =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, QStringLiteral("dawnly.desktop"));
    return entry.isEmpty() ? QCoreApplication::applicationFilePath() : entry;
}

QString TQApplicationBundle::displayName() {
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Dawnly") : name;
}
