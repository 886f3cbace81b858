// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// What an empty area says instead of showing nothing: a title and a line on what to do.
class TQPlaceholderView : public QWidget {
    Q_OBJECT

public:
    explicit TQPlaceholderView(QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& detail);
    QString title() const;
    QString detail() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColours();

    QLabel* m_title;
    QLabel* m_detail;
};
