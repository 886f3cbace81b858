// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lastlogin/TQLoginTimelineView.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QHelpEvent>
#include <QJsonArray>
#include <QPainter>
#include <QToolTip>

#include "engine/TQLoginReportTexts.h"
#include "ui/framework/TQColorScheme.h"

namespace {

// Paints a recorded run, kept as one JSON object in m_run, as rows of names and bars on a shared
// time axis. No layout is cached: setRun() stores the object and asks for a repaint, and painting,
// size hints and tooltips read m_run again. axisEnd() gives the scale that paintAxis() and
// paintItem() both divide by, so ticks and bars line up. paintEvent() places the rows from
// rowHeight() and the two constants below, and itemAt() reverses that sum for the mouse, so the
// two must change together.
QString field(const char* name) {
    return QString::fromLatin1(name);
}

constexpr int Margin = 8;
constexpr int AxisHeight = 22;

QColor hiddenColor(const QPalette& palette) {
    QColor color = palette.color(QPalette::Highlight);
    color.setAlphaF(TQColorScheme::isDark() ? 0.7f : 0.45f);
    return color;
}

// A round step for the axis' ticks, about a tenth of its length.
double tickStep(double end) {
    const double raw = end / 8;
    // The power of ten at or below an eighth of the axis. The floor of 0.001 keeps log10 away from
    // zero and negative values.
    const double magnitude = std::pow(10.0, std::floor(std::log10(std::max(raw, 0.001))));
    // Takes the first of 1, 2, 5 and 10 times that power that is not below the raw step, so the
    // axis gets at most eight steps. For an end of 10500 the raw step is 1312.5 and the power
    // 1000; 1000 is too small, so ticks fall every 2000.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (raw <= factor * magnitude)
            return factor * magnitude;
    }
    return 10 * magnitude;
}

} // namespace

TQLoginTimelineView::TQLoginTimelineView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("loginTimeline"));
    setAccessibleName(tr("Timeline of the run"));
    setMouseTracking(true);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void TQLoginTimelineView::setRun(const QJsonObject& run) {
    m_run = run;
    // The number of rows feeds sizeHint(), so the layout has to ask again; update() alone would
    // repaint at the old size.
    updateGeometry();
    update();
}

int TQLoginTimelineView::rowHeight() const {
    // paintItem() insets a bar by 4 pixels above and below, which uses up these 8 and leaves the
    // bar as tall as the font.
    return fontMetrics().height() + 8;
}

int TQLoginTimelineView::nameWidth() const {
    // Four digits set the least width. A widest name of 90 pixels gives 106, and past 204 the cap
    // of 220 holds, so paintItem() has to elide long names.
    int width = fontMetrics().horizontalAdvance(QStringLiteral("0000"));
    for (const QJsonValue& item : m_run.value(field("items")).toArray())
        width =
            std::max(width, fontMetrics().horizontalAdvance(item.toObject().value(field("name")).toString()));
    return std::min(width + 2 * Margin, 220);
}

QSize TQLoginTimelineView::sizeHint() const {
    const int rows = int(m_run.value(field("items")).toArray().size());
    return {640, AxisHeight + 2 * Margin + std::max(rows, 3) * rowHeight()};
}

QSize TQLoginTimelineView::minimumSizeHint() const {
    return {360, AxisHeight + 2 * Margin + rowHeight()};
}

double TQLoginTimelineView::barEnd(const QJsonObject& item) const {
    // The first moment found wins: window, exit, launch plus runningFor, then the end of the
    // follow. An item launched at 1200 with a runningFor of 300 ends at 1500; with none of these
    // and a followed of 5000 it ends at 5000.
    const QJsonObject window = item.value(field("window")).toObject();
    if (window.contains(field("at")))
        return window.value(field("at")).toDouble();
    const QJsonObject exit = item.value(field("exit")).toObject();
    if (exit.contains(field("at")))
        return exit.value(field("at")).toDouble();
    const double launched = item.value(field("launched")).toDouble();
    if (item.contains(field("runningFor")))
        return launched + item.value(field("runningFor")).toDouble();
    // Taking the larger value keeps a bar from ending before its launch when followed is missing,
    // which reads as 0, or is smaller.
    return std::max(launched, m_run.value(field("followed")).toDouble());
}

