// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/TQLogger.h"
#include "ui/framework/TQActionResponder.h"
#include "ui/framework/TQItemsNotificationReceiver.h"
#include "ui/framework/TQViewControllerBase.h"

// A window and the view controller it shows: content switching, the controllers that hear the items
// handler's reports, its frame saved under its frame name, and its place in the chain of menu actions.
class TQWindowControllerBase : public QObject, public TQItemsNotificationReceiver, public TQActionResponder {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    // An empty frame name keeps the frame to the window manager.
    explicit TQWindowControllerBase(QString frameName, QObject* parent = nullptr);
    ~TQWindowControllerBase() override;

    virtual void invalidate();

    QWidget* window() const { return m_window; }
    QString frameName() const { return m_frameName; }
    // Where content views go: the central widget of a main window, else the window itself.
    virtual QWidget* contentView() const;
    bool isWindowVisible() const;
    // Shows the window (placed on its first showing) and brings it forward.
    virtual void showWindow();
    // The window the others open beside, asked when this one is first placed; this window opens centred
    // on the screen without one.
    void setPlacementAnchor(std::function<TQWindowControllerBase*()> anchor);
    // Gives the window its first frame, if it has none yet: the saved one where that is still on a
    // screen, else one beside or over its anchor's window (TQWindowPlacement).
    void placeWindow();
    // Hides the window, keeping its frame.
    void orderOut();
    void saveFrame() const;

    void changeContentViewAndActivate(TQViewControllerBase* controller);
    virtual int animationForChangingContentFrom(TQViewControllerBase* from, TQViewControllerBase* to);
    void setActiveViewController(TQViewControllerBase* controller);
    TQViewControllerBase* activeViewController() const { return m_activeViewController; }
    QList<TQViewControllerBase*> viewControllers() const { return m_viewControllers; }

    void moveSelectionToIgnored();
    void moveSelectionToSystem();
    void deleteSelection();

    // This controller, then its active view controllers, outermost first.
    QList<TQActionResponder*> responderChain();

Q_SIGNALS:
    // The user closed the window (it is only hidden).
    void windowWillClose();

protected:
    void setWindow(QWidget* window);
    // A window whose size follows its content takes back only the position of its saved frame.
    void setKeepsSavedSize(bool keeps) { m_keepsSavedSize = keeps; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_frameName;
    QPointer<QWidget> m_window;
    QPointer<TQViewControllerBase> m_activeViewController;
    QList<TQViewControllerBase*> m_viewControllers;
    std::function<TQWindowControllerBase*()> m_placementAnchor;
    bool m_placed = false;
    bool m_keepsSavedSize = true;
    // From showing until the window manager has framed the window.
    bool m_awaitingFrame = false;
};
