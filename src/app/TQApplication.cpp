#include "app/TQApplication.h"

TQ_DEFINE_LOGGER(TQApplication)

TQApplication::TQApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    applyIdentity();
    setDesktopFileName(QStringLiteral("dawnly"));
}

void TQApplication::applyIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Dawnly"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DAWNLY_VERSION));
}
