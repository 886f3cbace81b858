// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQActionResponder.h"

#include <QAction>

// Keeps a hash from action name to a pair of callbacks, which subclasses fill and the virtual
// methods look up; an unknown name is invalid and performs nothing.
TQActionResponder::~TQActionResponder() = default;

bool TQActionResponder::respondsToAction(const QString& name) const {
    return m_handlers.contains(name);
}

bool TQActionResponder::validateAction(QAction* action) {
    const auto found = m_handlers.constFind(action->objectName());
    if (found == m_handlers.cend())
        return false;
    return !found->validate || found->validate(action);
}

void TQActionResponder::performAction(const QString& name) {
    const auto found = m_handlers.constFind(name);
    if (found != m_handlers.cend() && found->perform)
        found->perform();
}

void TQActionResponder::addActionHandler(const QString& name, Perform perform, Validate validate) {
    // insert() replaces an earlier handler of the same name, so the last registration wins.
    m_handlers.insert(name, Handler{std::move(perform), std::move(validate)});
}

void TQActionResponder::removeActionHandlers() {
    m_handlers.clear();
}
