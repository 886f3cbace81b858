// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQViewControllerBase.h"

#include <typeinfo>

// Keeps one active child controller and passes selection commands and the responder chain down
// through it. setActiveViewController() retires the old child and brings in the new one, but moves
// no widgets: TQViewHandler swaps the views before calling it. invalidate() goes through the same
// method with null, so the active child still hears that it has resigned.
TQ_DEFINE_LOGGER(TQViewControllerBase)

namespace {

QString className(const QObject* object) {
    return object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("none");
}

} // namespace

TQViewControllerBase::TQViewControllerBase(TQWindowControllerBase* windowController, QObject* parent)
    : QObject(parent)
    , m_windowController(windowController) {}

TQViewControllerBase::~TQViewControllerBase() {
    // A view that is not shown belongs to no parent widget; one that is shown goes with its parent.
    if (m_view && !m_view->parentWidget())
        delete m_view;
}

void TQViewControllerBase::setView(QWidget* view) {
    m_view = view;
}

void TQViewControllerBase::setKeyViews(QWidget* first, QWidget* last) {
    m_firstKeyView = first;
    m_lastKeyView = last;
}

void TQViewControllerBase::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    clearNotificationReceivers();
    setActiveViewController(nullptr);
    // The key views are merely forgotten; m_view is kept, as the destructor may still have to
    // delete it.
    m_firstKeyView = nullptr;
    m_lastKeyView = nullptr;
}

// An override may return only ContentAnimation values: TQViewHandlerAnimator ends the program on
// any other that reaches it.
int TQViewControllerBase::animationForChangingContentFrom(TQViewControllerBase*, TQViewControllerBase*) {
    return NoAnimation;
}

void TQViewControllerBase::setActiveViewController(TQViewControllerBase* controller) {
    if (controller == m_activeViewController)
        return;
    TQ_LOG_DEBUG(QStringLiteral("Changing active view controller to %1...").arg(className(controller)));
    TQViewControllerBase* old = m_activeViewController;
    if (old) {
        // Told first, while it is still the active child and still knows its parent.
        old->controllerDidResignActive();
        m_children.removeAll(old);
        old->m_parentViewController = nullptr;
    }
    // Stored before the hooks, so both see the new child as active. activeControllerDidChange()
    // runs for null too, and the new child gets its parent controller only after both hooks.
    m_activeViewController = controller;
    activeControllerDidChange();
    if (!controller)
        return;
    controller->controllerWillBecomeActive();
    if (!m_children.contains(controller))
        m_children.append(controller);
    controller->m_parentViewController = this;
}

// Unless a subclass overrides it, the command falls from one active child to the next and ends
// without effect at the last.
void TQViewControllerBase::moveSelectionToIgnored() {
    if (m_activeViewController)
        m_activeViewController->moveSelectionToIgnored();
}

void TQViewControllerBase::moveSelectionToSystem() {
    if (m_activeViewController)
        m_activeViewController->moveSelectionToSystem();
}

void TQViewControllerBase::deleteSelection() {
    if (m_activeViewController)
        m_activeViewController->deleteSelection();
}

// Each level puts itself before its active child's chain: with B active in A and C active in B,
// the result is A, B, C.
QList<TQActionResponder*> TQViewControllerBase::responderChain() {
    QList<TQActionResponder*> chain{this};
    if (m_activeViewController)
        chain.append(m_activeViewController->responderChain());
    return chain;
}

void TQViewControllerBase::controllerWillBecomeActive() {}

void TQViewControllerBase::controllerDidResignActive() {}

void TQViewControllerBase::activeControllerDidChange() {}
