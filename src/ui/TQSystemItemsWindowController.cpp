/*
 * Lets the user decide about autostart entries that other programs added: import them or leave
 * them to the session. itemsHandlerItemsRequireAttention takes the new and the ignored entries,
 * rebuilds the rows and selects the first new one. The row of a new entry carries its index in
 * m_newItems, and the selection helpers use it to turn rows back into entries for the buttons and
 * both actions. Rows and m_newItems must therefore be replaced together.
 */
#include "ui/TQSystemItemsWindowController.h"

#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "system/TQSystemItemsProvider.h"
#include "ui/TQDialogs.h"
#include "ui/TQPanelWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Set only on the rows of new entries. A row without it is a heading or an ignored entry.
constexpr int NewItemRole = Qt::UserRole + 1;

void addGroupRow(QListWidget* list, const QString& title) {
    auto* row = new QListWidgetItem(title, list);
    QFont font = row->font();
    font.setBold(true);
    row->setFont(font);
    // Enabled but not selectable, so a heading looks normal and never becomes part of the
    // selection.
    row->setFlags(Qt::ItemIsEnabled);
}

} // namespace

TQSystemItemsWindowController::TQSystemItemsWindowController()
    : TQWindowControllerBase(QStringLiteral("SystemItemsPanel")) {
    auto* window = new TQPanelWindow(QStringLiteral("systemItemsPanel"), tr("Autostart Items"), {380, 320});
    auto* layout = new QVBoxLayout(window);
    m_message = new QLabel(window);
    m_message->setObjectName(QStringLiteral("systemItemsMessage"));
    m_message->setWordWrap(true);
    m_list = new QListWidget(window);
    m_list->setObjectName(QStringLiteral("systemItemsList"));
    m_list->setAccessibleName(tr("Autostart entries"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* buttons = new QDialogButtonBox(window);
    m_ignore = buttons->addButton(tr("Ignore"), QDialogButtonBox::ActionRole);
    m_ignore->setObjectName(QStringLiteral("ignoreButton"));
    m_import = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("importButton"));
    layout->addWidget(m_message);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    setWindow(window);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &TQSystemItemsWindowController::updateButtons);
    connect(m_import, &QPushButton::clicked, this, &TQSystemItemsWindowController::importSelection);
    connect(m_ignore, &QPushButton::clicked, this, &TQSystemItemsWindowController::ignoreSelection);
    // Fills the panel the same way as a later update does, so it has to come after all the widgets
    // are made. Both lists are absent, which leaves no rows and both buttons disabled.
    itemsHandlerItemsRequireAttention(nullptr, std::nullopt, std::nullopt, TQError());
}

QList<TQSystemItem> TQSystemItemsWindowController::selectedNewItems() const {
    QList<TQSystemItem> items;
    for (const QListWidgetItem* row : m_list->selectedItems()) {
        const QVariant index = row->data(NewItemRole);
        // Whether the role is set decides, not its number: index 0 is the first new entry.
        if (index.isValid())
            items.append(m_newItems.value(index.toInt()));
    }
    return items;
}

