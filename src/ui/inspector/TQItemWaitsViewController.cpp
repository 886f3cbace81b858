// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/inspector/TQItemWaitsViewController.h"

#include <optional>

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"
#include "ui_TQItemWaitsViewController.h"

// Shows the delay, the two waits and their limit for all selected items at once and writes a
// change to each of them. updateViewFromStore() reduces the items to one value per control, or to
// a mixed state where they differ. The handlers go the other way: they take the live items, skip
// an edit that changes nothing, call TQControllerFunctions and read the store again. The mixed
// state of a spin box is a value one below its real range, so the handlers must keep that value
// from reaching the store.
TQ_DEFINE_LOGGER(TQItemWaitsViewController)

TQItemWaitsViewController::TQItemWaitsViewController(TQWindowControllerBase* windowController,
                                                     QObject* parent)
    : TQViewControllerBase(windowController, parent)
    , m_ui(std::make_unique<Ui::TQItemWaitsViewController>()) {
    auto* view = new QWidget;
    m_ui->setupUi(view);
    // The upper bounds come from the model and stay fixed; showValue() moves only the lower bound.
    m_ui->itemDelay->setRange(0, DBLoginItem::MaxStartupDelay);
    m_ui->itemWaitLimit->setRange(1, DBLoginItem::MaxWaitLimit);

    connect(m_ui->itemDelay, &QSpinBox::editingFinished, this, &TQItemWaitsViewController::delayChanged);
    // clicked comes only from the user. The setCheckState() calls in showWait() do not send it, so
    // showing the store cannot start another change.
    connect(m_ui->itemWaitsForTray, &QCheckBox::clicked, this,
            [this] { waitChanged(TQItemWaitTray, m_ui->itemWaitsForTray); });
    connect(m_ui->itemWaitsForNetwork, &QCheckBox::clicked, this,
            [this] { waitChanged(TQItemWaitNetwork, m_ui->itemWaitsForNetwork); });
    connect(m_ui->itemWaitLimit, &QSpinBox::editingFinished, this, &TQItemWaitsViewController::limitChanged);
    setView(view);
    setKeyViews(m_ui->itemDelay, m_ui->itemWaitLimit);
    QWidget::setTabOrder(m_ui->itemDelay, m_ui->itemWaitsForTray);
    QWidget::setTabOrder(m_ui->itemWaitsForTray, m_ui->itemWaitsForNetwork);
    QWidget::setTabOrder(m_ui->itemWaitsForNetwork, m_ui->itemWaitLimit);
    updateViewFromStore();
}

// Defined here, where the Ui class is complete, because the unique_ptr needs its full type to
// delete it.
TQItemWaitsViewController::~TQItemWaitsViewController() = default;

QSpinBox* TQItemWaitsViewController::delayField() const {
    return m_ui->itemDelay;
}

QCheckBox* TQItemWaitsViewController::trayChoice() const {
    return m_ui->itemWaitsForTray;
}

QCheckBox* TQItemWaitsViewController::networkChoice() const {
    return m_ui->itemWaitsForNetwork;
}

QSpinBox* TQItemWaitsViewController::limitField() const {
    return m_ui->itemWaitLimit;
}

void TQItemWaitsViewController::setRepresentedObjects(const QList<DBLoginItem*>& items) {
    m_items.clear();
    for (DBLoginItem* item : items)
        m_items.append(item);
    updateViewFromStore();
}

// The pointers are filtered at each use, as an item can be destroyed or deleted from the store
// while it is still selected here.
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
    // first() needs at least one item, so the empty list must be answered before it.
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
    // The minimum has to move first, or setValue() would clamp the mixed value. For the delay,
    // with minimum 0, differing items give minimum -1 and value -1, and the box shows the special
    // text because the value equals the minimum. A common delay of 0 gives minimum 0 and shows
    // atMinimum instead.
    box->setMinimum(value ? minimum : minimum - 1);
    box->setSpecialValueText(value ? atMinimum : TQItemWaitsViewController::tr("Mixed"));
    box->setValue(value.value_or(minimum - 1));
    // The box keeps the width of its first text otherwise, too narrow for a longer word ("Gemischt").
    box->updateGeometry();
}

