// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQCommandErrorPresenter.h"

#include <QRegularExpression>

#include "core/TQTerminalText.h"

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
    m_stream << m_prefix << visibleText(error) << Qt::endl;
}

QString TQCommandErrorPresenter::text(const TQError& error) {
    return lines(error, false).join(QStringLiteral("\n  "));
}

QString TQCommandErrorPresenter::visibleText(const TQError& error) {
    return lines(error, true).join(QStringLiteral("\n  "));
}

QStringList TQCommandErrorPresenter::lines(const TQError& error, bool visible) {
    QString first = withoutStoreNames(error.localizedDescription());
    // The reason is tested after the names are taken out, so one that held nothing else adds no
    // empty "()".
    if (const QString reason = withoutStoreNames(error.localizedFailureReason()); !reason.isEmpty())
        first += QStringLiteral(" (%1)").arg(reason);
    // Only this error's own line is made visible here; the details come back already treated by
    // the recursive call. Joining again with the same separator gives details of every depth the
    // same two-space indent.
    QStringList result{visible ? TQTerminalText::visible(first) : first};
    for (const TQError& detail : error.detailedErrors())
        result.append(lines(detail, visible).join(QStringLiteral("\n  ")));
    return result;
}
