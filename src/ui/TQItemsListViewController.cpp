/*
 * Shows login items as text rows in a list and answers the Delete and Select All actions on them.
 * The caller hands the items to reloadItems(), which keeps them in m_items and builds one row per
 * item. From then on a row number in m_list is also the index into m_items, and selectedItems()
 * uses that to turn selected rows back into items. Deleting and the action checks lean on this
 * match, so rows must not be sorted, moved or added without changing m_items in the same way.
 */
#include "ui/TQItemsListViewController.h"

#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQModelTypes.h"
#include "ui/TQActionNames.h"
#include "ui/TQDialogs.h"

#include <QAction>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

TQ_DEFINE_LOGGER(TQItemsListViewController)

namespace {

// An empty string stands for a mode that needs no note; rowText() then leaves it out.
QString modeText(const DBLoginItem* item) {
    if (item->startupModeValue() == TQStartupModeHide)
        return TQItemsListViewController::tr("starts hidden");
    if (item->startupModeValue() == TQStartupModeDisabled)
        return TQItemsListViewController::tr("disabled");
    return QString();
}

QString conditionsText(const DBLoginItem* item) {
    QStringList names;
    for (const DBStartupCondition* condition : item->startupConditions())
        names.append(condition->displayName());
    // Sorting by name makes the text independent of the order in which the conditions come: "wifi"
    // and "Battery" read as "Battery, wifi".
    names.sort(Qt::CaseInsensitive);
    return names.isEmpty()
               ? QString()
               : TQItemsListViewController::tr("conditions: %1").arg(names.join(QStringLiteral(", ")));
}

QString rowText(const DBLoginItem* item) {
    QStringList notes;
    const QString mode = modeText(item);
    if (!mode.isEmpty())
        notes.append(mode);
    const QString conditions = conditionsText(item);
    if (!conditions.isEmpty())
        notes.append(conditions);
    if (item->isMissing())
        notes.append(TQItemsListViewController::tr("file missing"));
    if (notes.isEmpty())
        return item->niceDisplayName();
    // Both values go in through one arg() call, so a "%2" inside a display name stays as it is. A
    // hidden item with one condition reads "Mail — starts hidden, conditions: Battery".
    return QStringLiteral("%1 — %2").arg(item->niceDisplayName(), notes.join(QStringLiteral(", ")));
}

} // namespace

TQItemsListViewController::TQItemsListViewController(TQWindowControllerBase* windowController)
    : TQViewControllerBase(windowController) {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(view);
    m_list->setObjectName(QStringLiteral("itemsList"));
    m_list->setAccessibleName(tr("Login items"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setAlternatingRowColors(true);
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_list);
    setView(view);
    setKeyViews(m_list, m_list);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &TQItemsListViewController::selectionChanged);
    addActionHandler(
        TQActionNames::Delete, [this] { deleteSelection(); },
        [this](QAction*) { return !selectedItems().isEmpty(); });
    addActionHandler(
        TQActionNames::SelectAll, [this] { m_list->selectAll(); },
        [this](QAction*) { return m_list->count() > 0; });
}

void TQItemsListViewController::reloadItems(const QList<DBLoginItem*>& items) {
    // Must be read before m_items changes, because selectedItems() looks up the old rows there.
    // Afterwards these pointers are compared, not followed.
    QList<DBLoginItem*> selected = selectedItems();
    m_items = items;
    // Clearing and reselecting would otherwise send selectionChanged() while the rows are
    // incomplete. Only the list's own signals are blocked, so the single emit at the end still
    // gets out.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (DBLoginItem* item : items) {
        auto* row = new QListWidgetItem(rowText(item), m_list);
        row->setToolTip(item->fullPath());
        const QStyle* style = m_list->style();
        row->setIcon(item->isMissing() ? QIcon::fromTheme(QStringLiteral("dialog-warning"),
                                                          style->standardIcon(QStyle::SP_MessageBoxWarning))
                                       : QIcon::fromTheme(QStringLiteral("application-x-executable"),
                                                          style->standardIcon(QStyle::SP_FileIcon)));
        row->setSizeHint(QSize(0, m_list->fontMetrics().height() + 14));
        // What will not open at login reads dimmer than what will.
        if (item->isMissing() || item->startupModeValue() == TQStartupModeDisabled)
            row->setForeground(m_list->palette().brush(QPalette::PlaceholderText));
        // Has an effect because the row already joined m_list in its constructor; a
        // QListWidgetItem outside a list cannot be selected.
        row->setSelected(selected.contains(item));
    }
    Q_EMIT selectionChanged();
}

QList<DBLoginItem*> TQItemsListViewController::selectedItems() const {
    QList<DBLoginItem*> items;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->isSelected() && row < m_items.size())
            items.append(m_items.at(row));
    }
    return items;
}

void TQItemsListViewController::deleteSelection() {
    const QList<DBLoginItem*> items = selectedItems();
    if (items.isEmpty() || !TQDialogs::sharedTQDialogs()->runDeleteItemsFromDatabase(items))
        return;
    // The answer may have taken a while: delete what is selected now.
    const QList<DBLoginItem*> current = selectedItems();
    // A reload during the question can leave nothing selected, and then nothing is deleted.
    if (!current.isEmpty())
        TQControllerFunctions::sharedTQControllerFunctions()->deleteApplicationItems(current);
}
