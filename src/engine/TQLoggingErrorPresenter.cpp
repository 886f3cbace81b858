// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQLoggingErrorPresenter.h"

#include <QStringList>

TQ_DEFINE_LOGGER(TQLoggingErrorPresenter)

TQLoggingErrorPresenter::TQLoggingErrorPresenter(std::FILE* stream)
    : m_stream(stream ? stream : stderr) {}

QString TQLoggingErrorPresenter::textForError(const TQError& error) {
    QStringList lines{error.localizedDescription()};
    if (!error.localizedFailureReason().isEmpty())
        lines.append(error.localizedFailureReason());
    for (const TQError& detail : error.detailedErrors())
        lines.append(QStringLiteral("  ") + detail.localizedDescription());
    return lines.join(u'\n');
}

void TQLoggingErrorPresenter::presentError(const TQError& error) {
    if (error.isNull())
        return;
    TQ_LOG_ERROR(QStringLiteral("Presenting error %1").arg(error.logDescription()));
    // Converted to the locale's encoding first, because fwrite counts bytes, not characters.
    const QByteArray text = textForError(error).toLocal8Bit() + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), m_stream);
    // Without the flush, a buffered stream could hold the text back.
    std::fflush(m_stream);
}
