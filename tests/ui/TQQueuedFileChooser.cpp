// SPDX-License-Identifier: GPL-3.0-or-later
#include "TQQueuedFileChooser.h"

// Installs a chooser whose answers come out in the order enqueue added them. An empty list that
// was enqueued is used up like any other and does not count as unanswered.
std::shared_ptr<TQQueuedFileChooser> TQQueuedFileChooser::install() {
    auto chooser = std::make_shared<TQQueuedFileChooser>();
    TQFileChooser::setChooser(chooser);
    return chooser;
}

void TQQueuedFileChooser::enqueue(const QStringList& files) {
    m_answers.append(files);
}

QStringList TQQueuedFileChooser::chooseFilesToOpen(const QString& title, const QString& folder, QWidget*) {
    asked.append({title, folder});
    if (m_answers.isEmpty()) {
        ++m_unanswered;
        return {};
    }
    return m_answers.takeFirst();
}
