// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "ui/framework/TQFileChooser.h"

// Answers file questions in the user's place from a queue, and keeps the title and folder of each. A
// question with no answer left is answered as a cancel and counted, so the test can fail on it.
class TQQueuedFileChooser : public TQFileChooser {
public:
    struct Question {
        QString title;
        QString folder;
    };

    // Installs a fresh chooser and returns it.
    static std::shared_ptr<TQQueuedFileChooser> install();

    // An empty list answers as a cancel.
    void enqueue(const QStringList& files);
    QStringList chooseFilesToOpen(const QString& title, const QString& folder, QWidget* window) override;

    qsizetype unusedAnswers() const { return m_answers.size(); }
    int unansweredQuestions() const { return m_unanswered; }
    QList<Question> asked;

private:
    QList<QStringList> m_answers;
    int m_unanswered = 0;
};
