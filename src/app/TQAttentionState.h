// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "core/TQError.h"
#include "core/TQLogger.h"

class TQAutoClose;
struct TQAppParts;

// What waits for the user: the application's errors (newest first) and the entries that need a decision,
// counted on the launcher icon; the window in front asks for attention when either grows.
class TQAttentionState {
    TQ_DECLARE_LOGGER

public:
    TQAttentionState(TQAppParts& parts, TQAutoClose& autoClose);

    QList<TQError> errors() const { return m_errors; }
    quint64 itemsRequiringAttention() const { return m_itemsRequiringAttention; }
    // Items waiting for a decision plus errors.
    quint64 badgeCount() const;

    void addError(const TQError& error);
    void setItemsRequiringAttention(quint64 count);
    void requestUserAttention();
    void clear();
    // Forgets the errors without telling anybody, when the application is taken apart.
    void forget() { m_errors.clear(); }
    // A failure of the store: logged with its chain, kept and shown.
    void storeFailed(const QString& headline, const TQError& error);
    static void logErrorChain(const TQError& error);

private:
    TQAppParts& m_parts;
    TQAutoClose& m_autoClose;
    QList<TQError> m_errors;
    quint64 m_itemsRequiringAttention = 0;
};
