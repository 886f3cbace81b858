/*
 * Edits when the selected login items open: after which delay, after which waits, and how long a
 * wait may take. The controls show the first live item of the selection, while a change goes to
 * all live items through TQControllerFunctions. Each handler first compares the controls with that
 * first item and writes nothing when they agree; after a write, updateViewFromStore fills the
 * controls again.
 */
#include "ui/TQItemWaitsViewController.h"

#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

TQ_DEFINE_LOGGER(TQItemWaitsViewController)

TQItemWaitsViewController::TQItemWaitsViewController(TQWindowControllerBase* windowController,
                                                     QObject* parent)
    : TQViewControllerBase(windowController, parent) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("itemWaitsView"));
    m_delay = new QSpinBox(view);
    m_delay->setObjectName(QStringLiteral("itemDelay"));
    m_delay->setRange(0, DBLoginItem::MaxStartupDelay);
    m_delay->setSuffix(tr(" s"));
    // This text replaces the number at the minimum of the range, so a delay of 0 reads "None" and
    // not "0 s".
    m_delay->setSpecialValueText(tr("None"));
    m_delay->setToolTip(tr("At the item's turn, wait this long before it opens; the items after it wait "
                           "with it."));
    m_tray = new QCheckBox(tr("the &tray"), view);
    m_tray->setObjectName(QStringLiteral("itemWaitsForTray"));
    m_tray->setToolTip(tr("Wait until the desktop's tray is there, so the program's tray icon is not lost."));
    m_network = new QCheckBox(tr("the &network"), view);
    m_network->setObjectName(QStringLiteral("itemWaitsForNetwork"));
    m_network->setToolTip(
        tr("Wait until the computer is online (as NetworkManager or systemd-networkd say)."));
    m_limit = new QSpinBox(view);
    m_limit->setObjectName(QStringLiteral("itemWaitLimit"));
    m_limit->setRange(1, DBLoginItem::MaxWaitLimit);
    m_limit->setSuffix(tr(" s"));
    m_limit->setToolTip(tr("The longest each wait may take; the item opens anyway then."));

    auto* waits = new QHBoxLayout;
    waits->addWidget(m_tray);
    waits->addWidget(m_network);
    waits->addStretch();
    auto* form = new QFormLayout(view);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto* delayLabel = new QLabel(tr("De&lay:"), view);
    delayLabel->setBuddy(m_delay);
    auto* waitsLabel = new QLabel(tr("Wait for:"), view);
    auto* limitLabel = new QLabel(tr("At &most:"), view);
    limitLabel->setBuddy(m_limit);
    form->addRow(delayLabel, m_delay);
    form->addRow(waitsLabel, waits);
    form->addRow(limitLabel, m_limit);

    // editingFinished comes with Enter or when the focus leaves, so a typed number is stored once
    // and not digit by digit. It also comes when nothing was changed, which is why the handlers
    // compare before they write.
    connect(m_delay, &QSpinBox::editingFinished, this, &TQItemWaitsViewController::delayChanged);
    // setChecked() does not emit clicked, so updateViewFromStore can set the boxes without calling
    // waitsChanged.
    connect(m_tray, &QCheckBox::clicked, this, &TQItemWaitsViewController::waitsChanged);
    connect(m_network, &QCheckBox::clicked, this, &TQItemWaitsViewController::waitsChanged);
    connect(m_limit, &QSpinBox::editingFinished, this, &TQItemWaitsViewController::waitsChanged);
    setView(view);
    setKeyViews(m_delay, m_limit);
    QWidget::setTabOrder(m_delay, m_tray);
    QWidget::setTabOrder(m_tray, m_network);
    QWidget::setTabOrder(m_network, m_limit);
    // No items are set yet, so this leaves every control disabled, with a delay of 0 and the
    // default limit.
    updateViewFromStore();
}

void TQItemWaitsViewController::setRepresentedObjects(const QList<DBLoginItem*>& items) {
    m_items.clear();
    for (DBLoginItem* item : items)
        m_items.append(item);
    updateViewFromStore();
}

QList<DBLoginItem*> TQItemWaitsViewController::liveItems() const {
    QList<DBLoginItem*> items;
    for (const QPointer<DBLoginItem>& item : m_items) {
        // A null pointer means the object is gone; isDeleted() also leaves out one that still
        // exists but reports itself deleted.
        if (item && !item->isDeleted())
            items.append(item);
    }
    return items;
}

void TQItemWaitsViewController::updateViewFromStore() {
    const QList<DBLoginItem*> items = liveItems();
    // value(0) gives null for an empty list, where first() must not be called.
    const DBLoginItem* first = items.value(0);
    // Disabling a spin box that has the focus makes it lose the focus, which can emit
    // editingFinished. The blockers last to the end of the method and keep that from starting a
    // write during the refresh.
    const QSignalBlocker delayBlocker(m_delay);
    const QSignalBlocker limitBlocker(m_limit);
    m_delay->setValue(first ? first->delaySeconds() : 0);
    m_tray->setChecked(first && first->waitsFor(TQItemWaitTray));
    m_network->setChecked(first && first->waitsFor(TQItemWaitNetwork));
    m_limit->setValue(first ? first->waitLimitSeconds() : DBLoginItem::DefaultWaitLimit);
    for (QWidget* control : std::initializer_list<QWidget*>{m_delay, m_tray, m_network})
        control->setEnabled(first != nullptr);
    // Reads the boxes as set just above, so this has to follow them. The limit can be edited only
    // when at least one wait is chosen.
    m_limit->setEnabled(first && (m_tray->isChecked() || m_network->isChecked()));
}

void TQItemWaitsViewController::delayChanged() {
    // Only the first item is compared. With items of 5 s and 10 s the box shows 5: leaving it at 5
    // writes nothing and the second item keeps its 10, while entering 7 passes 7 for both.
    const QList<DBLoginItem*> items = liveItems();
    if (items.isEmpty() || items.first()->delaySeconds() == m_delay->value())
        return;
    TQControllerFunctions::sharedTQControllerFunctions()->setStartupDelayForItems(items, m_delay->value());
    updateViewFromStore();
}

void TQItemWaitsViewController::waitsChanged() {
    const QList<DBLoginItem*> items = liveItems();
    if (items.isEmpty())
        return;
    const qint32 waits =
        (m_tray->isChecked() ? TQItemWaitTray : 0) | (m_network->isChecked() ? TQItemWaitNetwork : 0);
    // Flags and limit are compared and written together, so ticking a box also gives all the items
    // the limit that is shown.
    if (items.first()->waitFlagsValue() == waits && items.first()->waitLimitSeconds() == m_limit->value())
        return;
    TQControllerFunctions::sharedTQControllerFunctions()->setWaitsForItems(items, waits, m_limit->value());
    updateViewFromStore();
}
