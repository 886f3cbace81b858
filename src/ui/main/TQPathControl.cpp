// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/TQPathControl.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QString Ellipsis = QStringLiteral("…");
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

QStringList TQPathControl::shownNames(const QString& path, const QFontMetricsF& metrics, qreal room) {
    const QStringList names = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (names.isEmpty())
        return {};
    const auto fits = [&](const QStringList& shown) {
        return metrics.horizontalAdvance(shown.join(Separator)) <= room;
    };
    if (fits(names))
        return names;
    // Folders go from the left, behind a mark that says some are left out.
    for (qsizetype first = 1; first < names.size(); ++first) {
        const QStringList shown = QStringList{Ellipsis} + names.mid(first);
        if (fits(shown))
            return shown;
    }
    // The file's own name alone, shortened in its middle only when it does not fit by itself.
    const QString& name = names.constLast();
    if (metrics.horizontalAdvance(name) <= room)
        return {name};
    return {metrics.elidedText(name, Qt::ElideMiddle, room)};
}

const QList<TQPathControl::Component>& TQPathControl::components() const {
    // A hidden bar hears of its new size only when it shows.
    if (m_layoutSize != size())
        const_cast<TQPathControl*>(this)->layoutComponents();
    return m_components;
}

void TQPathControl::layoutComponents() {
    m_layoutSize = size();
    m_components.clear();
    if (m_path.isEmpty())
        return;
    const QFontMetricsF metrics(font());
    const QStringList shown = shownNames(m_path, metrics, width() - 2 * Margin);
    const QStringList names = QDir::cleanPath(m_path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const bool cut = !shown.isEmpty() && shown.constFirst() == Ellipsis;
    // The path of a shown name is that of the name it stands at in the whole path, counted from the end.
    const qsizetype offset = names.size() - shown.size();
    qreal x = Margin;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QString& text = shown.at(i);
        const bool mark = cut && i == 0;
        QString componentPath;
        if (!mark)
            componentPath = QLatin1Char('/') + names.mid(0, offset + i + 1).join(QLatin1Char('/'));
        const qreal width = metrics.horizontalAdvance(text);
        m_components.append({text, componentPath, QRectF(x, 0, width, height())});
        x += width + metrics.horizontalAdvance(Separator);
    }
}

QStringList TQPathControl::shownNames() const {
    QStringList shown;
    for (const Component& component : components())
        shown.append(component.text);
    return shown;
}

QString TQPathControl::pathAt(const QPoint& point) const {
    for (const Component& component : components()) {
        if (component.rect.contains(QPointF(point)))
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
    const QList<Component>& shown = components();
    if (shown.isEmpty()) {
        painter.setPen(faded);
        painter.drawText(rect().adjusted(Margin, 0, -Margin, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         tr("No single item selected"));
        return;
    }
    const QFontMetricsF metrics(font());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const Component& component = shown.at(i);
        painter.setPen(i + 1 == shown.size() ? text : faded);
        // The layout measured the name whole, so it is drawn whole: no clipping by a rounded width.
        painter.drawText(component.rect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextDontClip, component.text);
        if (i + 1 < shown.size()) {
            painter.setPen(faded);
            const QRectF separator(component.rect.right(), 0, metrics.horizontalAdvance(Separator), height());
            painter.drawText(separator, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextDontClip, Separator);
        }
    }
}

void TQPathControl::mouseDoubleClickEvent(QMouseEvent* event) {
    const QString path = pathAt(event->position().toPoint());
    if (!path.isEmpty())
        Q_EMIT pathDoubleClicked(path);
}
