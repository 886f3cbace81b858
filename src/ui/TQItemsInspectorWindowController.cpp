/*
 * Describes the given login items in three labels: a title, an explanation made from their names,
 * and the names of their startup conditions. setRepresentedObjects and the notice of model changes
 * both end in refresh(), which builds all three texts anew from m_items. That list holds plain
 * pointers, so deleted items have to leave it before refresh() reads it.
 */
#include "ui/TQItemsInspectorWindowController.h"

#include "core/TQStrings.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "ui/TQPanelWindow.h"

#include <QLabel>
#include <QVBoxLayout>

TQItemsInspectorWindowController::TQItemsInspectorWindowController()
    : TQWindowControllerBase(QStringLiteral("ItemsInspectorPanel")) {
    auto* window =
        new TQPanelWindow(QStringLiteral("itemsInspectorPanel"), tr("Items Inspector"), {300, 260});
    auto* layout = new QVBoxLayout(window);
    m_title = new QLabel(window);
    m_title->setObjectName(QStringLiteral("inspectorTitle"));
    QFont font = m_title->font();
    font.setBold(true);
    m_title->setFont(font);
    m_explanation = new QLabel(window);
    m_explanation->setObjectName(QStringLiteral("inspectorExplanation"));
    m_explanation->setWordWrap(true);
    m_conditions = new QLabel(window);
    m_conditions->setObjectName(QStringLiteral("inspectorConditions"));
    m_conditions->setWordWrap(true);
    layout->addWidget(m_title);
    layout->addWidget(m_explanation);
    layout->addWidget(m_conditions);
    layout->addStretch();
    setWindow(window);
    refresh();
}

void TQItemsInspectorWindowController::setRepresentedObjects(const QList<DBLoginItem*>& items) {
    m_items = items;
    refresh();
}

void TQItemsInspectorWindowController::refresh() {
    QStringList names;
    QStringList conditions;
    for (const DBLoginItem* item : std::as_const(m_items)) {
        names.append(item->niceDisplayName());
        for (const DBStartupCondition* condition : item->startupConditions()) {
            // Items may share a condition, and each name is listed once: one item with A and B and
            // another with B and C give A, B, C.
            if (!conditions.contains(condition->displayName()))
                conditions.append(condition->displayName());
        }
    }
    m_title->setText(TQStrings::itemsInspectorWindowTitleForRepresentedObjects(names));
    m_explanation->setText(TQStrings::itemsInspectorExplanationTextForRepresentedObjects(names));
    conditions.sort(Qt::CaseInsensitive);
    // Blank without items; the text about no condition appears only when there are items and none
    // of them has one.
    m_conditions->setText(m_items.isEmpty()      ? QString()
                          : conditions.isEmpty() ? tr("No condition is set.")
                                                 : conditions.join(QStringLiteral("\n")));
}

void TQItemsInspectorWindowController::managedObjectContextObjectsDidUpdate(
    const QList<TQManagedObject*>& updated, const QList<TQManagedObject*>& inserted,
    const QList<TQManagedObject*>& deleted) {
    // The cast gives null for an object that is no login item, and then no item is removed. It
    // looks at the object's type, so the deleted objects must still exist during this call.
    for (TQManagedObject* object : deleted)
        m_items.removeAll(dynamic_cast<DBLoginItem*>(object));
    refresh();
    TQWindowControllerBase::managedObjectContextObjectsDidUpdate(updated, inserted, deleted);
}
