// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQViewHandler.h"

#include <QEvent>
#include <QWidget>

#include "ui/framework/TQViewHandlerAnimator.h"

// Swaps a parent widget's content for a controller's view, at once or through a
// TQViewHandlerAnimator, and keeps that content sized to the parent with an event filter installed
// on first use. Replaced views are hidden and detached, not deleted, so they can be shown again.
// changeContentViewAndActivate() also makes the controller the owner's active child.
TQ_DEFINE_LOGGER(TQViewHandler)

namespace {

const char* const FitterName = "TQContentFitter";

// Keeps a parent's content views as large as the parent, which has no layout so that views can slide.
class ContentFitter : public QObject {
public:
    // A child of the widget it watches, so it is deleted together with it.
    explicit ContentFitter(QWidget* parent)
        : QObject(parent) {
        setObjectName(QString::fromLatin1(FitterName));
        parent->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            TQViewHandler::fitSubviewsToParent(static_cast<QWidget*>(watched));
        // False lets the parent go on to handle the event itself.
        return false;
    }
};

// ContentFitter has no Q_OBJECT, so findChild() cannot tell its type and the object name has to
// identify it. The search stays with direct children, or the fitter of a nested parent would be
// taken for this one's.
void ensureFitter(QWidget* parent) {
    if (!parent->findChild<ContentFitter*>(QString::fromLatin1(FitterName), Qt::FindDirectChildrenOnly))
        new ContentFitter(parent);
}

} // namespace

QList<QWidget*> TQViewHandler::subviews(QWidget* parent) {
    return TQViewHandlerAnimator::subviews(parent);
}

// With two views and the newer one at 120,0 a resize changes neither; a lone view away from the
// corner is put back to fill the parent.
void TQViewHandler::fitSubviewsToParent(QWidget* parent) {
    const QList<QWidget*> views = subviews(parent);
    // A view still sliding keeps its place; the one at rest fills the parent.
    if (!views.isEmpty() && views.last()->pos() == QPoint(0, 0))
        views.last()->resize(parent->size());
    else if (views.size() == 1)
        views.last()->setGeometry(parent->rect());
}

void TQViewHandler::replaceContentView(QWidget* parent, TQViewControllerBase* controller, int animation) {
    Q_ASSERT_X(parent, "TQViewHandler", "Invalid parameter not satisfying: parent");
    ensureFitter(parent);
    if (animation != NoAnimation && !subviews(parent).isEmpty() && controller) {
        // If an earlier slide is still running, its outgoing view goes now and its incoming one
        // becomes the view that slides out.
        TQViewHandlerAnimator::removeSubviewsOfView(parent, 1);
        auto* animator =
            new TQViewHandlerAnimator(parent, controller->view(), controller->firstKeyView(), animation);
        animator->animate();
        return;
    }
    TQViewHandlerAnimator::removeSubviewsOfView(parent, 0);
    if (!controller)
        return;
    QWidget* view = controller->view();
    // setParent() hides the widget, so show() has to come after it.
    view->setParent(parent);
    view->setGeometry(parent->rect());
    view->show();
    if (QWidget* first = controller->firstKeyView())
        first->setFocus(Qt::OtherFocusReason);
}

void TQViewHandler::changeContentViewAndActivate(TQViewControllerBase* owner,
                                                 TQViewControllerBase* controller) {
    if (controller == owner->activeViewController())
        return;
    TQ_LOG_VERBOSE(QStringLiteral("Changing content view to %1...")
                       .arg(controller ? QString::fromLatin1(controller->metaObject()->className())
                                       : QStringLiteral("none")));
    // Asked before the swap, while the owner's active controller is still the one being left.
    const int animation = owner->animationForChangingContentFrom(owner->activeViewController(), controller);
    replaceContentView(owner->view(), controller, animation);
    owner->setActiveViewController(controller);
}
