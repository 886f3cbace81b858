// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/TQPathControl.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QString Separator = QStringLiteral("  ›  ");
const QString Cut = QStringLiteral("…  ›  ");
constexpr int Margin = 6;

} // namespace

TQPathControl::TQPathControl(QWidget* parent)
    : QWidget(parent) {
    setAccessibleName(tr("Path of the selected item"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TQPathControl::setPath(const QString& path) {
    if (path == m_path)
        return;
    m_path = path;
    setToolTip(path.isEmpty() ? QString()
                              : tr("%1\nDouble-click a name to show it in the file manager.").arg(path));
    setAccessibleDescription(path);
    layoutComponents();
    update();
}

void TQPathControl::setBackgroundColor(const QColor& color) {
    m_background = color;
    update();
}

QSize TQPathControl::sizeHint() const {
    return {240, fontMetrics().height() + 8};
}

QSize TQPathControl::minimumSizeHint() const {
    return {60, fontMetrics().height() + 8};
}

void TQPathControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutComponents();
}

// Lays the names out from the right, so the file's own name always shows and the root goes first.
void TQPathControl::layoutComponents() {
    m_components.clear();
    m_cut = false;
    if (m_path.isEmpty())
        return;
    const QStringList names = QDir::cleanPath(m_path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QFontMetrics metrics = fontMetrics();
    const int available = width() - 2 * Margin - metrics.horizontalAdvance(Cut);
    int used = 0;
    int first = int(names.size());
    for (int i = int(names.size()) - 1; i >= 0; --i) {
        const int width = metrics.horizontalAdvance(names.at(i)) +
                          (i + 1 < names.size() ? metrics.horizontalAdvance(Separator) : 0);
        if (used + width > available && i + 1 < names.size())
            break;
        used += width;
        first = i;
    }
    m_cut = first > 0;
    int x = Margin + (m_cut ? metrics.horizontalAdvance(Cut) : 0);
    QString path;
    for (int i = 0; i < first; ++i)
        path += QLatin1Char('/') + names.at(i);
    for (int i = first; i < names.size(); ++i) {
        path += QLatin1Char('/') + names.at(i);
        const int width = qMin(metrics.horizontalAdvance(names.at(i)), this->width() - Margin - x);
        m_components.append({names.at(i), path, QRect(x, 0, qMax(0, width), height())});
        x += width + metrics.horizontalAdvance(Separator);
    }
}

QString TQPathControl::pathAt(const QPoint& point) const {
    for (const Component& component : m_components) {
        if (component.rect.contains(point))
            return component.path;
    }
    return {};
}

void TQPathControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor text = palette().color(QPalette::WindowText);
    if (m_background.isValid()) {
        painter.fillRect(rect(), m_background);
        // A fill of its own, light or dark by the palette, takes the text of the other brightness.
        text = m_background.lightnessF() < 0.5 ? QColor(240, 240, 240) : QColor(30, 30, 30);
    }
    QColor faded = text;
    faded.setAlphaF(0.6);
    const QFontMetrics metrics = fontMetrics();
    if (m_components.isEmpty()) {
        painter.setPen(faded);
        painter.drawText(rect().adjusted(Margin, 0, -Margin, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         tr("No single item selected"));
        return;
    }
    if (m_cut) {
        painter.setPen(faded);
        painter.drawText(QRect(Margin, 0, metrics.horizontalAdvance(Cut), height()), Qt::AlignVCenter, Cut);
    }
    for (qsizetype i = 0; i < m_components.size(); ++i) {
        const Component& component = m_components.at(i);
        painter.setPen(i + 1 == m_components.size() ? text : faded);
        painter.drawText(component.rect, Qt::AlignVCenter | Qt::AlignLeft,
                         metrics.elidedText(component.name, Qt::ElideMiddle, component.rect.width()));
        if (i + 1 < m_components.size()) {
            painter.setPen(faded);
            painter.drawText(
                QRect(component.rect.right() + 1, 0, metrics.horizontalAdvance(Separator), height()),
                Qt::AlignVCenter, Separator);
        }
    }
}

void TQPathControl::mouseDoubleClickEvent(QMouseEvent* event) {
    const QString path = pathAt(event->position().toPoint());
    if (!path.isEmpty())
        Q_EMIT pathDoubleClicked(path);
}
