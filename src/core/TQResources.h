// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Finds the application's resources (factory defaults, images); tests point the search elsewhere.
class TQResources {
public:
    // The path of resource `name` of `type`, or an empty string when there is none.
    static QString pathForResource(const QString& name, const QString& type);
    // The folder searched; ":" (the compiled-in resources) by default, empty to find nothing.
    static void setSearchRoot(const QString& root);
    static QString searchRoot();
};
