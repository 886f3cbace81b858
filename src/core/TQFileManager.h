// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// File existence checks and folder creation; replaceable in the service provider.
class TQFileManager {
public:
    virtual ~TQFileManager() = default;

    virtual bool fileExistsAtPath(const QString& path) const;
    virtual bool isDirectoryAtPath(const QString& path) const;
    // Creates the folder and its parents; new folders get `permissions` (POSIX mode bits).
    virtual bool createDirectoryAtPath(const QString& path, int permissions = 0700,
                                       QString* error = nullptr) const;
};
