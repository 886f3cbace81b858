// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preferences/TQPreferencesWindowController.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMainWindow>
#include <QPainter>
#include <QPropertyAnimation>
#include <QToolBar>

#include "ui/preferences/TQPreferencesAppearanceViewController.h"
#include "ui/preferences/TQPreferencesGeneralViewController.h"
#include "ui/preferences/TQPreferencesIgnoredItemsViewController.h"
#include "ui/preferences/TQPreferencesPane.h"
#include "ui_TQPreferencesWindowController.h"

// Builds the preferences window and switches between its panes, with the checked toolbar item as
// the only record of which pane is chosen. An item's position in the action group is the position
// of its pane in m_panes, so both lists have to be filled in the same order. Clicks, shortcuts and
// selectPane all end in updateViewController, which swaps the content view, resizes the window and
// sets the focus. m_lastSelected remembers the pane on show, so a second call for the same pane
// does nothing. The controller owns its panes and deletes them when they are replaced or when it
// goes away itself.
TQ_DEFINE_LOGGER(TQPreferencesWindowController)

namespace {

// Wide enough for the panes' explanations to read in two lines.
constexpr int PaneWidth = 520;
constexpr int ToolbarIconSide = 32;

// The icon on a canvas of the toolbar's icon size, so that a smaller fallback icon keeps its sharpness
// and every label sits on the same line.
QIcon toolbarIcon(const QIcon& icon) {
    const QPixmap pixmap = icon.pixmap(ToolbarIconSide);
    // A null pixmap has nothing to centre, and one that already fills the canvas needs no
    // redrawing; both keep the icon as it was passed in.
    if (pixmap.isNull() || pixmap.deviceIndependentSize().toSize() == QSize(ToolbarIconSide, ToolbarIconSide))
        return icon;
    // The canvas is sized in device pixels: at a ratio of 2 it is 64 by 64. Setting the same ratio
    // on it lets the painter below work in logical units, so a 22 pixel icon lands at (32 - 22) /
    // 2 = 5 from the left and the top.
    QPixmap canvas(QSize(ToolbarIconSide, ToolbarIconSide) * pixmap.devicePixelRatio());
    canvas.setDevicePixelRatio(pixmap.devicePixelRatio());
    // A new pixmap starts with undefined contents, so the margin around the icon has to be cleared
    // first.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    const QSizeF size = pixmap.deviceIndependentSize();
    painter.drawPixmap(QPointF((ToolbarIconSide - size.width()) / 2, (ToolbarIconSide - size.height()) / 2),
                       pixmap);
    return QIcon(canvas);
}

} // namespace

TQPreferencesWindowController::TQPreferencesWindowController(TQWindowsControllerDelegate* delegate)
    : TQWindowControllerBase(QStringLiteral("PreferencesWindowFrame"))
    , m_ui(std::make_unique<Ui::TQPreferencesWindowController>()) {
    auto* window = new QMainWindow;
    m_ui->setupUi(window);
    m_ui->preferencesToolbar->setIconSize(QSize(ToolbarIconSide, ToolbarIconSide));
    const auto addWindowAction = [this, window](const QString& name, const QList<QKeySequence>& keys,
                                                auto perform) {
        auto* action = new QAction(window);
        action->setObjectName(name);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, perform);
        // A shortcut works only while its action belongs to a widget. These actions appear in no
        // menu or toolbar, so the window itself has to hold them.
        window->addAction(action);
    };
    addWindowAction(QStringLiteral("goNextTab:"),
                    {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence::NextChild},
                    [this] { goNextTab(); });
    addWindowAction(QStringLiteral("goPreviousTab:"),
                    {QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence::PreviousChild},
                    [this] { goPreviousTab(); });
    // Closing through the window sends it a close event, on which eventFilter stores an edit in
    // progress.
    addWindowAction(QStringLiteral("performClose:"), {QKeySequence::Close, QKeySequence(Qt::Key_Escape)},
                    [window] { window->close(); });
    // This has to come before setupViewControllers, which selects the first pane and sets the
    // title and size through window().
    setWindow(window);
    // The window takes the size of the pane it shows, whichever pane it was closed on.
    setKeepsSavedSize(false);

    // The order matters twice: selectPane addresses the panes by these positions, and the last one
    // is registered for notifications below.
    setupViewControllers({new TQPreferencesGeneralViewController(this, delegate),
                          new TQPreferencesAppearanceViewController(this),
                          new TQPreferencesIgnoredItemsViewController(this)});
    // Only the ignored items follow the store and the items handler.
    registerControllerForNotifications(m_panes.last());
}

