// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQPanelWindow.h"

#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/framework/TQWindowPlacement.h"

TQPanelWindow::TQPanelWindow(const QString& objectName, const QString& title, QSize size)
    : QWidget(nullptr, Qt::Tool) {
    setObjectName(objectName);
    setWindowTitle(title);
    resize(size);
}

QWidget* TQPanelWindow::scrollingContent() {
    if (m_content)
        return m_content;
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Tab goes through the controls (which the area scrolls into view), not to the area itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    m_content = new QWidget;
    m_content->setObjectName(objectName() + QStringLiteral("Content"));
    scroll->setWidget(m_content);
    // Controls that come and go (an editor) change what the panel needs.
    m_content->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return m_content;
}

QSize TQPanelWindow::minimumSizeHint() const {
    const QSize own = QWidget::minimumSizeHint();
    if (!m_content)
        return own;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize controls = m_content->minimumSizeHint();
    return {std::max(own.width(), controls.width() + scrollBar), std::max(own.height(), controls.height())};
}

bool TQPanelWindow::eventFilter(QObject* watched, QEvent* event) {
    // The content's layout has its new size only after the request is handled.
    if (watched == m_content && event->type() == QEvent::LayoutRequest)
        QTimer::singleShot(0, this, &TQPanelWindow::growToContent);
    return QWidget::eventFilter(watched, event);
}

void TQPanelWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    growToContent();
}

void TQPanelWindow::growToContent() {
    if (!m_content)
        return;
    // Wrapped labels make the controls as tall as the width gives them, which the scroll area follows.
    QSize wanted = size().expandedTo(m_content->minimumSizeHint());
    if (m_content->hasHeightForWidth())
        wanted.setHeight(std::max(wanted.height(), m_content->heightForWidth(wanted.width())));
    if (const QScreen* screen = this->screen()) {
        // Before the window manager has framed the panel, a title bar's worth is kept free.
        const QSize decoration =
            frameGeometry() != geometry() ? frameGeometry().size() - size() : QSize(4, 34);
        const QSize room = screen->availableGeometry().size() - decoration;
        // Controls that scroll up and down need the room of the scroll bar beside them.
        if (wanted.height() > room.height())
            wanted.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        wanted = wanted.boundedTo(room);
    }
    if (wanted == size())
        return;
    resize(wanted);
    // A panel grown at the screen's edge moves back inside it.
    if (isVisible() && screen() && !screen()->availableGeometry().contains(frameGeometry()))
        TQWindowPlacement::keepOnScreen(this);
}
