#include "ui/TQErrorsWindowController.h"

#include "ui/TQActionNames.h"
#include "ui/TQPanelWindow.h"
#include "ui/TQWindowsControllerDelegate.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TQErrorsWindowController::TQErrorsWindowController(TQWindowsControllerDelegate* delegate)
    : TQWindowControllerBase(QStringLiteral("ErrorsPanelFrame"))
    , m_delegate(delegate) {
    auto* window = new TQPanelWindow(QStringLiteral("errorsPanel"), tr("Errors"), {440, 260});
    auto* layout = new QVBoxLayout(window);
    m_list = new QListWidget(window);
    m_list->setObjectName(QStringLiteral("errorsList"));
    m_list->setAccessibleName(tr("Errors"));
    m_list->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(window);
    m_clear = buttons->addButton(tr("Clear Errors"), QDialogButtonBox::ActionRole);
    m_clear->setObjectName(QStringLiteral("clearErrorsButton"));
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    setWindow(window);
    connect(m_clear, &QPushButton::clicked, this, [this] {
        if (m_delegate)
            m_delegate->performAction(TQActionNames::ClearErrors);
    });
    applicationErrorsDidUpdate(m_delegate ? m_delegate->applicationErrors() : QList<TQError>());
}

QString TQErrorsWindowController::rowText(const TQError& error) {
    const TQError* shown = &error;
    QString reason = error.localizedFailureReason();
    if (reason.isEmpty())
        reason = error.localizedDescription();
    const std::optional<int> status = shown->osStatus();
    return status ? QStringLiteral("%1 (%2)").arg(reason).arg(*status) : reason;
}

void TQErrorsWindowController::applicationErrorsDidUpdate(const QList<TQError>& errors) {
    m_list->clear();
    for (const TQError& error : errors) {
        auto* row = new QListWidgetItem(rowText(error), m_list);
        row->setToolTip(error.logDescription());
        row->setIcon(QIcon::fromTheme(QStringLiteral("dialog-error")));
    }
    if (errors.isEmpty()) {
        auto* row = new QListWidgetItem(tr("No errors."), m_list);
        row->setFlags(Qt::NoItemFlags);
    }
    m_clear->setEnabled(!errors.isEmpty());
    TQWindowControllerBase::applicationErrorsDidUpdate(errors);
}
