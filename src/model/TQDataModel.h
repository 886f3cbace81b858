// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class TQManagedObjectModel;

// The entities Dawnly keeps between runs and the schema version of its store file.
class TQDataModel {
public:
    static constexpr int SchemaVersion = 3;

    // One model per process, shared by every provider.
    static std::shared_ptr<const TQManagedObjectModel> managedObjectModel();
};