double TQLoginTimelineView::axisEnd() const {
    // At least 1 ms, so that dividing by the end also works for an empty run.
    double end = std::max(m_run.value(field("duration")).toDouble(), 1.0);
    for (const QJsonValue& value : m_run.value(field("items")).toArray()) {
        const QJsonObject item = value.toObject();
        end = std::max(end, item.value(field("at")).toDouble());
        if (item.value(field("decision")).toString() == field("started"))
            end = std::max(end, barEnd(item));
    }
    // Leaves five percent of air after the last moment: a bar ending at 6000 gives an axis up to
    // 6300.
    return end * 1.05;
}

QJsonObject TQLoginTimelineView::itemAt(int y) const {
    // Integer division rounds toward zero, so a y inside the axis strip would also give row 0. The
    // check of y against the strip's bottom is what rules that out.
    const int row = (y - Margin - AxisHeight) / rowHeight();
    const QJsonArray items = m_run.value(field("items")).toArray();
    if (y < Margin + AxisHeight || row < 0 || row >= items.size())
        return {};
    return items.at(row).toObject();
}

void TQLoginTimelineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QJsonArray items = m_run.value(field("items")).toArray();
    if (items.isEmpty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter,
                         m_run.isEmpty() ? tr("No run has been recorded yet.")
                                         : tr("This run had no items."));
        return;
    }
    // Room on the right for the label after the longest bar.
    const int labelRoom = std::max({fontMetrics().horizontalAdvance(tr("signal %1").arg(99)),
                                    fontMetrics().horizontalAdvance(tr("minimised")),
                                    fontMetrics().horizontalAdvance(tr("still running"))}) +
                          2 * Margin;
    // Bars and axis share this rectangle between the names and the label room. A width of 640 with
    // names of 100 and labels of 90 leaves 434 pixels, starting at x 108.
    const QRect area(Margin + nameWidth(), Margin, width() - 2 * Margin - nameWidth() - labelRoom,
                     height() - 2 * Margin);
    paintAxis(painter, area);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QRect row(Margin, Margin + AxisHeight + int(i) * rowHeight(), width() - 2 * Margin,
                        rowHeight());
        paintItem(painter, items.at(i).toObject(), row, area);
    }
}

void TQLoginTimelineView::paintAxis(QPainter& painter, const QRect& area) const {
    const double end = axisEnd();
    const double step = tickStep(end);
    QColor grid = palette().color(QPalette::PlaceholderText);
    grid.setAlphaF(0.35f);
    for (double tick = 0; tick <= end; tick += step) {
        // Scales and truncates like xOf in paintItem(), so a tick and a bar start at the same time
        // fall on the same pixel.
        const int x = area.left() + int(tick / end * area.width());
        painter.setPen(grid);
        painter.drawLine(x, area.top() + AxisHeight - 4, x, area.bottom());
        painter.setPen(palette().color(QPalette::PlaceholderText));
        const QString label = TQLoginReportTexts::duration(tick);
        if (x + fontMetrics().horizontalAdvance(label) < area.right() + Margin)
            painter.drawText(QPoint(x + 2, area.top() + fontMetrics().ascent()), label);
    }
}

