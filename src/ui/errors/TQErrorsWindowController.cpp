// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/errors/TQErrorsWindowController.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/cells/TQItemRoles.h"
#include "ui/errors/TQHUDErrorDetailsCell.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQPanelWindow.h"
#include "ui/framework/TQWindowsControllerDelegate.h"
#include "ui_TQErrorsWindowController.h"

// Builds the errors panel and refills its list from each set of errors it is given. The
// constructor sets up the form, the row delegate, the empty text and the clear button, then sends
// the current errors through applicationErrorsDidUpdate, the path later updates take too. Each
// error becomes a list item whose roles TQHUDErrorDetailsCell reads when painting. The clear
// button only asks the delegate to act and leaves the rows as they are.
TQ_DEFINE_LOGGER(TQErrorsWindowController)

TQErrorsWindowController::TQErrorsWindowController(TQWindowsControllerDelegate* delegate)
    : TQWindowControllerBase(QStringLiteral("ErrorsPanelFrame"))
    , m_ui(std::make_unique<Ui::TQErrorsWindowController>())
    , m_delegate(delegate) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    auto* window = new TQPanelWindow(QStringLiteral("errorsPanel"), tr("Errors"), {460, 280});
    // Creates errorsList and buttons, so it has to come before everything below that uses them.
    m_ui->setupUi(window);
    TQ_LOG_DEBUG(QStringLiteral("Awaking from nib..."));
    // A view does not own its item delegate; the list as parent is what frees it.
    m_ui->errorsList->setItemDelegate(new TQHUDErrorDetailsCell(m_ui->errorsList));
    // Said on the list itself, where the errors would be.
    m_empty = new QLabel(tr("No errors."), m_ui->errorsList->viewport());
    m_empty->setObjectName(QStringLiteral("errorsEmptyText"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setForegroundRole(QPalette::PlaceholderText);
    (new QVBoxLayout(m_ui->errorsList->viewport()))->addWidget(m_empty);
    // A form's button box holds only standard buttons.
    m_clear = m_ui->buttons->addButton(tr("Clear Errors"), QDialogButtonBox::ActionRole);
    m_clear->setObjectName(QStringLiteral("clearErrorsButton"));
    setWindow(window);
    connect(m_clear, &QPushButton::clicked, this, [this] {
        if (m_delegate)
            m_delegate->performAction(TQActionNames::ClearErrors);
    });
    // Comes last because it uses m_empty and m_clear. Without a delegate, the empty list still
    // shows the empty text and disables the button.
    applicationErrorsDidUpdate(m_delegate ? m_delegate->applicationErrors() : QList<TQError>());
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
TQErrorsWindowController::~TQErrorsWindowController() = default;

QListWidget* TQErrorsWindowController::errorsList() const {
    return m_ui->errorsList;
}

void TQErrorsWindowController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    m_errors.clear();
    TQWindowControllerBase::invalidate();
}

void TQErrorsWindowController::applicationErrorsDidUpdate(const QList<TQError>& errors) {
    m_errors = errors;
    // Deletes the old items, so no pointer to a row may be kept across an update.
    m_ui->errorsList->clear();
    for (const TQError& error : errors) {
        // What failed, over its reason and status.
        auto* row = new QListWidgetItem(error.localizedDescription(), m_ui->errorsList);
        row->setData(TQItemRoles::Details, error.localizedFailureReason());
        // An error without a status leaves the role unset, and the cell then shows the reason
        // alone.
        if (const std::optional<int> status = error.osStatus())
            row->setData(TQItemRoles::Status, *status);
        row->setToolTip(error.logDescription());
        // Enabled and nothing more: rows cannot be selected, edited or dragged.
        row->setFlags(Qt::ItemIsEnabled);
    }
    m_empty->setVisible(errors.isEmpty());
    m_clear->setEnabled(!errors.isEmpty());
    TQWindowControllerBase::applicationErrorsDidUpdate(errors);
}
