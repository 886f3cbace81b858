/*
 * Turns an error into the text shown to a command-line user: the description, the reason in
 * brackets and the detailed errors below, with the store's object names cut out of descriptions
 * and reasons.
 */
#include "cli/TQCommandErrorPresenter.h"

#include <QRegularExpression>

namespace {

// The store's names of objects ("<LoginItem dawnly-store://…>") mean nothing to a user.
QString withoutStoreNames(QString text) {
    static const QRegularExpression storeName(QStringLiteral("\\s*\\(?<\\w+ dawnly-store://[^>]*>\\)?"));
    return text.remove(storeName);
}

} // namespace

TQCommandErrorPresenter::TQCommandErrorPresenter(QTextStream& stream, QString prefix)
    : m_stream(stream)
    , m_prefix(std::move(prefix)) {}

void TQCommandErrorPresenter::presentError(const TQError& error) {
    m_stream << m_prefix << text(error) << Qt::endl;
}

QString TQCommandErrorPresenter::text(const TQError& error) {
    QString result = withoutStoreNames(error.localizedDescription());
    if (const QString reason = withoutStoreNames(error.localizedFailureReason()); !reason.isEmpty())
        result += QStringLiteral(" (%1)").arg(reason);
    // Details of details are included by recursion, at the same two-space indent as the detail
    // they belong to.
    for (const TQError& detail : error.detailedErrors())
        result += QStringLiteral("\n  ") + text(detail);
    return result;
}
