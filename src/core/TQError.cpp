// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQError.h"

// Sets only domain, code and description; the factories below and setUnderlyingError fill in the
// rest afterwards.
TQError::TQError(QString domain, int code, QString description)
    : m_domain(std::move(domain))
    , m_code(code)
    , m_description(std::move(description)) {}

TQError TQError::errorWithCode(int code, const QString& description, const QString& failureReason) {
    return errorWithCode(code, description, failureReason, {});
}

TQError TQError::errorWithCode(int code, const QString& description, const QString& failureReason,
                               const QList<TQError>& details) {
    // Checked only in builds with Qt's assertions enabled; elsewhere an empty description passes
    // through.
    Q_ASSERT_X(!description.isEmpty(), "TQError::errorWithCode", "an error needs a description");
    TQError error(Domain, code, description);
    error.m_failureReason = failureReason;
    error.m_details = details;
    return error;
}

TQError TQError::detailedErrorWithCode(int code, const QString& description, const QString& failureReason,
                                       const QList<TQError>& details) {
    // A single detail is returned as it is, and the code, description and reason given here are
    // dropped, so the user sees the actual cause without a wrapper. With none, or with two or
    // more, a new error holds the list.
    if (details.size() == 1)
        return details.first();
    return errorWithCode(code, description, failureReason, details);
}

void TQError::setUnderlyingError(const TQError& error) {
    // Keeps its own copy, so later changes to `error` do not show here. Copies of this object
    // share that one, which is const.
    m_underlying = std::make_shared<const TQError>(error);
}

// "Cannot save" with the reason "disk full" reads "Cannot save (disk full)". Details and the
// underlying error are not part of the text.
QString TQError::logDescription() const {
    if (m_failureReason.isEmpty())
        return m_description;
    return QStringLiteral("%1 (%2)").arg(m_description, m_failureReason);
}

bool TQError::operator==(const TQError& other) const {
    // Compares the underlying errors by content, not by pointer, so two separately made copies are
    // equal. The recursion follows the chain until an error has none; one missing on one side only
    // means unequal.
    const bool sameUnderlying = (!m_underlying && !other.m_underlying) ||
                                (m_underlying && other.m_underlying && *m_underlying == *other.m_underlying);
    return m_domain == other.m_domain && m_code == other.m_code && m_description == other.m_description &&
           m_failureReason == other.m_failureReason && m_details == other.m_details &&
           m_osStatus == other.m_osStatus && sameUnderlying;
}
