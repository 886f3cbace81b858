// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Slides a new child view into its parent while the old one slides out, then removes the old one.
class TQViewHandlerAnimator : public QObject {
    Q_OBJECT

public:
    static constexpr int DurationMilliseconds = 350;

    TQViewHandlerAnimator(QWidget* parent, QWidget* child, int animation);
    TQViewHandlerAnimator(QWidget* parent, QWidget* child, QWidget* firstKeyView, int animation);

    // Runs the slide; the animator deletes itself once both views have arrived.
    void animate();

    // The parent's child views, oldest first.
    static QList<QWidget*> subviews(QWidget* parent);
    // Removes child views from the front until only `leave` are left.
    static void removeSubviewsOfView(QWidget* view, int leave);

    QPoint startPoint() const { return m_start; }
    QPoint hidePoint() const { return m_hide; }

private:
    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_child;
    QPointer<QWidget> m_firstKeyView;
    QPoint m_start;
    QPoint m_hide;
};
