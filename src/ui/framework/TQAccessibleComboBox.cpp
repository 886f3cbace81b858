// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQAccessibleComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

// Presents a QComboBox to assistive tools by reading the widget on each call, with no copy of its
// state. A box that is not editable also offers its choice through the text interface, as
// characters with no caret and no selection. Actions go through doAction(), which opens or closes
// the list or steps to a neighbouring entry through choose(), where the range check and the
// signals are.
TQAccessibleComboBox::TQAccessibleComboBox(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* TQAccessibleComboBox::box() const {
    return static_cast<QComboBox*>(widget());
}

void* TQAccessibleComboBox::interface_cast(QAccessible::InterfaceType type) {
    // The cast comes before the conversion to void*, because the text interface is a second base
    // at its own address and the caller casts the pointer straight back to it.
    if (type == QAccessible::TextInterface && !box()->isEditable())
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int TQAccessibleComboBox::childCount() const {
    return 1;
}

QAccessibleInterface* TQAccessibleComboBox::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
}

int TQAccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const {
    return child && child->object() == box()->view() ? 0 : -1;
}

void TQAccessibleComboBox::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int TQAccessibleComboBox::selectionCount() const {
    return 0;
}

void TQAccessibleComboBox::addSelection(int, int) {}

void TQAccessibleComboBox::removeSelection(int) {}

void TQAccessibleComboBox::setSelection(int, int, int) {}

int TQAccessibleComboBox::cursorPosition() const {
    return 0;
}

void TQAccessibleComboBox::setCursorPosition(int) {}

QString TQAccessibleComboBox::text(int startOffset, int endOffset) const {
    const QString shown = box()->currentText();
    // endOffset is exclusive: (2, 4) of "Medium" gives "di". A reversed range must stop here,
    // since mid() takes a negative length as the rest of the string; an end past the text is cut
    // by mid() itself.
    if (startOffset < 0 || endOffset < startOffset || startOffset > shown.size())
        return {};
    return shown.mid(startOffset, endOffset - startOffset);
}

int TQAccessibleComboBox::characterCount() const {
    return int(box()->currentText().size());
}

QRect TQAccessibleComboBox::characterRect(int) const {
    return {};
}

int TQAccessibleComboBox::offsetAtPoint(const QPoint&) const {
    return -1;
}

void TQAccessibleComboBox::scrollToSubstring(int, int) {}

// The whole text is one run without attributes, so the run spans 0 to characterCount() whatever
// the offset asked about.
QString TQAccessibleComboBox::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QString TQAccessibleComboBox::text(QAccessible::Text type) const {
    if (type == QAccessible::Value)
        return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
    return QAccessibleWidget::text(type);
}

QAccessible::State TQAccessibleComboBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = box()->view()->isVisible();
    state.collapsed = !state.expanded;
    state.editable = box()->isEditable();
    return state;
}

QStringList TQAccessibleComboBox::actionNames() const {
    if (!box()->isEnabled())
        return QAccessibleWidget::actionNames();
    return QStringList{showMenuAction(), scrollDownAction(), scrollUpAction()} +
           QAccessibleWidget::actionNames();
}

void TQAccessibleComboBox::doAction(const QString& actionName) {
    // A disabled box ignores every action, also those the base class would handle.
    if (!box()->isEnabled())
        return;
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    } else if (actionName == scrollDownAction()) {
        // With no choice the index is -1, so this step goes to entry 0. From the last of 3 entries
        // it asks for 3, which choose() refuses, so the choice does not wrap.
        choose(box()->currentIndex() + 1);
    } else if (actionName == scrollUpAction()) {
        choose(box()->currentIndex() - 1);
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

QStringList TQAccessibleComboBox::keyBindingsForAction(const QString& actionName) const {
    if (actionName == showMenuAction())
        return {QStringLiteral("Alt+Down")};
    if (actionName == scrollDownAction())
        return {QStringLiteral("Down")};
    if (actionName == scrollUpAction())
        return {QStringLiteral("Up")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void TQAccessibleComboBox::choose(int index) {
    QComboBox* combo = box();
    if (index < 0 || index >= combo->count() ||
        !(combo->model()->flags(combo->model()->index(index, 0)) & Qt::ItemIsEnabled))
        return;
    // The index is set before the signals go out, so that a slot that reads the box finds the new
    // choice.
    combo->setCurrentIndex(index);
    // The windows listen for a user's choice, which the arrow keys and the list's entries announce.
    Q_EMIT combo->activated(index);
    Q_EMIT combo->textActivated(combo->itemText(index));
}
