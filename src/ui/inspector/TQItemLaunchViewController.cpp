// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/inspector/TQItemLaunchViewController.h"

#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/TQError.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"
#include "system/desktopentry/TQDesktopEntry.h"

// Fills three text lines from one login item and writes each finished edit back to it. An edit is
// read, compared with what the item already has, sent to TQControllerFunctions and then shown
// again from the store. A problem on the way ends in refuse(), which puts the reason in the note
// and leaves the typed text in its field for correction. item() is the gate for all of this:
// without exactly one live item the fields are empty and disabled and the edit handlers return at
// once.
TQ_DEFINE_LOGGER(TQItemLaunchViewController)

namespace {

QLineEdit* lineField(QWidget* parent, const char* name, const QString& toolTip) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setToolTip(toolTip);
    field->setClearButtonEnabled(true);
    return field;
}

} // namespace

TQItemLaunchViewController::TQItemLaunchViewController(TQWindowControllerBase* windowController,
                                                       QObject* parent)
    : TQViewControllerBase(windowController, parent) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("itemLaunchView"));
    m_arguments = lineField(view, "itemArguments",
                            tr("Given to the program after its own arguments. Quote an argument with spaces "
                               "(\"two words\"), put a backslash before \", `, $ and \\ inside quotes, and "
                               "write %% for a %."));
    m_arguments->setPlaceholderText(tr("None"));
    m_environment =
        lineField(view, "itemEnvironment",
                  tr("Variables the program gets, as NAME=value with the same quoting; the values "
                     "are given exactly, never read by a shell."));
    m_environment->setPlaceholderText(tr("e.g. GDK_BACKEND=x11"));
    m_folder = lineField(view, "itemWorkingFolder",
                         tr("The folder the program starts in. It must exist at the item's turn, or the item "
                            "fails."));
    m_folder->setPlaceholderText(tr("Its own"));
    m_note = new QLabel(view);
    m_note->setObjectName(QStringLiteral("itemLaunchNote"));
    m_note->setWordWrap(true);
    m_note->hide();

    auto* form = new QFormLayout(view);
    form->setContentsMargins(0, 0, 0, 0);
    // The label is made by hand, so it needs setBuddy: without it the & letter in the label would
    // not move the focus to the field.
    const auto addRow = [&](const QString& text, QLineEdit* field) {
        auto* label = new QLabel(text, view);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow(tr("Ar&guments:"), m_arguments);
    addRow(tr("&Variables:"), m_environment);
    addRow(tr("Start &in:"), m_folder);
    form->addRow(m_note);

    // editingFinished comes with Return or when the focus leaves, not with each letter, so a
    // half-typed quote is not reported. Return sends it for unchanged text too, which is why the
    // handlers compare before they store.
    connect(m_arguments, &QLineEdit::editingFinished, this, &TQItemLaunchViewController::argumentsChanged);
    connect(m_environment, &QLineEdit::editingFinished, this,
            &TQItemLaunchViewController::environmentChanged);
    connect(m_folder, &QLineEdit::editingFinished, this, &TQItemLaunchViewController::folderChanged);
    setView(view);
    setKeyViews(m_arguments, m_folder);
    QWidget::setTabOrder(m_arguments, m_environment);
    QWidget::setTabOrder(m_environment, m_folder);
    updateViewFromStore();
}

void TQItemLaunchViewController::setRepresentedObjects(const QList<DBLoginItem*>& items) {
    m_items.clear();
    for (DBLoginItem* item : items)
        m_items.append(item);
    updateViewFromStore();
}

// Null for no item, for several, and for one that is gone: the QPointer clears itself when the
// object is destroyed, and isDeleted() covers an object that still exists but was deleted from the
// store.
DBLoginItem* TQItemLaunchViewController::item() const {
    if (m_items.size() != 1 || !m_items.first() || m_items.first()->isDeleted())
        return nullptr;
    return m_items.first();
}

