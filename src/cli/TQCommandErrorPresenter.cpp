#include "cli/TQCommandErrorPresenter.h"

TQCommandErrorPresenter::TQCommandErrorPresenter(QTextStream& stream, QString prefix)
    : m_stream(stream)
    , m_prefix(std::move(prefix)) {}

void TQCommandErrorPresenter::presentError(const TQError& error) {
    m_stream << m_prefix << text(error) << Qt::endl;
}

QString TQCommandErrorPresenter::text(const TQError& error) {
    QString result = error.localizedDescription();
    if (!error.localizedFailureReason().isEmpty())
        result += QStringLiteral(" (%1)").arg(error.localizedFailureReason());
    for (const TQError& detail : error.detailedErrors())
        result += QStringLiteral("\n  ") + text(detail);
    return result;
}
