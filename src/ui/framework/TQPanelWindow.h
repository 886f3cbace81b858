// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// A floating panel: a tool window in the desktop's own style that Escape does not close.
class TQPanelWindow : public QWidget {
    Q_OBJECT

public:
    TQPanelWindow(const QString& objectName, const QString& title, QSize size);

    // Where a panel taller than the screen puts its controls: inside a scroll area that fills the panel,
    // so that the panel can be sized down to the screen and its controls scroll.
    QWidget* scrollingContent();
    // As narrow as the controls go without scrolling sideways; as low as the window manager allows.
    QSize minimumSizeHint() const override;

private:
    QPointer<QWidget> m_content;
};