void TQSystemItemsWindowController::itemsHandlerItemsRequireAttention(
    TQApplicationItemsHandler* handler, const std::optional<QList<TQSystemItem>>& attention,
    const std::optional<QList<TQSystemItem>>& ignored, const TQError& error) {
    // An absent list is treated like an empty one.
    m_newItems = attention.value_or(QList<TQSystemItem>());
    m_ignoredItems = ignored.value_or(QList<TQSystemItem>());
    m_list->clear();
    // Headings are needed only to tell two kinds apart: 2 new and 1 ignored entries give 5 rows, 2
    // new and none ignored give just 2.
    const bool groups = !m_newItems.isEmpty() && !m_ignoredItems.isEmpty();
    if (groups)
        addGroupRow(m_list, TQStrings::systemItemsViewNewItemsListHeader());
    for (qsizetype i = 0; i < m_newItems.size(); ++i) {
        const TQSystemItem& item = m_newItems.at(i);
        QString text = item.niceDisplayName();
        // An entry that is no valid application can be ignored, never imported as an item without a path.
        if (item.fullPath().isEmpty()) {
            text = tr("%1 (not a valid application entry: %2)")
                       .arg(text, TQSystemItemsProvider::problemOfEntry(item).value_or(tr("unreadable")));
        }
        auto* row = new QListWidgetItem(text, m_list);
        // The index is kept because the row number can differ from it: below a heading, the entry
        // at index 0 stands in row 1.
        row->setData(NewItemRole, static_cast<int>(i));
    }
    if (groups)
        addGroupRow(m_list, TQStrings::systemItemsViewIgnoredItemsListHeader());
    for (const TQSystemItem& item : std::as_const(m_ignoredItems)) {
        auto* row = new QListWidgetItem(item.niceDisplayName(), m_list);
        // Without the selectable flag an ignored entry is there to be seen only; neither button
        // can act on it.
        row->setFlags(Qt::ItemIsEnabled);
        row->setForeground(m_list->palette().brush(QPalette::PlaceholderText));
    }
    // An error takes the place of the message only; the rows built above stay.
    if (!error.isNull())
        m_message->setText(error.logDescription());
    else if (m_newItems.isEmpty())
        m_message->setText(tr("Every entry of the autostart list is decided: Dawnly starts it or leaves it "
                              "to the session."));
    else
        m_message->setText(tr("Other programs added these entries to the autostart list. Import them to "
                              "start them with Dawnly, or ignore them to leave them to the session."));
    selectFirstNewItem();
    // Selecting a row already updates the buttons through the signal, but without a new entry
    // nothing gets selected, and this call is what disables them.
    updateButtons();
    TQWindowControllerBase::itemsHandlerItemsRequireAttention(handler, attention, ignored, error);
}

QList<TQSystemItem> TQSystemItemsWindowController::importableSelection() const {
    QList<TQSystemItem> items;
    // Entries without a path drop out here. With one valid and one such entry selected, Import
    // takes one and Ignore takes two; with only the latter selected, Import is disabled.
    for (const TQSystemItem& item : selectedNewItems()) {
        if (!item.fullPath().isEmpty())
            items.append(item);
    }
    return items;
}

// The panel opens to decide about what is new: the first new entry is ready for Import or Ignore.
void TQSystemItemsWindowController::selectFirstNewItem() {
    // Looks for the role instead of taking row 0, which may be a heading or, when nothing is new,
    // an ignored entry.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(NewItemRole).isValid()) {
            m_list->setCurrentRow(row);
            return;
        }
    }
}

void TQSystemItemsWindowController::updateButtons() {
    m_import->setEnabled(!importableSelection().isEmpty());
    m_ignore->setEnabled(!selectedNewItems().isEmpty());
}

void TQSystemItemsWindowController::importSelection() {
    const QList<TQSystemItem> items = importableSelection();
    // The empty check comes first, so the dialog is not run without entries; declining it ends
    // here with nothing changed.
    if (items.isEmpty() || !TQDialogs::sharedTQDialogs()->runImportSystemItemsToDawnly(items))
        return;
    TQControllerFunctions::sharedTQControllerFunctions()
        ->createApplicationItemsByImportingSystemItemsFromArray(importableSelection());
}

void TQSystemItemsWindowController::ignoreSelection() {
    // Entries without a path are included here, unlike in importSelection, since ignoring needs no
    // application to open.
    const QList<TQSystemItem> items = selectedNewItems();
    if (items.isEmpty() || !TQDialogs::sharedTQDialogs()->runHandleSystemItemsBySystem(items))
        return;
    TQControllerFunctions::sharedTQControllerFunctions()->createIgnoredItemsByImportingSystemItemsFromArray(
        selectedNewItems());
}
