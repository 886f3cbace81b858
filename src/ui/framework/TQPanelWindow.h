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
    // As small as the controls go without scrolling.
    QSize minimumSizeHint() const override;
    // Makes the panel as large as its controls need, as far as its screen allows; before it first shows
    // too, so that it is placed at that size.
    void growToContent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QWidget> m_content;
};
