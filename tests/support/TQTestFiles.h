// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Small file helpers for tests that work in the isolated home of run-isolated.
namespace TQTestFiles {

// The test's private root folder (DAWNLY_TEST_ROOT), or a temporary folder outside run-isolated.
QString root();
bool writeFile(const QString& path, const QByteArray& content);
QByteArray readFile(const QString& path);
// What a file's reader must not open as a file, put at `path`: "fifo" (a named pipe), "folder", "zero" (a
// link to the endless /dev/zero) or "link to fifo" (a link to a named pipe beside it).
bool makeNoFile(const QString& path, const QString& kind);

} // namespace TQTestFiles
