#include "ui/errors/TQErrorsWindowController.h"

#include "ui/cells/TQItemRoles.h"
#include "ui/errors/TQHUDErrorDetailsCell.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQPanelWindow.h"
#include "ui/framework/TQWindowsControllerDelegate.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TQ_DEFINE_LOGGER(TQErrorsWindowController)

TQErrorsWindowController::TQErrorsWindowController(TQWindowsControllerDelegate* delegate)
    : TQWindowControllerBase(QStringLiteral("ErrorsPanelFrame"))
    , m_delegate(delegate) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing..."));
    auto* window = new TQPanelWindow(QStringLiteral("errorsPanel"), tr("Errors"), {460, 280});
    auto* layout = new QVBoxLayout(window);
    m_list = new QListWidget(window);
    m_list->setObjectName(QStringLiteral("errorsList"));
    m_list->setAccessibleName(tr("Errors"));
    // A list to read, not to pick from.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setTextElideMode(Qt::ElideMiddle);
    TQ_LOG_DEBUG(QStringLiteral("Awaking from nib..."));
    m_list->setItemDelegate(new TQHUDErrorDetailsCell(m_list));
    // Said on the list itself, where the errors would be.
    m_empty = new QLabel(tr("No errors."), m_list->viewport());
    m_empty->setObjectName(QStringLiteral("errorsEmptyText"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setForegroundRole(QPalette::PlaceholderText);
    (new QVBoxLayout(m_list->viewport()))->addWidget(m_empty);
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

void TQErrorsWindowController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    m_errors.clear();
    TQWindowControllerBase::invalidate();
}

void TQErrorsWindowController::applicationErrorsDidUpdate(const QList<TQError>& errors) {
    m_errors = errors;
    m_list->clear();
    for (const TQError& error : errors) {
        // What failed, over its reason and status.
        auto* row = new QListWidgetItem(error.localizedDescription(), m_list);
        row->setData(TQItemRoles::Details, error.localizedFailureReason());
        if (const std::optional<int> status = error.osStatus())
            row->setData(TQItemRoles::Status, *status);
        row->setToolTip(error.logDescription());
        row->setFlags(Qt::ItemIsEnabled);
    }
    m_empty->setVisible(errors.isEmpty());
    m_clear->setEnabled(!errors.isEmpty());
    TQWindowControllerBase::applicationErrorsDidUpdate(errors);
}