void TQItemLaunchViewController::updateViewFromStore() {
    DBLoginItem* current = item();
    const bool document = current && current->itemType() == TQLoginItemTypeDocument;
    const QSignalBlocker arguments(m_arguments);
    const QSignalBlocker environment(m_environment);
    const QSignalBlocker folder(m_folder);
    // execLine joins the list into one quoted line, the reverse of the splitExecLine used by the
    // edit handlers, so an argument with spaces comes back as one argument.
    m_arguments->setText(current ? TQDesktopEntry::execLine(current->extraArguments()) : QString());
    m_environment->setText(current ? TQDesktopEntry::execLine(current->extraEnvironment()) : QString());
    m_folder->setText(current ? current->workingFolder() : QString());
    // A document keeps its variables field, as only the arguments and the folder do not apply to
    // it.
    m_arguments->setEnabled(current && !document);
    m_environment->setEnabled(current != nullptr);
    m_folder->setEnabled(current && !document);
    QString note;
    if (m_items.size() > 1)
        note = tr("Arguments, variables and the folder are set for one item at a time.");
    else if (document)
        note = tr("A document is opened by its application: it takes no arguments and no folder.");
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}

// The text stays until the next updateViewFromStore(), which works out the note anew. A handler
// that wants to show a reason must therefore call this after the update, not before.
void TQItemLaunchViewController::refuse(const QString& reason) {
    m_note->setText(reason);
    m_note->show();
}

void TQItemLaunchViewController::argumentsChanged() {
    DBLoginItem* current = item();
    if (!current)
        return;
    QString problem;
    const std::optional<QStringList> arguments = TQDesktopEntry::splitExecLine(m_arguments->text(), &problem);
    if (!arguments)
        return refuse(tr("The arguments cannot be read: %1").arg(problem));
    // The lists are compared, not the texts: "one" in quotes and one without them are the same
    // argument, so nothing is stored. Showing the store again puts the line in its usual form and
    // removes an earlier refusal.
    if (*arguments == current->extraArguments())
        return updateViewFromStore();
    TQError error;
    if (!TQControllerFunctions::sharedTQControllerFunctions()->setArgumentsForItems({current}, *arguments,
                                                                                    &error))
        return refuse(error.localizedDescription());
    updateViewFromStore();
}

void TQItemLaunchViewController::environmentChanged() {
    DBLoginItem* current = item();
    if (!current)
        return;
    QString problem;
    const std::optional<QStringList> variables =
        TQDesktopEntry::splitExecLine(m_environment->text(), &problem);
    if (!variables)
        return refuse(tr("The variables cannot be read: %1").arg(problem));
    // Every entry is checked before anything is stored, so one bad entry in the middle of the line
    // leaves all the item's variables as they were.
    for (const QString& variable : *variables) {
        if (!DBLoginItem::environmentPair(variable))
            return refuse(tr("\"%1\" is no NAME=value.").arg(variable));
    }
    if (*variables == current->extraEnvironment())
        return updateViewFromStore();
    // The call takes values to set and names to unset, not a whole new list, so all old names are
    // given as unset; otherwise a variable removed from the line would stay. With A=1 and B=2
    // stored and A=3 typed, it gets A=3 to set and A, B to unset. It relies on a set value winning
    // over an unset of the same name.
    QStringList unset;
    for (const QString& variable : current->extraEnvironment())
        unset.append(variable.section(QLatin1Char('='), 0, 0));
    TQError error;
    if (!TQControllerFunctions::sharedTQControllerFunctions()->changeEnvironmentForItems(
            {current}, *variables, unset, &error))
        return refuse(error.localizedDescription());
    updateViewFromStore();
}

void TQItemLaunchViewController::folderChanged() {
    DBLoginItem* current = item();
    if (!current)
        return;
    QString folder = m_folder->text().trimmed();
    // Only the user's own home is expanded: "~/work" becomes the home path plus "/work", while
    // "~name" stays as typed.
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/")))
        folder = QDir::homePath() + folder.mid(1);
    // Cleaning makes "/srv//data/" into "/srv/data", so another spelling of the stored folder
    // counts as no change. Empty text means no folder of its own and stays empty.
    if (!folder.isEmpty())
        folder = QDir::cleanPath(folder);
    if (folder == current->workingFolder())
        return updateViewFromStore();
    TQError error;
    if (!TQControllerFunctions::sharedTQControllerFunctions()->setWorkingFolderForItems({current}, folder,
                                                                                        &error))
        return refuse(error.localizedDescription());
    updateViewFromStore();
    // A folder that is missing now is stored all the same, since it may exist by the item's turn;
    // this is a warning, not a refusal. It has to follow the update, which would otherwise clear
    // the note.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        refuse(tr("There is no folder %1 now; the item fails at its turn unless it is there.").arg(folder));
}
