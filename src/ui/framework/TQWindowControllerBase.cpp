// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQWindowControllerBase.h"

#include <QCloseEvent>
#include <QMainWindow>

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "ui/framework/TQPanelWindow.h"
#include "ui/framework/TQViewControllerBase.h"
#include "ui/framework/TQViewHandler.h"
#include "ui/framework/TQWindowPlacement.h"

// Runs one top-level window: places it once, shows and hides it, stores its frame under a name and
// keeps it on the screen, and holds the active view controller. Content changes go through
// changeContentViewAndActivate(), which swaps the views with TQViewHandler and then passes on
// activity and focus in setActiveViewController(). The event filter installed by setWindow()
// corrects the frame as the window is shown or grows, and saves it on closing. An empty frame name
// turns the saving off.
TQ_DEFINE_LOGGER(TQWindowControllerBase)

namespace {

QString windowClassName(const QObject* object) {
    return object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("none");
}

} // namespace

TQWindowControllerBase::TQWindowControllerBase(QString frameName, QObject* parent)
    : QObject(parent)
    , m_frameName(std::move(frameName)) {}

TQWindowControllerBase::~TQWindowControllerBase() {
    delete m_window;
}

// Takes ownership: the destructor deletes the window. It must not be null, as the filter is
// installed on it at once.
void TQWindowControllerBase::setWindow(QWidget* window) {
    m_window = window;
    window->installEventFilter(this);
}

// A main window offers its central widget, so that its menu and tool bars are left alone; any
// other window takes the content itself. The result is null before setWindow() and for a main
// window without a central widget, and replaceContentView() asserts against that.
QWidget* TQWindowControllerBase::contentView() const {
    if (auto* main = qobject_cast<QMainWindow*>(m_window.data()))
        return main->centralWidget();
    return m_window;
}

bool TQWindowControllerBase::isWindowVisible() const {
    return m_window && m_window->isVisible();
}

void TQWindowControllerBase::invalidate() {
    clearNotificationReceivers();
    setActiveViewController(nullptr);
    // A window hidden by orderOut() or closed has had its frame saved on that occasion.
    if (isWindowVisible())
        saveFrame();
}

void TQWindowControllerBase::showWindow() {
    if (!m_window)
        return;
    // Placed before it is shown, so that it does not appear elsewhere first. Once placed, later
    // calls do nothing and the window comes back where the user left it.
    placeWindow();
    // show() leaves a minimised window minimised.
    if (m_window->isMinimized())
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    // Set before show(), which can already send the events that the filter waits for. A window
    // that is visible already has its frame, and there is nothing to wait for.
    m_awaitingFrame = !m_window->isVisible();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void TQWindowControllerBase::orderOut() {
    if (!m_window)
        return;
    saveFrame();
    m_window->hide();
}

// The function is called when the window is placed, not here, so the controller it names may be
// created later. It may also return null.
void TQWindowControllerBase::setPlacementAnchor(std::function<TQWindowControllerBase*()> anchor) {
    m_placementAnchor = std::move(anchor);
}

void TQWindowControllerBase::placeWindow() {
    if (m_placed || !m_window)
        return;
    // Set before the anchor is placed, or two windows anchored to each other would call each other
    // without end.
    m_placed = true;
    TQWindowControllerBase* anchor = m_placementAnchor ? m_placementAnchor() : nullptr;
    if (anchor == this)
        anchor = nullptr;
    // The anchor finds its own place first, so that this window opens beside where it will be.
    if (anchor)
        anchor->placeWindow();
    const QByteArray saved =
        m_frameName.isEmpty() ? QByteArray() : tq::userDefaults().windowFrame(m_frameName);
    auto* panel = qobject_cast<TQPanelWindow*>(m_window.data());
    if (panel)
        panel->growToContent();
    const auto kind = panel ? TQWindowPlacement::Kind::Panel : TQWindowPlacement::Kind::Window;
    TQWindowPlacement::place(m_window, kind, anchor ? anchor->window() : nullptr, saved, m_keepsSavedSize);
}

void TQWindowControllerBase::saveFrame() const {
    if (m_frameName.isEmpty() || !m_window)
        return;
    tq::userDefaults().setWindowFrame(m_frameName, TQWindowPlacement::encode(m_window));
}

// While a frame is awaited, keepOnScreen() is tried at each move, resize or show until it returns
// true. After that only a resize of the visible window corrects its place.
bool TQWindowControllerBase::eventFilter(QObject* watched, QEvent* event) {
    // The frame the window manager gives is known only once it has framed the window.
    if (watched == m_window && m_awaitingFrame &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show))
        m_awaitingFrame = !TQWindowPlacement::keepOnScreen(m_window);
    // A window that grows once framed (a taller pane, news arriving) grows downwards, off a low screen's
    // bottom: it is moved back up. Moves alone are the user's, and stay.
    else if (watched == m_window && event->type() == QEvent::Resize && m_window->isVisible())
        TQWindowPlacement::keepOnScreen(m_window);
    // Tested apart from the chain above, so closing is handled whether or not a frame is awaited.
    // The filter runs before the window's own close handling, so the frame is saved and the signal
    // sent even if the window then refuses to close.
    if (watched == m_window && event->type() == QEvent::Close) {
        saveFrame();
        Q_EMIT windowWillClose();
    }
    return QObject::eventFilter(watched, event);
}

