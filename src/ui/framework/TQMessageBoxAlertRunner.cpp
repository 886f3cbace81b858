// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQMessageBoxAlertRunner.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include "ui/framework/TQIcons.h"

namespace {

// Turns a TQAlert into a modal QMessageBox, waits for it to close and reports which button was
// chosen and whether the suppression box was ticked. The alert's style picks the icon, and an
// About alert keeps the information sign when there is no application icon.
QMessageBox::Icon iconForStyle(TQAlert::Style style) {
    switch (style) {
    case TQAlert::Style::Warning:
        return QMessageBox::Warning;
    case TQAlert::Style::Critical:
        return QMessageBox::Critical;
    case TQAlert::Style::Informational:
    case TQAlert::Style::About:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

TQAlert::Answer TQMessageBoxAlertRunner::runAlert(const TQAlert& alert, QWidget* window) {
    QMessageBox box(window);
    box.setObjectName(QStringLiteral("alert"));
    box.setIcon(iconForStyle(alert.style));
    // Larger than a question's sign: the icon is what the box is about.
    if (const QIcon icon = TQIcons::application(); alert.style == TQAlert::Style::About && !icon.isNull()) {
        // Multiplied before dividing, so a style size of 32 gives 48 and 25 gives 37.
        const int extent = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box) * 3 / 2;
        box.setIconPixmap(icon.pixmap(QSize(extent, extent), box.devicePixelRatio()));
    }
    box.setText(alert.message);
    box.setInformativeText(alert.informativeText);
    box.setDetailedText(alert.detailedText);
    box.setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    QList<QPushButton*> buttons;
    for (qsizetype i = 0; i < alert.buttons.size(); ++i) {
        // With two buttons the second is the one reject button, which QMessageBox then also
        // presses on Escape; with three there are two of them and the role no longer settles it.
        const QMessageBox::ButtonRole role = i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole;
        buttons.append(box.addButton(alert.buttons.at(i), role));
    }
    if (!buttons.isEmpty())
        box.setDefaultButton(buttons.first());
    if (!alert.suppressionText.isEmpty())
        box.setCheckBox(new QCheckBox(alert.suppressionText, &box));
    box.exec();
    TQAlert::Answer answer;
    // Both lists are filled in the same order, so this is the place in alert.buttons: the second
    // button gives 1. It is -1 for a button not among them, such as the OK button QMessageBox adds
    // by itself when the alert has none.
    answer.button = static_cast<int>(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    answer.suppressed = box.checkBox() && box.checkBox()->isChecked();
    return answer;
}