QToolBar* TQPreferencesWindowController::toolbar() const {
    return m_ui->preferencesToolbar;
}

// The panes go first, while the form and the base class they were built with still exist.
TQPreferencesWindowController::~TQPreferencesWindowController() {
    qDeleteAll(m_panes);
}

void TQPreferencesWindowController::invalidate() {
    for (TQPreferencesPane* pane : std::as_const(m_panes))
        pane->invalidate();
    TQWindowControllerBase::invalidate();
}

void TQPreferencesWindowController::setTitle(const QString& title) {
    m_title = title;
    if (!m_title.isEmpty())
        window()->setWindowTitle(m_title);
}

// Takes ownership of the panes. A pane that is in both the old and the new list is kept, the other
// old ones are deleted.
void TQPreferencesWindowController::setupViewControllers(const QList<TQPreferencesPane*>& panes) {
    for (TQPreferencesPane* pane : std::as_const(m_panes)) {
        if (!panes.contains(pane))
            delete pane;
    }
    m_panes = panes;
    // The pane it points to may just have been deleted. Null also makes updateViewController show
    // the first pane again if that pane was on show before.
    m_lastSelected = nullptr;
    m_ui->preferencesToolbar->clear();
    // A new group starts counting at 0 again, so that its positions match the new panes. On the
    // first call the pointer is null and deleting it does nothing.
    delete m_toolbarItems;
    m_toolbarItems = new QActionGroup(this);
    m_toolbarItems->setExclusive(true);
    // Every pane gets one width, so only the height changes between them.
    m_paneWidth = PaneWidth;
    // The widest pane decides when it needs more than PaneWidth: minimum widths of 480, 560 and
    // 500 give 560 for all three. This has to be known before the first pane is selected, because
    // selecting it sizes the window.
    for (TQPreferencesPane* pane : std::as_const(m_panes))
        m_paneWidth = std::max(m_paneWidth, pane->view()->minimumSizeHint().width());
    for (TQPreferencesPane* pane : std::as_const(m_panes)) {
        auto* item = m_ui->preferencesToolbar->addAction(toolbarIcon(pane->toolbarItemImage()),
                                                         pane->toolbarItemLabel());
        item->setObjectName(pane->toolbarItemIdentifier());
        item->setCheckable(true);
        item->setData(pane->toolbarItemIdentifier());
        m_toolbarItems->addAction(item);
        // A screen reader toggles the item instead of clicking it; both check it. A window not yet shown
        // has nothing to animate.
        connect(item, &QAction::toggled, this, [this](bool checked) {
            // The exclusive group also unchecks the previous item, which emits toggled as well;
            // only the newly checked item may switch the pane.
            if (checked)
                updateViewController(window() && window()->isVisible());
        });
    }
    selectControllerAtIndex(0, false);
}

