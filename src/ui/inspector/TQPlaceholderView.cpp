// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/inspector/TQPlaceholderView.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

// Shows a centred bold title above a line of detail, held in the vertical middle by equal
// stretches. Texts go straight into the two labels, which are also where the getters read them
// back, so no second copy can fall out of step. Colours are derived from the widget's own palette
// at construction and again when that palette changes.
TQPlaceholderView::TQPlaceholderView(QWidget* parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_detail(new QLabel(this)) {
    m_title->setObjectName(QStringLiteral("placeholderTitle"));
    m_detail->setObjectName(QStringLiteral("placeholderDetail"));
    QFont font = m_title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    m_title->setFont(font);
    for (QLabel* label : {m_title, m_detail}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_title);
    layout->addWidget(m_detail);
    layout->addStretch();
    applyColours();
}

void TQPlaceholderView::setTexts(const QString& title, const QString& detail) {
    m_title->setText(title);
    m_detail->setText(detail);
    // An empty detail is hidden so that it takes no room in the layout and the title alone sits in
    // the middle.
    m_detail->setVisible(!detail.isEmpty());
    setAccessibleName(title);
    setAccessibleDescription(detail);
}

QString TQPlaceholderView::title() const {
    return m_title->text();
}

QString TQPlaceholderView::detail() const {
    return m_detail->text();
}

void TQPlaceholderView::changeEvent(QEvent* event) {
    // The labels carry a palette of their own, so the softened colour has to be worked out again
    // here.
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    QWidget::changeEvent(event);
}

void TQPlaceholderView::applyColours() {
    // Softer than the text around it, in light and dark palettes alike.
    QPalette soft = palette();
    soft.setColor(QPalette::WindowText, soft.color(QPalette::PlaceholderText));
    m_title->setPalette(soft);
    m_detail->setPalette(soft);
}
