#pragma once

#include <QByteArray>
#include <QString>

// Small file helpers for tests that work in the isolated home of run-isolated.
namespace TQTestFiles {

// The test's private root folder (DAWNLY_TEST_ROOT), or a temporary folder outside run-isolated.
QString root();
bool writeFile(const QString& path, const QByteArray& content);
QByteArray readFile(const QString& path);

} // namespace TQTestFiles
