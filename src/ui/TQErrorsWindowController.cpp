/*
 * Builds the panel that lists the application's errors and has a button to clear them. The
 * constructor fills the list from the delegate; after that, each call of
 * applicationErrorsDidUpdate rebuilds it from the errors it is handed. A click on the button only
 * passes an action to the delegate, so the rows stay as they are until the next update arrives.
 */
#include "ui/TQErrorsWindowController.h"

#include "ui/TQActionNames.h"
#include "ui/TQErrorDetailsDelegate.h"
#include "ui/TQPanelWindow.h"
#include "ui/TQWindowsControllerDelegate.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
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
    m_list->setIconSize(QSize(22, 22));
    TQ_LOG_DEBUG(QStringLiteral("Awaking from nib..."));
    m_list->setItemDelegate(new TQErrorDetailsDelegate(m_list));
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
    // The first fill comes last because it needs both m_list and m_clear. Without a delegate the
    // panel starts with an empty list of errors.
    applicationErrorsDidUpdate(m_delegate ? m_delegate->applicationErrors() : QList<TQError>());
}

void TQErrorsWindowController::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    m_errors.clear();
    TQWindowControllerBase::invalidate();
}

QString TQErrorsWindowController::rowText(const TQError& error) {
    QString reason = error.localizedFailureReason();
    if (reason.isEmpty())
        reason = error.localizedDescription();
    const std::optional<int> status = error.osStatus();
    // The optional is tested for being there, not for its value, so a status of 0 is shown too:
    // "Failed" with status 0 gives "Failed (0)", and without a status just "Failed".
    return status ? QStringLiteral("%1 (%2)").arg(reason).arg(*status) : reason;
}

void TQErrorsWindowController::applicationErrorsDidUpdate(const QList<TQError>& errors) {
    m_errors = errors;
    // Deletes the old rows. The new ones belong to the list, since each is made with it as parent,
    // so nothing here has to free them.
    m_list->clear();
    const QIcon icon = QIcon::fromTheme(QStringLiteral("dialog-error"),
                                        m_list->style()->standardIcon(QStyle::SP_MessageBoxCritical));
    for (const TQError& error : errors) {
        auto* row = new QListWidgetItem(rowText(error), m_list);
        // The description says what failed; it is drawn over the reason when there is one.
        if (!error.localizedFailureReason().isEmpty())
            row->setData(TQErrorDetailsDelegate::DescriptionRole, error.localizedDescription());
        row->setToolTip(error.logDescription());
        row->setIcon(icon);
        row->setFlags(Qt::ItemIsEnabled);
    }
    if (errors.isEmpty()) {
        // This placeholder counts as a row: with no errors the list's count is 1, so ask the
        // errors, not the count, whether there are any.
        auto* row = new QListWidgetItem(tr("No errors."), m_list);
        row->setFlags(Qt::NoItemFlags);
        row->setTextAlignment(Qt::AlignCenter);
    }
    m_clear->setEnabled(!errors.isEmpty());
    TQWindowControllerBase::applicationErrorsDidUpdate(errors);
}
