// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

// A file's path as a row of folder names ("home › ann › Notes.desktop"), cut from the left only when the
// whole path does not fit; a double click on a name asks to show that folder or file.
class TQPathControl : public QWidget {
    Q_OBJECT

public:
    // Between two names, and after the mark of left-out folders.
    static inline const QString Separator = QStringLiteral("  ›  ");

    explicit TQPathControl(QWidget* parent = nullptr);

    void setPath(const QString& path);
    QString path() const { return m_path; }
    // No colour shows the palette's own.
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return m_background; }
    // The path up to and including the component at `point`; empty outside every component.
    QString pathAt(const QPoint& point) const;
    // The texts the bar shows, from the left: "…" first where folders were left out.
    QStringList shownNames() const;
    // What of `path` fits in `room` pixels: folders dropped from the left behind a leading "…", the file's
    // own name whole while it fits by itself, shortened in its middle after that.
    static QStringList shownNames(const QString& path, const QFontMetricsF& metrics, qreal room);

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
        QString text;
        // Empty for the mark of left-out folders.
        QString path;
        QRectF rect;
    };
    void layoutComponents();
    const QList<Component>& components() const;

    QString m_path;
    QColor m_background;
    QList<Component> m_components;
    QSize m_layoutSize;
};