void TQLoginTimelineView::paintItem(QPainter& painter, const QJsonObject& item, const QRect& row,
                                    const QRect& area) const {
    const QPalette& colors = palette();
    painter.setPen(colors.color(QPalette::Text));
    const QString name =
        fontMetrics().elidedText(item.value(field("name")).toString(), Qt::ElideMiddle, nameWidth() - Margin);
    painter.drawText(row.adjusted(0, 0, -(row.width() - nameWidth() + Margin), 0),
                     Qt::AlignVCenter | Qt::AlignLeft, name);
    const double end = axisEnd();
    const auto xOf = [&](double ms) {
        return area.left() + int(ms / end * area.width());
    };
    const int start = xOf(item.value(field("at")).toDouble());
    const QRect bar(start, row.top() + 4, 0, row.height() - 8);
    const QString decision = item.value(field("decision")).toString();
    QString label;
    QColor labelColor = colors.color(QPalette::PlaceholderText);
    if (decision == field("started")) {
        QRect filled = bar;
        // The right edge lies at least 3 pixels past the start, so an item whose first window came
        // at once still shows a bar.
        filled.setRight(std::max(start + 3, xOf(barEnd(item))));
        painter.setPen(Qt::NoPen);
        painter.setBrush(item.value(field("hidden")).toBool() ? hiddenColor(colors)
                                                              : colors.color(QPalette::Highlight));
        painter.drawRoundedRect(filled, 3, 3);
        const QJsonObject exit = item.value(field("exit")).toObject();
        // A missing status reads as 0, so an item without exit data does not count as failed.
        const bool failedExit = exit.contains(field("signal")) || exit.value(field("status")).toInt() != 0;
        // There is one label at most: a failed exit outranks a minimised window, which outranks
        // still running.
        if (failedExit) {
            labelColor = TQColorScheme::color(TQColorScheme::Role::Failure);
            label = exit.contains(field("status")) ? tr("status %1").arg(exit.value(field("status")).toInt())
                                                   : tr("signal %1").arg(exit.value(field("signal")).toInt());
        } else if (item.value(field("window")).toObject().value(field("hidden")).toBool()) {
            label = tr("minimised");
        } else if (item.value(field("stillRunning")).toBool()) {
            label = tr("still running");
        }
        painter.setPen(labelColor);
        painter.drawText(QRect(filled.right() + 6, row.top(), width() - filled.right() - 6, row.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, label);
        return;
    }
    const bool failed = decision == field("failed");
    const QColor mark =
        failed ? TQColorScheme::color(TQColorScheme::Role::Failure) : colors.color(QPalette::PlaceholderText);
    painter.setPen(QPen(mark, 2));
    const QPoint centre(start + 5, row.center().y());
    if (failed) {
        painter.drawLine(centre + QPoint(-4, -4), centre + QPoint(4, 4));
        painter.drawLine(centre + QPoint(-4, 4), centre + QPoint(4, -4));
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 4, 4);
    }
    painter.setPen(failed ? TQColorScheme::color(TQColorScheme::Role::Failure)
                          : colors.color(QPalette::PlaceholderText));
    const QRect text(centre.x() + 10, row.top(), width() - Margin - centre.x() - 10, row.height());
    painter.drawText(
        text, Qt::AlignVCenter | Qt::AlignLeft,
        fontMetrics().elidedText(TQLoginReportTexts::decisionText(item), Qt::ElideRight, text.width()));
}

bool TQLoginTimelineView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QJsonObject item = itemAt(help->pos().y());
    if (item.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QString details =
        item.value(field("name")).toString() + QLatin1Char('\n') +
        TQLoginReportTexts::itemText(item, m_run.value(field("followed")).toDouble()) + QLatin1Char('\n') +
        tr("Its turn came at %1.").arg(TQLoginReportTexts::duration(item.value(field("at")).toDouble()));
    // A missing launch time would read as 0 and show up as a real moment, so the sentence is added
    // only when the value exists.
    if (item.contains(field("launched")))
        details +=
            QLatin1Char(' ') +
            tr("Started at %1.").arg(TQLoginReportTexts::duration(item.value(field("launched")).toDouble()));
    details += QLatin1Char('\n') + item.value(field("path")).toString();
    QToolTip::showText(help->globalPos(), details, this);
    return true;
}
