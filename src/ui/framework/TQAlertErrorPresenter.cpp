// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQAlertErrorPresenter.h"

#include <QApplication>

#include "ui/framework/TQAlertRunner.h"

// Turns an error into a one-button warning alert, with the failure reason first and then one line
// for each detailed error; with neither, the informative text stays empty.
void TQAlertErrorPresenter::presentError(const TQError& error) {
    TQAlert alert;
    alert.style = TQAlert::Style::Warning;
    alert.message = error.localizedDescription();
    QStringList details;
    if (!error.localizedFailureReason().isEmpty())
        details.append(error.localizedFailureReason());
    for (const TQError& detail : error.detailedErrors())
        details.append(detail.logDescription());
    alert.informativeText = details.join(QStringLiteral("\n"));
    alert.buttons = {QApplication::translate("TQAlertErrorPresenter", "OK")};
    TQAlertRunner::run(alert);
}
