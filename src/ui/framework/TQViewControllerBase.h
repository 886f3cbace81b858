// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "core/TQLogger.h"
#include "ui/framework/TQActionResponder.h"
#include "ui/framework/TQItemsNotificationReceiver.h"

class TQWindowControllerBase;

// A view and what it shows: an active child controller that can be switched (sliding if the subclass
// asks for it, through TQViewHandler), the controllers that hear the items handler's reports, and the ends of
// its key-view chain.
class TQViewControllerBase : public QObject, public TQItemsNotificationReceiver, public TQActionResponder {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    // How a new content view comes in.
    enum ContentAnimation { NoAnimation = 0, SlideFromRight = 1, SlideFromLeft = 2 };

    explicit TQViewControllerBase(TQWindowControllerBase* windowController, QObject* parent = nullptr);
    ~TQViewControllerBase() override;

    virtual void invalidate();

    QWidget* view() const { return m_view; }
    QWidget* firstKeyView() const { return m_firstKeyView ? m_firstKeyView.data() : m_view.data(); }
    QWidget* lastKeyView() const { return m_lastKeyView; }
    TQWindowControllerBase* windowController() const { return m_windowController; }
    TQViewControllerBase* parentViewController() const { return m_parentViewController; }
    QList<TQViewControllerBase*> childViewControllers() const { return m_children; }

    virtual int animationForChangingContentFrom(TQViewControllerBase* from, TQViewControllerBase* to);
    void setActiveViewController(TQViewControllerBase* controller);
    TQViewControllerBase* activeViewController() const { return m_activeViewController; }

    virtual void moveSelectionToIgnored();
    virtual void moveSelectionToSystem();
    virtual void deleteSelection();

    // This controller, then its active descendants, outermost first.
    QList<TQActionResponder*> responderChain();

    virtual void controllerWillBecomeActive();
    virtual void controllerDidResignActive();
    virtual void activeControllerDidChange();

protected:
    void setView(QWidget* view);
    void setKeyViews(QWidget* first, QWidget* last);

private:
    TQWindowControllerBase* m_windowController;
    TQViewControllerBase* m_parentViewController = nullptr;
    QList<TQViewControllerBase*> m_children;
    QPointer<TQViewControllerBase> m_activeViewController;
    QPointer<QWidget> m_view;
    QPointer<QWidget> m_firstKeyView;
    QPointer<QWidget> m_lastKeyView;
};
