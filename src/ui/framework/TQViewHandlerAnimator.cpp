// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQViewHandlerAnimator.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QWidget>

#include "ui/framework/TQViewControllerBase.h"

// Slides a child view into its parent while the old one slides out, then detaches the old view and
// deletes itself. The constructor works out from the parent's size where the new view starts and
// the old one ends; animate() places the new view there, gives it focus and runs both movements in
// one group. Old and new are told apart by their order among the parent's children.
TQViewHandlerAnimator::TQViewHandlerAnimator(QWidget* parent, QWidget* child, int animation)
    : TQViewHandlerAnimator(parent, child, child, animation) {}

TQViewHandlerAnimator::TQViewHandlerAnimator(QWidget* parent, QWidget* child, QWidget* firstKeyView,
                                             int animation)
    : QObject(parent)
    , m_parent(parent)
    , m_child(child)
    , m_firstKeyView(firstKeyView) {
    Q_ASSERT_X(parent && child, "TQViewHandlerAnimator", "A parent and a child view must be given.");
    const QRect bounds = parent->rect();
    if (animation == TQViewControllerBase::SlideFromRight) {
        // In a parent 400 wide the new view starts at x = 400 and the old one ends at x = -400, so
        // both cover the same distance and stay edge to edge.
        m_start = QPoint(bounds.x() + bounds.width(), bounds.y());
        m_hide = QPoint(bounds.x() - bounds.width(), bounds.y());
    } else if (animation == TQViewControllerBase::SlideFromLeft) {
        m_start = QPoint(bounds.x() - bounds.width(), bounds.y());
        m_hide = QPoint(bounds.x() + bounds.width(), bounds.y());
    } else {
        qFatal("Unknown animation type %d supplied!", animation);
    }
}

void TQViewHandlerAnimator::animate() {
    const QRect bounds = m_parent->rect();
    // Read before the child is added, since in an empty parent it would otherwise find the child
    // itself. value(0) gives null when there is no view.
    QWidget* old = subviews(m_parent).value(0);
    m_child->setParent(m_parent);
    // Placed outside the parent before it is shown, so it does not first flash up at its final
    // place.
    m_child->setGeometry(QRect(m_start, bounds.size()));
    m_child->show();
    if (m_firstKeyView)
        m_firstKeyView->setFocus(Qt::OtherFocusReason);
    auto* group = new QParallelAnimationGroup(this);
    const auto slide = [group](QWidget* view, QPoint from, QPoint to) {
        auto* animation = new QPropertyAnimation(view, "pos", group);
        animation->setDuration(DurationMilliseconds);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        animation->setStartValue(from);
        animation->setEndValue(to);
        group->addAnimation(animation);
    };
    slide(m_child, m_start, bounds.topLeft());
    if (old && old != m_child)
        slide(old, old->pos(), m_hide);
    // Leaving one view keeps the newest. The animator goes by deleteLater() because the group, its
    // own child, is still emitting this signal.
    connect(group, &QAbstractAnimation::finished, this, [this] {
        if (m_parent)
            removeSubviewsOfView(m_parent, 1);
        deleteLater();
    });
    group->start();
}

void TQViewHandlerAnimator::removeSubviewsOfView(QWidget* view, int leave) {
    QList<QWidget*> views = subviews(view);
    while (views.size() > leave) {
        QWidget* first = views.takeFirst();
        first->hide();
        // Without a parent the view is no longer deleted with one; the destructor of its
        // TQViewControllerBase takes care of that.
        first->setParent(nullptr);
    }
}

QList<QWidget*> TQViewHandlerAnimator::subviews(QWidget* parent) {
    QList<QWidget*> views;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Dialogs and other windows can be children of the parent too, but are not content and
        // must not be detached.
        if (widget && !widget->isWindow())
            views.append(widget);
    }
    return views;
}
