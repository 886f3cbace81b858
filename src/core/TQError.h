// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QList>
#include <QMetaType>
#include <QString>

// A failure of the application: domain, code, description, optional reason, collected details, the
// operating system's status of a failed open and, for store failures, the underlying error.
class TQError {
public:
    static inline const QString Domain = QStringLiteral("Dawnly");

    enum Code {
        SaveFailed = 1,
        CreateObjectFailed = 2,
        FetchFailed = 3,
        OpenItemFailed = 4,
        ReadSystemItemsFailed = 5,
        AddSystemItemsFailed = 6,
        RemoveSystemItemsFailed = 7,
        SynchronizeFailed = 8,
        LoginReportFailed = 9,
        InvalidItemSettings = 10,
        ImportFailed = 11,
    };

    TQError() = default;
    TQError(QString domain, int code, QString description);

    static TQError errorWithCode(int code, const QString& description, const QString& failureReason = {});
    static TQError errorWithCode(int code, const QString& description, const QString& failureReason,
                                 const QList<TQError>& details);
    // Several collected failures as one error; a single detail is returned as it is.
    static TQError detailedErrorWithCode(int code, const QString& description, const QString& failureReason,
                                         const QList<TQError>& details);

    bool isNull() const { return m_domain.isEmpty(); }
    QString domain() const { return m_domain; }
    int code() const { return m_code; }
    QString localizedDescription() const { return m_description; }
    QString localizedFailureReason() const { return m_failureReason; }
    void setLocalizedFailureReason(const QString& reason) { m_failureReason = reason; }
    QList<TQError> detailedErrors() const { return m_details; }
    bool hasDetailedErrors() const { return !m_details.isEmpty(); }
    void setDetailedErrors(const QList<TQError>& details) { m_details = details; }
    std::optional<int> osStatus() const { return m_osStatus; }
    void setOSStatus(int status) { m_osStatus = status; }
    const TQError* underlyingError() const { return m_underlying.get(); }
    void setUnderlyingError(const TQError& error);

    // "Description (reason)", for log lines.
    QString logDescription() const;

    bool operator==(const TQError& other) const;

private:
    QString m_domain;
    int m_code = 0;
    QString m_description;
    QString m_failureReason;
    QList<TQError> m_details;
    std::optional<int> m_osStatus;
    std::shared_ptr<const TQError> m_underlying;
};

Q_DECLARE_METATYPE(TQError)
