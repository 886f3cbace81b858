// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>

#include "core/TQLogger.h"

class QAction;
class QMenu;
#include <QMenuBar>
class TQActionResponder;

// Sends each action of the menu bar (its objectName is the action's name) to the first responder of the
// current chain that handles it, and keeps every action's enabled state and title by asking that
// responder; an action no responder handles is disabled.
class TQActionRouter : public QObject {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    using Chain = std::function<QList<TQActionResponder*>()>;

    explicit TQActionRouter(Chain chain, QObject* parent = nullptr);

    void setMenuBar(QMenuBar* menuBar);
    QMenuBar* menuBar() const { return m_menuBar; }

    TQActionResponder* responderForAction(const QString& name) const;
    // False when no responder handles the action or it is disabled now.
    bool performAction(const QString& name);
    void validateActions();

    // The first action of a top-level menu or of one of their direct submenus with this name; deeper
    // submenus are not searched.
    QAction* findMainMenuItemAssociatedWithAction(const QString& name) const;

private:
    void connectMenu(QMenu* menu);
    void validateMenu(QMenu* menu);
    void validateAction(QAction* action);

    Chain m_chain;
    QPointer<QMenuBar> m_menuBar;
};
