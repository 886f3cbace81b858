// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPushButton;
class QVariantAnimation;

// The main window's content while there are no items: a frame that invites dropping files, glowing while
// files are dragged over it; dropped files become items at the end of the list.
class TQMainItemsEmptyView : public QWidget {
    Q_OBJECT

public:
    explicit TQMainItemsEmptyView(QWidget* parent = nullptr);

    bool isDragging() const { return m_dragging; }
    void setDragging(bool dragging);
    QPushButton* addApplicationButton() const { return m_addApplicationButton; }

Q_SIGNALS:
    // The user asked for the list of installed applications.
    void addApplicationRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF indicatorRect() const;
    void paintMessage(QPainter& painter, const QRectF& indicator);

    bool m_dragging = false;
    double m_glow = 0;
    QVariantAnimation* m_glowAnimation = nullptr;
    QPushButton* m_addApplicationButton = nullptr;
};
