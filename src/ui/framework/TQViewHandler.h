#pragma once

#include <QList>

class QWidget;
class TQViewControllerBase;

// Puts a view controller's view into a parent view, in place of what was there, at once or sliding.
class TQViewHandler {
public:
    enum Animation { NoAnimation = 0, SlideFromRight = 1, SlideFromLeft = 2 };

    TQViewHandler() = delete;

    // The parent keeps its content sized to itself from then on.
    static void replaceContentView(QWidget* parent, TQViewControllerBase* controller, int animation);
    // The parent's child views, oldest first.
    static QList<QWidget*> subviews(QWidget* parent);
    static void fitSubviewsToParent(QWidget* parent);
};
