// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include "cli/TQSetupDocument.h"
#include "core/TQError.h"

class DBLoginItem;
class DBStartupCondition;

// Applies a setup document to the store as one undo step: with Replace the setup becomes exactly the
// document's (what already matches is left alone, so a second import changes nothing), with Merge what is
// missing is added and the rest kept. A rule the document breaks takes the whole step back.
class TQSetupImport {
    Q_DECLARE_TR_FUNCTIONS(TQSetupImport)

public:
    enum class Mode { Replace, Merge };

    // What the import did, counted.
    struct Counts {
        qsizetype added = 0;
        qsizetype changed = 0;
        qsizetype removed = 0;

        bool isEmpty() const { return added == 0 && changed == 0 && removed == 0; }
    };

    TQSetupImport(const TQSetupDocument& setup, Mode mode);

    // False with the reason when the setup could not be applied whole; then nothing was changed.
    bool apply(TQError* error);
    Counts conditions() const { return m_conditions; }
    Counts items() const { return m_items; }
    Counts ignored() const { return m_ignored; }
    bool settingsChanged() const { return m_settingsChanged; }

private:
    bool removeExtras(TQError* error);
    bool applyConditions(TQError* error);
    bool applyItems(bool ignoredGroup, TQError* error);
    bool shapeItem(DBLoginItem* item, const TQSetupDocument::Item& spec);
    bool orderItems(bool ignoredGroup, TQError* error);
    bool orderConditions();
    void applySettings();
    DBStartupCondition* conditionNamed(const QString& name) const;

    const TQSetupDocument& m_setup;
    Mode m_mode;
    Counts m_conditions;
    Counts m_items;
    Counts m_ignored;
    bool m_settingsChanged = false;
};
