// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/feedback/TQFeedbackPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

#include "core/TQCrashReporter.h"
#include "ui/framework/TQAlertRunner.h"
#include "ui/framework/TQWindowPlacement.h"
#include "ui_TQFeedbackPanel.h"

// Opens a support form with details of the system, and offers to add a crash report when an unseen
// one exists. offerCrashReportIfAny marks the reports as seen, asks, and passes the text of the
// first to showSupportForm, which also works without a report. m_form holds the one open form; the
// next call and the destructor delete it. As the dialog also deletes itself on closing, m_form
// must not go on pointing at a closed one.
TQFeedbackPanel::TQFeedbackPanel(QObject* parent)
    : QObject(parent) {}

TQFeedbackPanel::~TQFeedbackPanel() {
    delete m_form;
}

QString TQFeedbackPanel::systemDetails() {
    const auto line = [](const QString& name, const QString& value) {
        // An unset variable still gets its line, as in "Session: -".
        return QStringLiteral("%1: %2\n").arg(name, value.isEmpty() ? QStringLiteral("-") : value);
    };
    return line(QStringLiteral("Dawnly"), QCoreApplication::applicationVersion()) +
           line(QStringLiteral("Qt"), QString::fromLatin1(qVersion())) +
           line(QStringLiteral("System"), QSysInfo::prettyProductName()) +
           line(QStringLiteral("Kernel"), QSysInfo::kernelVersion()) +
           line(QStringLiteral("Desktop"), qEnvironmentVariable("XDG_CURRENT_DESKTOP")) +
           line(QStringLiteral("Session"), qEnvironmentVariable("XDG_SESSION_TYPE")) +
           line(QStringLiteral("Display"), QGuiApplication::platformName());
}

void TQFeedbackPanel::offerCrashReportIfAny(const QString& supportFolder) {
    const QStringList reports = TQCrashReporter::unseenReports(supportFolder);
    if (reports.isEmpty())
        return;
    // Done before asking, and for all reports, so none is offered again whatever the answer. From
    // here on the first report is reached under its name with SeenSuffix.
    for (const QString& report : reports)
        TQCrashReporter::markSeen(report);
    TQAlert alert;
    alert.style = TQAlert::Style::Warning;
    alert.message = tr("Dawnly quit unexpectedly the last time it ran.");
    alert.informativeText =
        tr("A crash report was saved in %1. You can look at it and copy it into a bug report.")
            .arg(reports.first() + TQCrashReporter::SeenSuffix);
    alert.buttons = {tr("Show Report"), tr("Not Now")};
    // Buttons are told apart by position: 0 is "Show Report", so reordering the list above changes
    // what this test means.
    if (TQAlertRunner::run(alert).button != 0)
        return;
    QFile file(reports.first() + TQCrashReporter::SeenSuffix);
    QString report;
    // Reads at most 262144 bytes. If the file cannot be opened, the form still appears, with the
    // system details alone.
    if (file.open(QIODevice::ReadOnly))
        report = QString::fromUtf8(file.read(256 * 1024));
    showSupportForm(report);
}

void TQFeedbackPanel::showSupportForm(const QString& report) {
    // Any earlier form goes away, along with whatever was typed into it.
    delete m_form;
    m_form = new QDialog;
    // The form holds only pointers into the dialog, which deletes itself when closed.
    Ui::TQFeedbackPanel ui;
    ui.setupUi(m_form);
    m_form->setAttribute(Qt::WA_DeleteOnClose);
    QPlainTextEdit* details = ui.supportDetails;
    // systemDetails ends in a line break, so the added one leaves an empty line before the report.
    details->setPlainText(report.isEmpty() ? systemDetails() : systemDetails() + QLatin1Char('\n') + report);
    QPushButton* copy = ui.buttons->addButton(tr("Copy Details"), QDialogButtonBox::ActionRole);
    // Takes the text at the time of the click, not as it was first filled in.
    connect(copy, &QPushButton::clicked, details,
            [details] { QGuiApplication::clipboard()->setText(details->toPlainText()); });
    // Closing is what makes WA_DeleteOnClose free the dialog.
    connect(ui.buttons, &QDialogButtonBox::rejected, m_form, &QDialog::close);
    TQWindowPlacement::place(m_form, TQWindowPlacement::Kind::Window, QApplication::activeWindow(), {}, true);
    m_form->show();
}