void showWait(QCheckBox* box, const QList<DBLoginItem*>& items, TQItemWait wait) {
    const auto waits = std::count_if(items.cbegin(), items.cend(),
                                     [wait](const DBLoginItem* item) { return item->waitsFor(wait); });
    // With three items, one waiting is mixed, three waiting is checked and none is unchecked. An
    // empty list counts as none waiting. The third state is allowed only while mixed, so that
    // otherwise a click just switches between on and off.
    const bool mixed = waits > 0 && waits < items.size();
    box->setTristate(mixed);
    box->setCheckState(mixed ? Qt::PartiallyChecked : waits > 0 ? Qt::Checked : Qt::Unchecked);
}

} // namespace

void TQItemWaitsViewController::updateViewFromStore() {
    const QList<DBLoginItem*> items = liveItems();
    const QSignalBlocker delayBlocker(m_ui->itemDelay);
    const QSignalBlocker limitBlocker(m_ui->itemWaitLimit);
    // No items must not look mixed, which is what an empty result from commonValue() would show,
    // so the defaults are passed instead.
    showValue(m_ui->itemDelay, items.isEmpty() ? 0 : commonValue(items, &DBLoginItem::delaySeconds), 0,
              tr("None"));
    showValue(m_ui->itemWaitLimit,
              items.isEmpty() ? DBLoginItem::DefaultWaitLimit
                              : commonValue(items, &DBLoginItem::waitLimitSeconds),
              1, QString());
    showWait(m_ui->itemWaitsForTray, items, TQItemWaitTray);
    showWait(m_ui->itemWaitsForNetwork, items, TQItemWaitNetwork);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui->itemDelay, m_ui->itemWaitsForTray, m_ui->itemWaitsForNetwork})
        control->setEnabled(!items.isEmpty());
    // The limit means something only when at least one item waits for something. It reads the
    // boxes, so it must come after showWait() has set them; with no items both are unchecked and
    // the limit is disabled too.
    m_ui->itemWaitLimit->setEnabled(m_ui->itemWaitsForTray->checkState() != Qt::Unchecked ||
                                    m_ui->itemWaitsForNetwork->checkState() != Qt::Unchecked);
}

void TQItemWaitsViewController::delayChanged() {
    const QList<DBLoginItem*> items = liveItems();
    // Still "Mixed", or already what every item has: nothing to change.
    if (items.isEmpty() || m_ui->itemDelay->value() < 0 ||
        commonValue(items, &DBLoginItem::delaySeconds) == m_ui->itemDelay->value())
        return;
    // Differing items have no common value, so any real number typed over "Mixed" gets here: with
    // delays 5 and 10, typing 5 sets both to 5.
    TQControllerFunctions::sharedTQControllerFunctions()->setStartupDelayForItems(items,
                                                                                  m_ui->itemDelay->value());
    updateViewFromStore();
}

void TQItemWaitsViewController::waitChanged(TQItemWait wait, QCheckBox* box) {
    const QList<DBLoginItem*> items = liveItems();
    if (items.isEmpty())
        return;
    // A click on a mixed box turns the wait on for every item; the box stops being mixed.
    const bool on = box->checkState() != Qt::Unchecked;
    // The new state was read above, before the third state is taken away. From partly checked,
    // Qt's next state is checked, which is why the first click on a mixed box means on.
    box->setTristate(false);
    TQControllerFunctions::sharedTQControllerFunctions()->setWaitForItems(items, wait, on);
    updateViewFromStore();
}

// The mixed value is 0 here, one below the smallest limit of 1, so the test against 1 keeps it out
// of the store.
void TQItemWaitsViewController::limitChanged() {
    const QList<DBLoginItem*> items = liveItems();
    if (items.isEmpty() || m_ui->itemWaitLimit->value() < 1 ||
        commonValue(items, &DBLoginItem::waitLimitSeconds) == m_ui->itemWaitLimit->value())
        return;
    TQControllerFunctions::sharedTQControllerFunctions()->setWaitLimitForItems(items,
                                                                               m_ui->itemWaitLimit->value());
    updateViewFromStore();
}
