// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQActionRouter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/framework/TQActionResponder.h"

// Connects the menu bar's actions to the responders that carry them out. setMenuBar() wires the
// menus, and from then on a triggered action goes through performAction() and a menu about to open
// through validateMenu(). Both paths call m_chain() anew for each lookup, so the chain may change
// between calls without any rewiring.
TQ_DEFINE_LOGGER(TQActionRouter)

TQActionRouter::TQActionRouter(Chain chain, QObject* parent)
    : QObject(parent)
    , m_chain(std::move(chain)) {}

// Needs a non-null bar whose menus are already filled: actions added later are not connected, and
// a second call for the same bar would connect its actions twice.
void TQActionRouter::setMenuBar(QMenuBar* menuBar) {
    m_menuBar = menuBar;
    for (QAction* top : menuBar->actions()) {
        if (QMenu* menu = top->menu())
            connectMenu(menu);
    }
    validateActions();
}

void TQActionRouter::connectMenu(QMenu* menu) {
    // Validating just before the menu shows keeps its states and titles current.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { validateMenu(menu); });
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            connectMenu(sub);
            continue;
        }
        if (action->isSeparator() || action->objectName().isEmpty())
            continue;
        connect(action, &QAction::triggered, this, [this, action] { performAction(action->objectName()); });
    }
}

TQActionResponder* TQActionRouter::responderForAction(const QString& name) const {
    for (TQActionResponder* responder : m_chain()) {
        if (responder && responder->respondsToAction(name))
            return responder;
    }
    return nullptr;
}

bool TQActionRouter::performAction(const QString& name) {
    TQActionResponder* responder = responderForAction(name);
    QAction* action = findMainMenuItemAssociatedWithAction(name);
    // Validates again, since the state may have changed after the menu was last checked. A name
    // for which the lookup finds no menu item has no QAction to validate and goes straight to the
    // responder.
    if (!responder || (action && !responder->validateAction(action))) {
        TQ_LOG_DEBUG(QStringLiteral("No responder takes %1 now.").arg(name));
        return false;
    }
    TQ_LOG_DEBUG(QStringLiteral("Sending %1...").arg(name));
    responder->performAction(name);
    return true;
}

void TQActionRouter::validateActions() {
    if (!m_menuBar)
        return;
    for (QAction* top : m_menuBar->actions()) {
        if (QMenu* menu = top->menu())
            validateMenu(menu);
    }
}

void TQActionRouter::validateMenu(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu())
            validateMenu(sub);
        else if (!action->isSeparator() && !action->objectName().isEmpty())
            validateAction(action);
    }
}

void TQActionRouter::validateAction(QAction* action) {
    TQActionResponder* responder = responderForAction(action->objectName());
    action->setEnabled(responder && responder->validateAction(action));
}

QAction* TQActionRouter::findMainMenuItemAssociatedWithAction(const QString& name) const {
    if (!m_menuBar)
        return nullptr;
    for (QAction* top : m_menuBar->actions()) {
        if (top->objectName() == name)
            return top;
        QMenu* menu = top->menu();
        if (!menu)
            continue;
        for (QAction* action : menu->actions()) {
            if (action->objectName() == name)
                return action;
        }
    }
    return nullptr;
}
