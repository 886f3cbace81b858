// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QWidget>

// The timeline of one recorded run, painted: a row per item, a bar from its start to its first window or
// to its end, skipped and failed items marked with their reason; hovering a row shows its details.
class TQLoginTimelineView : public QWidget {
    Q_OBJECT

public:
    explicit TQLoginTimelineView(QWidget* parent = nullptr);

    void setRun(const QJsonObject& run);
    QJsonObject run() const { return m_run; }
    // The item of the row at `y`, or none.
    QJsonObject itemAt(int y) const;
    // The end of the axis in milliseconds: the last thing the run saw, at least its own length.
    double axisEnd() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    int rowHeight() const;
    int nameWidth() const;
    // The end of an item's bar in milliseconds: its first window, its end, or the end of the follow.
    double barEnd(const QJsonObject& item) const;
    void paintAxis(QPainter& painter, const QRect& area) const;
    void paintItem(QPainter& painter, const QJsonObject& item, const QRect& row, const QRect& area) const;

    QJsonObject m_run;
};