void TQWindowControllerBase::changeContentViewAndActivate(TQViewControllerBase* controller) {
    if (controller == m_activeViewController)
        return;
    TQ_LOG_VERBOSE(QStringLiteral("Changing content view to %1...").arg(windowClassName(controller)));
    const int animation = animationForChangingContentFrom(m_activeViewController, controller);
    // The view goes in first: setActiveViewController() may focus the new controller's first key
    // view, which has to be inside the window by then.
    TQViewHandler::replaceContentView(contentView(), controller, animation);
    setActiveViewController(controller);
}

// An override has to expect null for the first controller, when nothing was active yet, and for
// the second, when the content is taken away.
int TQWindowControllerBase::animationForChangingContentFrom(TQViewControllerBase*, TQViewControllerBase*) {
    return TQViewHandler::NoAnimation;
}

// Works like its namesake in TQViewControllerBase, but also settles the keyboard focus and leaves
// the new controller's parentViewController() as it was.
void TQWindowControllerBase::setActiveViewController(TQViewControllerBase* controller) {
    if (controller == m_activeViewController)
        return;
    TQ_LOG_DEBUG(QStringLiteral("Changing active view controller to %1...").arg(windowClassName(controller)));
    if (TQViewControllerBase* old = m_activeViewController) {
        old->controllerDidResignActive();
        m_viewControllers.removeAll(old);
    }
    // Looked up before the active controller changes, because the test below asks whether the
    // focus lies in the old controller's view. focusWidget() remembers the window's focus even
    // while another window is active.
    QWidget* focus = m_window ? m_window->focusWidget() : nullptr;
    // The keyboard stays where the user is (a list being walked through with the arrow keys); only focus
    // that had nowhere to be or lay in the content going away moves on.
    const bool focusLeaves = !focus || !focus->isVisible() ||
                             (m_activeViewController && m_activeViewController->view() &&
                              m_activeViewController->view()->isAncestorOf(focus));
    // Stored before the hook, so controllerWillBecomeActive() finds the new controller already
    // active. With null it ends here: no hook runs and no focus is moved.
    m_activeViewController = controller;
    if (!controller)
        return;
    controller->controllerWillBecomeActive();
    m_viewControllers.append(controller);
    // Typing starts at the beginning of the new content's key-view chain.
    if (focusLeaves && m_window && m_window->isVisible() && controller->firstKeyView())
        controller->firstKeyView()->setFocus(Qt::TabFocusReason);
}

void TQWindowControllerBase::moveSelectionToIgnored() {
    if (m_activeViewController)
        m_activeViewController->moveSelectionToIgnored();
}

void TQWindowControllerBase::moveSelectionToSystem() {
    if (m_activeViewController)
        m_activeViewController->moveSelectionToSystem();
}

void TQWindowControllerBase::deleteSelection() {
    if (m_activeViewController)
        m_activeViewController->deleteSelection();
}

// With A active in this window and B active in A, the result is this controller, A, B. The
// pointers hold only as long as those controllers do, so the chain is to be built afresh for each
// use.
QList<TQActionResponder*> TQWindowControllerBase::responderChain() {
    QList<TQActionResponder*> chain{this};
    if (m_activeViewController)
        chain.append(m_activeViewController->responderChain());
    return chain;
}
