#include "ui/inspector/TQItemWaitsViewController.h"

#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include <optional>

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

    connect(m_delay, &QSpinBox::editingFinished, this, &TQItemWaitsViewController::delayChanged);
    connect(m_tray, &QCheckBox::clicked, this, [this] { waitChanged(TQItemWaitTray, m_tray); });
    connect(m_network, &QCheckBox::clicked, this, [this] { waitChanged(TQItemWaitNetwork, m_network); });
    connect(m_limit, &QSpinBox::editingFinished, this, &TQItemWaitsViewController::limitChanged);
    setView(view);
    setKeyViews(m_delay, m_limit);
    QWidget::setTabOrder(m_delay, m_tray);
    QWidget::setTabOrder(m_tray, m_network);
    QWidget::setTabOrder(m_network, m_limit);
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
        if (item && !item->isDeleted())
            items.append(item);
    }
    return items;
}

namespace {

// The one value every item has, or none when they differ (or there are no items).
template<typename Value>
std::optional<Value> commonValue(const QList<DBLoginItem*>& items, Value (DBLoginItem::*read)() const) {
    if (items.isEmpty())
        return std::nullopt;
    const Value first = (items.first()->*read)();
    for (const DBLoginItem* item : items) {
        if ((item->*read)() != first)
            return std::nullopt;
    }
    return first;
}

// A spin box that shows "Mixed" (its minimum, one below its range) while the items differ.
void showValue(QSpinBox* box, std::optional<int> value, int minimum, const QString& atMinimum) {
    box->setMinimum(value ? minimum : minimum - 1);
    box->setSpecialValueText(value ? atMinimum : TQItemWaitsViewController::tr("Mixed"));
    box->setValue(value.value_or(minimum - 1));
}

void showWait(QCheckBox* box, const QList<DBLoginItem*>& items, TQItemWait wait) {
    const auto waits = std::count_if(items.cbegin(), items.cend(),
                                     [wait](const DBLoginItem* item) { return item->waitsFor(wait); });
    const bool mixed = waits > 0 && waits < items.size();
    box->setTristate(mixed);
    box->setCheckState(mixed ? Qt::PartiallyChecked : waits > 0 ? Qt::Checked : Qt::Unchecked);
}

} // namespace

void TQItemWaitsViewController::updateViewFromStore() {
    const QList<DBLoginItem*> items = liveItems();
    const QSignalBlocker delayBlocker(m_delay);
    const QSignalBlocker limitBlocker(m_limit);
    showValue(m_delay, items.isEmpty() ? 0 : commonValue(items, &DBLoginItem::delaySeconds), 0, tr("None"));
    showValue(m_limit,
              items.isEmpty() ? DBLoginItem::DefaultWaitLimit
                              : commonValue(items, &DBLoginItem::waitLimitSeconds),
              1, QString());
    showWait(m_tray, items, TQItemWaitTray);
    showWait(m_network, items, TQItemWaitNetwork);
    for (QWidget* control : std::initializer_list<QWidget*>{m_delay, m_tray, m_network})
        control->setEnabled(!items.isEmpty());
    m_limit->setEnabled(m_tray->checkState() != Qt::Unchecked || m_network->checkState() != Qt::Unchecked);
}

void TQItemWaitsViewController::delayChanged() {
    const QList<DBLoginItem*> items = liveItems();
    // Still "Mixed", or already what every item has: nothing to change.
    if (items.isEmpty() || m_delay->value() < 0 ||
        commonValue(items, &DBLoginItem::delaySeconds) == m_delay->value())
        return;
    TQControllerFunctions::sharedTQControllerFunctions()->setStartupDelayForItems(items, m_delay->value());
    updateViewFromStore();
}

void TQItemWaitsViewController::waitChanged(TQItemWait wait, QCheckBox* box) {
    const QList<DBLoginItem*> items = liveItems();
    if (items.isEmpty())
        return;
    // A click on a mixed box turns the wait on for every item; the box stops being mixed.
    const bool on = box->checkState() != Qt::Unchecked;
    box->setTristate(false);
    TQControllerFunctions::sharedTQControllerFunctions()->setWaitForItems(items, wait, on);
    updateViewFromStore();
}

void TQItemWaitsViewController::limitChanged() {
    const QList<DBLoginItem*> items = liveItems();
    if (items.isEmpty() || m_limit->value() < 1 ||
        commonValue(items, &DBLoginItem::waitLimitSeconds) == m_limit->value())
        return;
    TQControllerFunctions::sharedTQControllerFunctions()->setWaitLimitForItems(items, m_limit->value());
    updateViewFromStore();
}
