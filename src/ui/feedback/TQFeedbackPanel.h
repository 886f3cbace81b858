// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

// The support form (version and system details to copy into a report) and the offer, at start, to show
// the report of a crash in the previous run.
class TQFeedbackPanel : public QObject {
    Q_OBJECT

public:
    explicit TQFeedbackPanel(QObject* parent = nullptr);
    ~TQFeedbackPanel() override;

    // Asks whether to show the newest crash report not offered yet; each report is offered once.
    void offerCrashReportIfAny(const QString& supportFolder);
    void showSupportForm(const QString& report = QString());
    QDialog* supportForm() const { return m_form; }

    static QString systemDetails();

private:
    QPointer<QDialog> m_form;
};
