// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/TQMainItemsEmptyView.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVariantAnimation>

#include "core/TQLogging.h"
#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQPasteboardData.h"

namespace {

// Draws an invitation to drop files and turns such drops into items. The drag events switch
// setDragging() on and off, which runs the glow animation; each animation step stores m_glow and
// asks for a repaint, and paintEvent() picks its colours and text from these two values.
// indicatorRect() is the one source of the layout: painting uses it for the frame and
// resizeEvent() for the button below, so the two stay together. Dropped files go to the shared
// controller functions; a click on the button only emits a signal.
constexpr double IndicatorSide = 230;
constexpr double ButtonGap = 16;

} // namespace

TQMainItemsEmptyView::TQMainItemsEmptyView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("mainItemsEmptyView"));
    setAcceptDrops(true);
    setAccessibleName(TQStrings::emptyApplicationItemsViewMessage());
    setAccessibleDescription(tr("Drop applications, documents or scripts here to open them at login."));
    m_addApplicationButton = new QPushButton(tr("Add Application…"), this);
    m_addApplicationButton->setObjectName(QStringLiteral("addApplicationButton"));
    m_addApplicationButton->setIcon(QIcon::fromTheme(QStringLiteral("list-add")));
    connect(m_addApplicationButton, &QPushButton::clicked, this,
            &TQMainItemsEmptyView::addApplicationRequested);
    m_glowAnimation = new QVariantAnimation(this);
    m_glowAnimation->setStartValue(0.0);
    // The value climbs from 0 to 3 in the first second and falls back in the next, so each loop
    // joins the one before without a jump. The loop count of -1 lets it run until stop().
    m_glowAnimation->setKeyValueAt(0.5, 3.0);
    m_glowAnimation->setEndValue(0.0);
    m_glowAnimation->setDuration(2000);
    m_glowAnimation->setLoopCount(-1);
    connect(m_glowAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_glow = value.toDouble();
        update();
    });
}

void TQMainItemsEmptyView::setDragging(bool dragging) {
    // A repeated call with the same state must not start the glow again from zero.
    if (dragging == m_dragging)
        return;
    m_dragging = dragging;
    // Cleared by hand, since stopping the animation leaves the last value in place.
    m_glow = 0;
    if (dragging)
        m_glowAnimation->start();
    else
        m_glowAnimation->stop();
    update();
}

// The frame and the button under it stand together in the middle.
QRectF TQMainItemsEmptyView::indicatorRect() const {
    const double below = ButtonGap + m_addApplicationButton->sizeHint().height();
    // The frame shrinks with the widget, 12 pixels clear on each side, and never goes below zero.
    // With 640 by 400 and a button 30 high, 46 are needed below, so 330 would fit and the cap
    // gives 230. With 200 by 200 the side is 130.
    const double side = qMax(0.0, qMin(IndicatorSide, qMin(double(width()), height() - below) - 24.0));
    return {(width() - side) / 2.0, (height() - side - below) / 2.0, side, side};
}

void TQMainItemsEmptyView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QRectF indicator = indicatorRect();
    const QSize button = m_addApplicationButton->sizeHint();
    // The frame is painted but the button is a real child widget, so it has to be moved whenever
    // the size changes.
    m_addApplicationButton->setGeometry(int(indicator.center().x() - button.width() / 2.0),
                                        int(indicator.bottom() + ButtonGap), button.width(), button.height());
}

void TQMainItemsEmptyView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_dragging)
        painter.fillRect(rect(), QColor::fromRgbF(0.5, 0.7, 1.0));
    const QRectF indicator = indicatorRect();
    QPainterPath outline;
    outline.addRoundedRect(indicator, 25, 25);
    if (m_dragging && m_glow > 0) {
        // The glow: wider, fainter outlines around the frame.
        for (int ring = 3; ring >= 1; --ring) {
            // Widest ring first, so the narrower and stronger ones lie on top. At the peak of 3
            // the pens are 15, 11 and 7 wide with alphas of 0.12, 0.18 and 0.36.
            QColor glow(Qt::white);
            glow.setAlphaF(qBound(0.0, 0.12 * m_glow / ring, 1.0));
            painter.setPen(QPen(glow, 3 + 4.0 * ring));
            painter.drawPath(outline);
        }
    }
    QColor border = m_dragging ? QColor(Qt::white) : palette().color(QPalette::WindowText);
    if (!m_dragging)
        border.setAlphaF(0.35);
    painter.setPen(QPen(border, 3, Qt::DashLine));
    painter.drawPath(outline);
    paintMessage(painter, indicator);
}

void TQMainItemsEmptyView::paintMessage(QPainter& painter, const QRectF& indicator) {
    QFont font = this->font();
    font.setPointSizeF(16);
    font.setBold(m_dragging);
    painter.setFont(font);
    const QRectF textRect = indicator.adjusted(12, 0, -12, 0);
    // While dragging, the drop message has the whole frame to itself, and the hint is left out.
    if (m_dragging) {
        painter.setPen(Qt::white);
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap,
                         TQStrings::emptyApplicationItemsViewDropMessage());
        return;
    }
    // The message ends just above the middle, growing upwards when a language needs two lines, so that it
    // never runs into the hint below.
    const QRectF messageRect(textRect.left(), indicator.top() + 12, textRect.width(),
                             indicator.height() / 2 + 6);
    const int messageFlags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;
    const QColor text = palette().color(QPalette::WindowText);
    // Embossed: a copy in the opposite brightness one pixel lower, under the text.
    QColor relief = text.lightnessF() < 0.5 ? QColor(255, 255, 255, 200) : QColor(0, 0, 0, 160);
    painter.setPen(relief);
    painter.drawText(messageRect.translated(0, 1), messageFlags,
                     TQStrings::emptyApplicationItemsViewMessage());
    QColor main = text;
    main.setAlphaF(0.75);
    painter.setPen(main);
    painter.drawText(messageRect, messageFlags, TQStrings::emptyApplicationItemsViewMessage());
    QFont hint = this->font();
    painter.setFont(hint);
    QColor faded = text;
    faded.setAlphaF(0.6);
    painter.setPen(faded);
    const QRectF hintRect(indicator.left() + 12, indicator.center().y() + 18, indicator.width() - 24,
                          indicator.height() / 2 - 24);
    painter.drawText(
        hintRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
        tr("Applications, documents and scripts dropped here open at login.\nOr choose File ▸ Add Items…"));
}

void TQMainItemsEmptyView::dragEnterEvent(QDragEnterEvent* event) {
    if (!event->mimeData()->hasFormat(TQPasteboardData::FileNamesType))
        return;
    // The action is set to copy before accepting, so a source that proposed a move is not told to
    // remove its files.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setDragging(true);
}

void TQMainItemsEmptyView::dragLeaveEvent(QDragLeaveEvent*) {
    setDragging(false);
}

void TQMainItemsEmptyView::dropEvent(QDropEvent* event) {
    // A drop is not followed by a leave event, so the glow has to end here, and before the format
    // check so that an early return ends it too.
    setDragging(false);
    if (!event->mimeData()->hasFormat(TQPasteboardData::FileNamesType))
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The store change that follows switches the window to the list.
    TQControllerFunctions::sharedTQControllerFunctions()->createApplicationItemsFromFinderDataFromPasteboard(
        event->mimeData(), TQPasteboardData::EndIndex);
}
