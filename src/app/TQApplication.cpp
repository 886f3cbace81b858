#include "app/TQApplication.h"

TQ_DEFINE_LOGGER(TQApplication)

TQApplication::TQApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Dawnly"));
    setApplicationVersion(QStringLiteral(DAWNLY_VERSION));
    setDesktopFileName(QStringLiteral("dawnly"));
}
