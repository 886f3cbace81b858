// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QWidget>

// A file's path as a row of folder names ("home › ann › Notes.desktop"), cut from the left when it does
// not fit; a double click on a name asks to show that folder or file.
class TQPathControl : public QWidget {
    Q_OBJECT

public:
    explicit TQPathControl(QWidget* parent = nullptr);

    void setPath(const QString& path);
    QString path() const { return m_path; }
    // No colour shows the palette's own.
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return m_background; }
    // The path up to and including the component at `point`; empty outside every component.
    QString pathAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void pathDoubleClicked(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Component {
        QString name;
        QString path;
        QRect rect;
    };
    void layoutComponents();

    QString m_path;
    QColor m_background;
    QList<Component> m_components;
    bool m_cut = false;
};
