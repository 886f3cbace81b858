// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQPanelWindow.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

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
    m_content = new QWidget;
    m_content->setObjectName(objectName() + QStringLiteral("Content"));
    scroll->setWidget(m_content);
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
    return {std::max(own.width(), m_content->minimumSizeHint().width() + scrollBar), own.height()};
}