QAction* TQPreferencesWindowController::toolbarItem(int index) const {
    const QList<QAction*> items = m_toolbarItems->actions();
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

// Gives -1 while there is no group yet or no item is checked.
int TQPreferencesWindowController::indexOfSelectedController() const {
    QAction* checked = m_toolbarItems ? m_toolbarItems->checkedAction() : nullptr;
    return checked ? int(m_toolbarItems->actions().indexOf(checked)) : -1;
}

TQPreferencesPane* TQPreferencesWindowController::selectedViewController() const {
    const int index = indexOfSelectedController();
    return index >= 0 ? m_panes.value(index) : nullptr;
}

void TQPreferencesWindowController::selectControllerAtIndex(int index, bool animate) {
    QAction* item = toolbarItem(index);
    if (!item)
        return;
    // Checking an unchecked item emits toggled, and its handler shows the pane before this line
    // returns. The call below then finds the pane in m_lastSelected and returns at once.
    item->setChecked(true);
    updateViewController(animate);
}

// The indices are the positions in the list the constructor passes, so a change of order there has
// to be repeated here.
void TQPreferencesWindowController::selectPane(TQWindowsController::PreferencesPane pane) {
    switch (pane) {
    case TQWindowsController::PreferencesPane::General:
        selectControllerAtIndex(0, true);
        break;
    case TQWindowsController::PreferencesPane::Appearance:
        selectControllerAtIndex(1, true);
        break;
    case TQWindowsController::PreferencesPane::IgnoredItems:
        selectControllerAtIndex(2, true);
        break;
    }
}

void TQPreferencesWindowController::goNextTab() {
    if (m_panes.isEmpty())
        return;
    // Wraps around at the end: with three panes, index 2 leads to 3 % 3 = 0. With nothing
    // selected, -1 leads to 0 too.
    selectControllerAtIndex((indexOfSelectedController() + 1) % int(m_panes.size()), true);
}

void TQPreferencesWindowController::goPreviousTab() {
    if (m_panes.isEmpty())
        return;
    const int count = int(m_panes.size());
    // Adding the count keeps the left side from going negative, since % keeps the sign: from index
    // 0 of three panes, (0 - 1 + 3) % 3 = 2.
    selectControllerAtIndex((indexOfSelectedController() - 1 + count) % count, true);
}

// The steps depend on their order. The old pane is told before the new one is prepared, and
// viewWillAppear runs before the size is measured, so that whatever the pane refreshes there
// counts towards its height. Focus comes last, once the pane is the window's content.
void TQPreferencesWindowController::updateViewController(bool animate) {
    TQPreferencesPane* pane = selectedViewController();
    if (!pane || pane == m_lastSelected)
        return;
    TQ_LOG_VERBOSE(QStringLiteral("Showing preferences pane %1...").arg(pane->toolbarItemIdentifier()));
    if (m_title.isEmpty())
        window()->setWindowTitle(pane->toolbarItemLabel());
    if (m_lastSelected)
        m_lastSelected->viewDidDisappear();
    pane->viewWillAppear();
    m_lastSelected = pane;
    changeContentViewAndActivate(pane);
    resizeWindowToPane(pane, animate);
    resetFirstResponder();
}

// Adds the height of everything around the pane to the pane's own. A window 400 high with a
// content view of 340 has 60 around it, so a pane 300 high makes the window 360 high.
void TQPreferencesWindowController::resizeWindowToPane(TQPreferencesPane* pane, bool animate) {
    const QSize paneSize = paneSizeFor(pane);
    // Before the window is laid out, the toolbar is all there is besides the pane.
    const int chrome = window()->isVisible() ? window()->height() - contentView()->height()
                                             : m_ui->preferencesToolbar->sizeHint().height();
    // Only the size changes: the window manager keeps the window's top left corner, so its top edge stays.
    const QSize target(paneSize.width(), chrome + paneSize.height());
    if (!animate || !window()->isVisible()) {
        window()->resize(target);
        return;
    }
    // Without a start value the animation begins at the window's current size. It deletes itself
    // when it stops.
    auto* animation = new QPropertyAnimation(window(), "size", this);
    animation->setDuration(150);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QSize TQPreferencesWindowController::paneSizeFor(TQPreferencesPane* pane) const {
    QWidget* view = pane->view();
    // Wrapped text is as tall as the pane's width makes it.
    const int height =
        view->hasHeightForWidth() ? view->heightForWidth(m_paneWidth) : view->sizeHint().height();
    // The minimum wins over a smaller result: 310 for the width but a minimum of 330 gives 330.
    return {m_paneWidth, std::max(height, view->minimumSizeHint().height())};
}

// The size is invalid when no pane is selected.
QSize TQPreferencesWindowController::selectedPaneSize() const {
    TQPreferencesPane* pane = selectedViewController();
    return pane ? paneSizeFor(pane) : QSize();
}

void TQPreferencesWindowController::resetFirstResponder() {
    TQPreferencesPane* pane = selectedViewController();
    // A hidden window is left alone; the focus is set when the window becomes active, through
    // eventFilter.
    if (!pane || !window()->isVisible())
        return;
    // Typing goes to the pane's first control, never to a button.
    QWidget* first = pane->firstKeyView();
    if (first && !qobject_cast<QAbstractButton*>(first) && first->focusPolicy() != Qt::NoFocus)
        first->setFocus(Qt::TabFocusReason);
    else if (QWidget* next = pane->view()->nextInFocusChain(); next && pane->view()->isAncestorOf(next))
        next->setFocus(Qt::TabFocusReason);
}

void TQPreferencesWindowController::commitPreferences() {
    // Taking the focus away ends an edit in progress, which stores it.
    if (QWidget* focus = window()->focusWidget())
        focus->clearFocus();
}

// Leaving the window clears the focus to store an edit, and coming back gives it to the pane
// again. The event is passed on to the base class in either case.
bool TQPreferencesWindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && (event->type() == QEvent::Close || event->type() == QEvent::WindowDeactivate))
        commitPreferences();
    if (watched == window() && event->type() == QEvent::WindowActivate)
        resetFirstResponder();
    return TQWindowControllerBase::eventFilter(watched, event);
}
